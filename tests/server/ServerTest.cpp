// The server alone, spoken to in raw calls.
#include "platform/core/Convert.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "platform/core/Xml.h"
#include "platform/net/RemotingPacket.h"
#include "support/LocalServer.h"
#include "support/Paths.h"
#include "support/WorldTest.h"

namespace server {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr Milliseconds MINUTE = 60'000;
constexpr Milliseconds DAY = 24 * 60 * MINUTE;
constexpr const char* ME = "1001";
constexpr const char* HUGO = "1002";

class ServerTest : public support::WorldTest {
public:
    /// "NOW" in the arguments stands for the server's present second.
    Value call(std::string_view method, std::string_view args = "null", const char* uid = ME) {
        return server->call(uid, method, parseJson(replaceAll(args, "NOW", std::to_string(clock->epoch() / 1000))));
    }

    Value order(int step, std::string_view choice = "{}") {
        constexpr auto FORM = R"({{"i": 0, "j": 0, "step": {}, "choice_items": {}, "reset": false, "time": NOW}})";
        return call("FieldAskNextStep", fmt::format(FORM, step, choice));
    }

    /// Starts the first mission and gives every order that winning it takes, the delivery last.
    void workFirstMission() {
        call("StartMission", R"({"id": "mission_0", "start": NOW})");
        const std::pair<int, const char*> orders[] = {
            {0, "{}"}, {1, R"({"engrais": "engrais_0"})"},          {2, R"({"semence": "semence_0"})"}, {4, "{}"},
            {5, "{}"}, {6, R"({"factoryTarget": "factory_sucre"})"}};
        for (const auto& [step, choice] : orders) {
            clock->advance(step == 4 ? 2 * MINUTE : MINUTE);
            const Value answer = order(step, choice);
            ASSERT_GT(answer["counter"].toInt(), 0) << answer;
        }
    }

    Value stored(const char* uid = ME) { return call("GetProfile", toJson(uid)); }

    std::string storedText(const char* path, const char* uid = ME) {
        const auto found = Xml::parse(stored(uid)["profile"]["profile"].asText()).select(path);
        return found.empty() ? "" : found.front().text();
    }

    int coins() { return toInt32(storedText("profile/datas/coins")); }

    std::optional<support::LocalServer> server{clock};
    Value firstInit = call("Init");
};

TEST_F(ServerTest, WelcomeIsPaidOnceAndTheDailyGainOnceADay) {
    EXPECT_EQ(firstInit["gains"]["dailybase"], 50);
    EXPECT_EQ(coins(), 350);
    EXPECT_EQ(call("Init")["gains"]["dailybase"], 0);
    clock->advance(15 * 60 * MINUTE);
    EXPECT_EQ(call("Update")["gains"]["dailybase"], 50);
    EXPECT_EQ(call("Update")["gains"]["dailybase"], 0);
    EXPECT_EQ(coins(), 400);
    EXPECT_EQ(storedText("records/sessions"), "2");
    EXPECT_EQ(call("Init", "null", "1003")["gains"], parseJson(R"({"dailybase": 50, "dailyfan": 25, "isFan": true})"));
}

TEST_F(ServerTest, AForbiddenOrMalformedCallIsRefusedAndChangesNothing) {
    call("StartMission", R"({"id": "mission_1", "start": NOW})");
    const Value before = stored();
    const std::pair<const char*, const char*> calls[] = {
        {"CheatGain", "100"},
        {"CheatJumpTime", "100"},
        {"BuyItem", "null"},
        {"BuyItem", R"({"id": "castle", "time": NOW})"},
        {"BuyItem", R"({"id": "sucre", "time": NOW})"},
        {"BuyItem", R"({"id": "tractor_1", "time": NOW})"},
        {"BuyItem", R"({"id": "tractor_0", "time": NOW})"},
        {"BuyItem", R"({"id": "semence_0", "time": 1e300})"},
        {"StartMission", R"({"id": "mission_2", "start": NOW})"},
        {"FieldAskNextStep", R"({"i": 6, "j": 0, "step": 0, "choice_items": {}, "reset": false, "time": NOW})"},
        {"FieldAskNextStep", R"({"i": 0, "j": 0, "step": 4, "choice_items": {}, "reset": false, "time": NOW})"},
        {"FieldAskNextStep", R"({"i": 0, "j": 0, "step": 0, "choice_items": {}, "reset": true, "time": NOW})"},
        {"FieldAskNextStep",
         R"({"i": 0, "j": 0, "step": 0, "choice_items": {"semence": "semence_3"}, "reset": false, "time": NOW})"},
        {"DisplayMission", R"({"check": true, "unique": "mission_1_0"})"},
        {"DisplaySuccess", R"({"id": "betterave3", "time": NOW})"},
        {"DirectAchievementUnlock", R"("winallsuccess")"},
        {"AnswerQuiz", R"({"id": "saisons", "answers": [0, 2, 1]})"},
        {"AnswerQuiz", R"({"id": "plante", "answers": [1, 0]})"},
        {"AnswerQuiz", R"({"id": "plante", "answers": [1, 0, 3]})"},
        {"UseGift", R"({"id": "none", "factory": "factory_E10"})"},
        {"RegisterGifts", R"([{"idRequest": "r", "from": "1001", "to": "1002", "type": "E85"}])"},
        {"RegisterGifts", R"([{"idRequest": "r", "from": "1001", "to": "1002", "type": "betterave"},
                              {"idRequest": "r", "from": "1003", "to": "1001", "type": "betterave"}])"},
        {"GetProfile", R"("1002' OR '1'='1")"},
    };
    for (const auto& [method, args] : calls) {
        EXPECT_TRUE(call(method, args).has("error")) << method << " " << args;
        EXPECT_EQ(stored(), before) << method << " " << args;
    }
    EXPECT_THAT(call("Update", "null", "stranger")["error"].toText(), HasSubstr("no account"));
    EXPECT_THAT(call("Init", "null", "")["error"].toText(), HasSubstr("uid must be"));
}

TEST_F(ServerTest, TheEnvelopeIsAnsweredInItsOwnEncodingWithItsVerdicts) {
    const auto send = [&](const char* json, AmfVersion version) { return server->send(ME, parseJson(json), version); };
    const Value answer = send(R"({"id": 7, "method": "Update"})", AmfVersion::Amf0);
    EXPECT_EQ(answer["id"], 7);
    EXPECT_EQ(answer["response"]["conf"], firstInit["conf"]);
    EXPECT_EQ(send(R"({"id": 1, "method": "GiveUpMission", "args": 5})", AmfVersion::Amf3)["time_check"], false);
    EXPECT_EQ(send(R"({"id": 1, "method": "Init", "version_server": "0"})", AmfVersion::Amf3)["version_server_check"],
              false);
    EXPECT_EQ(send("[]", AmfVersion::Amf3)["code"], "Server.BadEnvelope");
}

TEST_F(ServerTest, OnlyPacketsAndItsOwnPicturesAreServed) {
    const Path data = folder.path() / "data";
    std::filesystem::copy(support::sourceFolder() / "content/server", data, std::filesystem::copy_options::recursive);
    writeFile(data / "pictures/1002.png", "face");
    writeFile(folder.path() / "private.png", "secret");
    server.emplace(clock, ServerOptions{.dataFolder = data});
    EXPECT_EQ(server->handle({"/pictures/1002.png?1.0.0"}).body, "face");

    const std::string amf(RemotingPacket::CONTENT_TYPE);
    const std::pair<HttpRequest, int> cases[] = {
        {{"/../private.png"}, 404},
        {{"/pictures/%2E%2E/%2E%2E/private.png"}, 404},
        {{"/" + (folder.path() / "private.png").string()}, 404},
        {{"/quizzes.xml"}, 404},
        {{"/codes.xml%00.png"}, 404},
        {{"/gateway?uid=1"}, 405},
        {{"/gateway?uid=1", "junk", amf}, 400},
        {{"/gateway?uid=1", RemotingPacket().encode(), amf}, 400},
        {{"/gateway?uid=1", RemotingPacket().encode(), "text/plain"}, 415},
        {{"/gateway?uid=1", std::string(GameServer::MAX_BODY_SIZE + 1, 'x'), amf}, 413},
    };
    for (const auto& [request, status] : cases) EXPECT_EQ(server->handle(request).status, status) << request.url;
}

TEST_F(ServerTest, AMissionEndsWhileThePlayerIsAwayAndIsPaidOnce) {
    workFirstMission();
    clock->advance(10 * MINUTE);
    EXPECT_TRUE(order(0).has("warning"));
    EXPECT_EQ(call("Init")["session_success"], Value::list({"mission1"}));
    EXPECT_EQ(storedText("profile/missions/done/*/displayed"), "0");
    EXPECT_EQ(coins(), 350 + 150 + 50);

    const char* check = R"({"check": true, "unique": "mission_0_0"})";
    const Value result = call("DisplayMission", check);
    EXPECT_NEAR(result["mission"]["end"].asNumber() - result["mission"]["start"].asNumber(), 7 * 60 + 1 + 15 + 26, 1);
    EXPECT_EQ(call("DisplayMission", check), result);
    EXPECT_EQ(storedText("profile/missions/done/*/displayed"), "1");
    EXPECT_EQ(coins(), 350 + 150 + 50);
    EXPECT_TRUE(order(0).has("error"));
}

TEST_F(ServerTest, TicketsExpireWithTheMonth) {
    call("BuyItem", R"({"id": "TICKET", "time": NOW})");
    clock->advance(20 * DAY);
    EXPECT_EQ(call("Update")["nbTicket"], 1);
    clock->advance(DAY);
    EXPECT_EQ(call("Update")["nbTicket"], 0);
}

TEST_F(ServerTest, OneQuizADayPaysOnceAndNeverShowsItsAnswersFirst) {
    const auto currentId = [&] { return Xml::parse(call("GetQuiz")["current"].asText()).attribute("id"); };
    EXPECT_THAT(firstInit["quiz"]["current"].asText(), Not(HasSubstr("correct")));
    EXPECT_EQ(call("AnswerQuiz", R"({"id": "plante", "answers": [1, 1, 2]})"), Value::list({1, 0, 2}));
    call("AnswerQuiz", R"({"id": "plante", "answers": [1, 0, 2]})");
    EXPECT_EQ(coins(), 350 + 30 + 50);

    clock->advance(firstInit["quiz"]["next"].toInt() * Milliseconds{1000} - clock->epoch() - 1);
    EXPECT_EQ(currentId(), "plante");
    clock->advance(1);
    EXPECT_EQ(currentId(), "saisons");
    EXPECT_EQ(call("GetQuiz", "null", "1006")["next"], 0);
}

TEST_F(ServerTest, ACodePaysOnce) {
    const std::pair<const char*, int> tries[] = {{"NOPE", 0}, {"", 0}, {"SUCRE", 1}, {"SUCRE", 2}, {"MOISSON", 3}};
    for (const auto& [code, status] : tries) EXPECT_EQ(call("CodePromo", toJson(code))["status"], status) << code;
    EXPECT_EQ(coins(), 350 + 250);
}

TEST_F(ServerTest, AGiftArrivesOnceAndAFriendGetsOneADay) {
    const auto give = [&](const char* request, const char* item) {
        constexpr auto FORM = R"([{{"idRequest": "{}", "from": "1002", "to": "1001", "type": "{}", "nb": 999}}])";
        return call("RegisterGifts", fmt::format(FORM, request, item), HUGO);
    };
    EXPECT_EQ(give("a", "semence_1"), true);
    EXPECT_EQ(give("a", "semence_1"), true);
    clock->advance(DAY);
    EXPECT_TRUE(give("b", "betterave").has("error"));
    clock->advance(1000);
    EXPECT_EQ(give("b", "betterave"), true);
    EXPECT_EQ(call("GetGifts", "null", HUGO)["gifts"]["sent"].size(), 1U);

    EXPECT_EQ(call("GetGifts")["gifts"]["received"].size(), 2U);
    EXPECT_EQ(call("GetGifts")["gifts"]["received"].size(), 0U);
    EXPECT_EQ(storedText("profile/inventory/stock/*[@id='semence_1']"), "5");
    EXPECT_EQ(call("UseGift", R"({"id": "b", "factory": "factory_E85"})"), true);
    EXPECT_TRUE(call("UseGift", R"({"id": "b", "factory": "factory_E85"})").has("error"));
    EXPECT_EQ(parseJson(storedText("profile/inventory/factories/E85"))["betterave"][0]["nb"], 10);
    EXPECT_EQ(stored()["totalReceivedGifts"], 2);
}

TEST_F(ServerTest, ResidentsPlayFromTheStart) {
    EXPECT_EQ(call("FriendsGame", R"(["1002", "1007", "1006"])", "newcomer"), Value::list({"1002", "1006"}));
    EXPECT_EQ(call("GetXpFriendsById", R"(["1002", "1007"])"), parseJson(R"({"1002": 780, "1007": 0})"));
    EXPECT_EQ(storedText("records/fields", HUGO), "14");
    EXPECT_EQ(storedText("profile/missions/done/*[5]/nbWon", HUGO), "1");
}

TEST_F(ServerTest, FlagsOpenTheTimeJumpAndLiteMode) {
    server.emplace(clock, ServerOptions{.allowCheats = true, .lite = true});
    call("Init");
    EXPECT_EQ(call("CheatJumpTime", "100"), 100) << "even before the first mission";
    workFirstMission();
    EXPECT_EQ(call("CheatJumpTime", "100"), 100);
    EXPECT_EQ(storedText("profile/missions/done/*/nbWon"), "1");
    const int tickets = stored()["nbTicket"].toInt();
    call("CodePromo", R"("SUCRE")");
    EXPECT_EQ(stored()["nbTicket"], tickets + 250);
}

TEST_F(ServerTest, EveryTextThatTheDataNamesIsInALanguageFile) {
    std::string texts;
    for (const auto& [name, entry] : firstInit["lang"].asMap()) texts += entry["file"].asText();
    for (const auto& [name, file] : firstInit["conf"].asMap()) {
        for (const Xml& element : Xml::parse(file.asText(), name).descendants()) {
            if (!element.text().starts_with("IDS_")) continue;
            EXPECT_NE(texts.find('"' + element.text() + '"'), texts.npos) << element.where();
        }
    }
}

}  // namespace
}  // namespace server
