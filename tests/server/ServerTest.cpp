// The server alone, spoken to in raw calls.
#include <atomic>
#include <cstring>
#include <filesystem>
#include <thread>

#include "platform/core/Convert.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "platform/core/Xml.h"
#include "platform/net/RemotingPacket.h"
#include "server/AccountStore.h"
#include "server/Database.h"
#include "server/ServerData.h"
#include "support/LocalServer.h"
#include "support/Paths.h"
#include "support/WorldTest.h"
#include "vostrane/protocol/CallBounds.h"

namespace server {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr Milliseconds MINUTE = 60'000;
// Clock steps are in milliseconds, whereas the times inside calls are in seconds.
constexpr Milliseconds DAY = 24 * 60 * MINUTE;
constexpr const char* ME = "1001";
// A resident, whose account the server makes itself, so the tests use it without an "Init".
constexpr const char* HUGO = "1002";

// Each test starts with a fresh server on which ME has already logged in. The account is then
// observed through the server's own calls. A test that replaces `server` must send "Init" again
// before it relies on ME's account.
class ServerTest : public support::WorldTest {
public:
    /// "NOW" in the arguments stands for the server's present second.
    Value call(std::string_view method, std::string_view args = "null", const char* uid = ME) {
        // The replacement is plain text, done before parsing, so "NOW" must stand unquoted where a
        // number is wanted.
        return server->call(uid, method, parseJson(replaceAll(args, "NOW", std::to_string(clock->epoch() / 1000))));
    }

    // Orders are for sub-field 0,0 and never ask for a reset. The doubled braces are fmt's escape
    // for literal ones.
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
            // Five orders wait a minute and step 4 waits two, so the delivery is ordered 7 minutes
            // after the start. The test of the mission's duration counts on those 7 * 60 seconds.
            clock->advance(step == 4 ? 2 * MINUTE : MINUTE);
            const Value answer = order(step, choice);
            // A failed assertion leaves this helper but not the test that called it, which goes on
            // with an unfinished mission.
            ASSERT_GT(answer["counter"].toInt(), 0) << answer;
        }
    }

    Value stored(const char* uid = ME) { return call("GetProfile", toJson(uid)); }

    // The text of the first element that matches `path`, or an empty text where none does. The
    // profile is fetched from the server on each use, so it shows what has been stored by then.
    std::string storedText(const char* path, const char* uid = ME) {
        const auto found = Xml::parse(stored(uid)["profile"]["profile"].asText()).select(path);
        return found.empty() ? "" : found.front().text();
    }

    int coins() { return toInt32(storedText("profile/datas/coins")); }

    int seeds() { return toInt32(storedText("profile/inventory/stock/*[@id='semence_0']")); }

    /// A server on a file that the test can open as another program would.
    void useDatabaseFile(Milliseconds databaseWait = 5000) {
        server.emplace(clock, ServerOptions{.databaseFile = databaseFile, .databaseWait = databaseWait});
        // The new file holds no account for ME yet, so the player logs in again and `firstInit` is
        // replaced by this server's answer.
        firstInit = call("Init");
    }

    const Path databaseFile = folder.path() / "server.sqlite";

    std::optional<support::LocalServer> server{clock};
    // Members are initialised in the order of their declaration, so this must stay below `server`,
    // which answers the call.
    Value firstInit = call("Init");
};

TEST_F(ServerTest, WelcomeIsPaidOnceAndTheDailyGainOnceADay) {
    EXPECT_EQ(firstInit["gains"]["dailybase"], 50);
    // The 350 coins include the daily 50 of the first login. Later sums in these tests start from
    // this 350.
    EXPECT_EQ(coins(), 350);
    EXPECT_EQ(call("Init")["gains"]["dailybase"], 0);
    // Fifteen hours are enough for the next gain here, so it does not take 24 hours since the last
    // one.
    clock->advance(15 * 60 * MINUTE);
    EXPECT_EQ(call("Update")["gains"]["dailybase"], 50);
    EXPECT_EQ(call("Update")["gains"]["dailybase"], 0);
    EXPECT_EQ(coins(), 400);
    // Two "Init" and two "Update" calls have been made by now, and they count as two sessions.
    EXPECT_EQ(storedText("records/sessions"), "2");
    EXPECT_EQ(call("Init", "null", "1003")["gains"], parseJson(R"({"dailybase": 50, "dailyfan": 25, "isFan": true})"));
}

TEST_F(ServerTest, AForbiddenOrMalformedCallIsRefusedAndChangesNothing) {
    call("StartMission", R"({"id": "mission_1", "start": NOW})");
    const Value before = stored();
    // The cheats are refused because this server runs without `allowCheats`. In the second list of
    // gifts one record names a giver other than the caller, and the list is refused as a whole.
    // The quotes in the last uid would widen a query that was pasted together from text.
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
        // Comparing the whole stored answer after each call also catches a change made before the
        // call was refused.
        EXPECT_EQ(stored(), before) << method << " " << args;
    }
    // An "Update" does not open an account for an unknown uid, as "Init" does. An empty uid is
    // refused even by "Init".
    EXPECT_THAT(call("Update", "null", "stranger")["error"].toText(), HasSubstr("no account"));
    EXPECT_THAT(call("Init", "null", "")["error"].toText(), HasSubstr("uid must be"));
}

TEST_F(ServerTest, TheEnvelopeIsAnsweredInItsOwnEncodingWithItsVerdicts) {
    // Sends a whole envelope instead of a method with its arguments, so that the fields around the
    // answer can be examined in both AMF versions.
    const auto send = [&](const char* json, AmfVersion version) { return server->send(ME, parseJson(json), version); };
    const Value answer = send(R"({"id": 7, "method": "Update"})", AmfVersion::Amf0);
    EXPECT_EQ(answer["id"], 7);
    EXPECT_EQ(answer["response"]["conf"], firstInit["conf"]);
    EXPECT_EQ(send(R"({"id": 1, "method": "GiveUpMission", "args": 5})", AmfVersion::Amf3)["time_check"], false);
    EXPECT_EQ(send(R"({"id": 1, "method": "Init", "version_server": "0"})", AmfVersion::Amf3)["version_server_check"],
              false);
    // A client that gives null as its version passes the check, while the wrong version "0" above
    // fails it.
    EXPECT_EQ(send(R"({"id": 1, "method": "Init", "version_server": null})", AmfVersion::Amf0)["version_server_check"],
              true);
    // A list is no envelope, so the answer is an error record with a code.
    EXPECT_EQ(send("[]", AmfVersion::Amf3)["code"], "Server.BadEnvelope");
}

TEST_F(ServerTest, OnlyPacketsAndItsOwnPicturesAreServed) {
    const Path data = folder.path() / "data";
    std::filesystem::copy(support::sourceFolder() / "content/server", data, std::filesystem::copy_options::recursive);
    writeFile(data / "pictures/1002.png", "face");
    // This file really exists, one level above the data folder, so a 404 for it shows that the
    // path was refused and not that nothing was there.
    writeFile(folder.path() / "private.png", "secret");
    server.emplace(clock, ServerOptions{.dataFolder = data});
    // The query after the question mark is not part of the picture's file name.
    EXPECT_EQ(server->handle({"/pictures/1002.png?1.0.0"}).body, "face");

    const std::string amf(RemotingPacket::CONTENT_TYPE);
    // The statuses tell how far a request got. An empty packet is a 400 once its content type is
    // accepted, and the type is compared without regard to case or parameters, so
    // "Application/X-AMF ; charset=binary" gets that far too. Another type stops at 415, a gateway
    // request without a body at 405, and a body one byte over the limit at 413.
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
        {{"/gateway?uid=1", RemotingPacket().encode(), "application/x-amfx"}, 415},
        {{"/gateway?uid=1", RemotingPacket().encode(), "Application/X-AMF ; charset=binary"}, 400},
        {{"/gateway?uid=1", std::string(GameServer::MAX_BODY_SIZE + 1, 'x'), amf}, 413},
    };
    for (const auto& [request, status] : cases) EXPECT_EQ(server->handle(request).status, status) << request.url;
}

TEST_F(ServerTest, AMissionEndsWhileThePlayerIsAwayAndIsPaidOnce) {
    workFirstMission();
    // No call is made during these ten minutes, so the server has to work out the end of the
    // mission when it is next asked.
    clock->advance(10 * MINUTE);
    // An order that comes after the end, but before the result was displayed, is met with a
    // warning. Once the result has been displayed, the same order is an error, as the last line
    // expects.
    EXPECT_TRUE(order(0).has("warning"));
    EXPECT_EQ(call("Init")["session_success"], Value::list({"mission1"}));
    EXPECT_EQ(storedText("profile/missions/done/*/displayed"), "0");
    EXPECT_EQ(coins(), 350 + 150 + 50);

    const char* check = R"({"check": true, "unique": "mission_0_0"})";
    const Value result = call("DisplayMission", check);
    // The mission lasts until after its last order: 420 seconds from start to delivery and 42 more
    // make 462, give or take one.
    EXPECT_NEAR(result["mission"]["end"].asNumber() - result["mission"]["start"].asNumber(), 7 * 60 + 1 + 15 + 26, 1);
    // Asking for the result again gives the same answer, and the coins below show that it pays
    // nothing more.
    EXPECT_EQ(call("DisplayMission", check), result);
    EXPECT_EQ(storedText("profile/missions/done/*/displayed"), "1");
    EXPECT_EQ(coins(), 350 + 150 + 50);
    EXPECT_TRUE(order(0).has("error"));
}

TEST_F(ServerTest, TicketsExpireWithTheMonth) {
    call("BuyItem", R"({"id": "TICKET", "time": NOW})");
    // Twenty days on is still the month of the purchase and the day after is the next month. This
    // holds for the date at which the test's clock starts.
    clock->advance(20 * DAY);
    EXPECT_EQ(call("Update")["nbTicket"], 1);
    clock->advance(DAY);
    EXPECT_EQ(call("Update")["nbTicket"], 0);
}

TEST_F(ServerTest, OneQuizADayPaysOnceAndNeverShowsItsAnswersFirst) {
    const auto currentId = [&] { return Xml::parse(call("GetQuiz")["current"].asText()).attribute("id"); };
    EXPECT_THAT(firstInit["quiz"]["current"].asText(), Not(HasSubstr("correct")));
    // The answer is the list of right choices, whatever the player chose: the second of these
    // three was wrong, and 0 comes back in its place.
    EXPECT_EQ(call("AnswerQuiz", R"({"id": "plante", "answers": [1, 1, 2]})"), Value::list({1, 0, 2}));
    // The right answers, now known, are sent on the same day. A second payment would show in the
    // sum below.
    call("AnswerQuiz", R"({"id": "plante", "answers": [1, 0, 2]})");
    EXPECT_EQ(coins(), 350 + 30 + 50);

    // `next` is in seconds and the clock in milliseconds. This goes to the last millisecond before
    // the change, where the old quiz must still be shown, and the single millisecond after it
    // brings the new one.
    clock->advance(firstInit["quiz"]["next"].toInt() * Milliseconds{1000} - clock->epoch() - 1);
    EXPECT_EQ(currentId(), "plante");
    clock->advance(1);
    EXPECT_EQ(currentId(), "saisons");
    EXPECT_EQ(call("GetQuiz", "null", "1006")["next"], 0);
}

// As the game counts them: the seconds from its last "Init" or "Update" to its last gaming action, away or not, on the
// total that it was given; and a tutorial mark is seen as soon as it is earned.
TEST_F(ServerTest, GamingTimeAndTutorialMarksAreKeptAsTheGameKeepsThem) {
    const auto buyAfter = [&](Milliseconds wait) {
        clock->advance(wait);
        ASSERT_EQ(call("BuyItem", R"({"id": "semence_0", "time": NOW, "coins": 350})"), true);
    };
    buyAfter(MINUTE);
    buyAfter(15 * MINUTE);
    // One minute and then fifteen make 16 * 60 = 960 seconds, so a long pause between two actions
    // counts in full.
    EXPECT_EQ(storedText("records/totaltime"), "960");
    clock->advance(MINUTE);
    call("Update");
    buyAfter(MINUTE);
    // Only the minute after the "Update" is added: 960 + 60 = 1020. The minute before it led to no
    // gaming action and is left out.
    EXPECT_EQ(storedText("records/totaltime"), "1020");

    call("DirectAchievementUnlock", toJson("step0_available"));
    const Xml document = Xml::parse(stored()["profile"]["profile"].asText());
    EXPECT_EQ(document.child("records")
                  .child("successes")
                  .childWith("success", "id", "step0_available")
                  .attribute("displayed"),
              "1");
}

// The game's second may lag the server's clock: a call that claims none must leave the account where the game's
// seconds left it, or the action that the game takes next, in its own second, would find the account past it.
TEST_F(ServerTest, ACallThatClaimsNoSecondLeavesTheNextActionItsOwn) {
    const std::pair<const char*, const char*> calls[] = {
        {"RegisterGifts", R"([{"idRequest": "r", "from": "UID", "to": "1002", "type": "semence_0"}])"},
        {"GetQuiz", "null"},
        {"AcceptRules", "true"},
        {"DirectAchievementUnlock", R"("step0_available")"},
    };
    int player = 2001;
    // Each call gets a player of its own, so that no second claimed by an earlier round can affect
    // the next.
    for (const auto& [method, args] : calls) {
        const std::string uid = std::to_string(player++);
        call("Init", "null", uid.c_str());
        clock->advance(MINUTE);
        const Value answer = call(method, replaceAll(args, "UID", uid), uid.c_str());
        ASSERT_FALSE(answer.has("error")) << method << answer;
        // One second behind the server's clock: the mission could not start then if the call
        // before had moved the account on to the server's present second.
        const std::string gameSecond = std::to_string(clock->epoch() / 1000 - 1);
        const std::string start = replaceAll(R"({"id": "mission_0", "start": GAME})", "GAME", gameSecond);
        ASSERT_EQ(call("StartMission", start, uid.c_str()), true) << method;
        const Xml document = Xml::parse(stored(uid.c_str())["profile"]["profile"].asText());
        // The start must be kept as the game gave it and not be moved to the server's time.
        EXPECT_EQ(document.select("//missions/current/mission/start").front().text(), gameSecond) << method;
    }
}

// The tickets of a code belong to the month in which it is typed, however long ago the game's last action was.
TEST_F(ServerTest, ACodesTicketsArePaidInThePresentMonth) {
    server.emplace(clock, ServerOptions{.lite = true});
    call("Init");
    // Forty days without an action put the account's last one in an earlier month. Tickets dated
    // by that action would already have expired at the "Update" below.
    clock->advance(40 * DAY);
    ASSERT_EQ(call("CodePromo", R"("SUCRE")")["gains"], 250);
    EXPECT_EQ(call("Update")["nbTicket"], 250);
}

TEST_F(ServerTest, ACodePaysOnce) {
    // Status 0 is for an unknown or empty code, 1 for one that pays, 2 for one already used and 3
    // for one that has expired. The coins below show a single payment of 250.
    const std::pair<const char*, int> tries[] = {{"NOPE", 0}, {"", 0}, {"SUCRE", 1}, {"SUCRE", 2}, {"MOISSON", 3}};
    for (const auto& [code, status] : tries) EXPECT_EQ(call("CodePromo", toJson(code))["status"], status) << code;
    EXPECT_EQ(coins(), 350 + 250);
}

TEST_F(ServerTest, AGiftArrivesOnceAndAFriendGetsOneADay) {
    const auto give = [&](const char* request, const char* item) {
        // The gift claims a number of 999, which the server must ignore: below, the seeds arrive
        // as 5 and the beets as 10.
        constexpr auto FORM = R"([{{"idRequest": "{}", "from": "1002", "to": "1001", "type": "{}", "nb": 999}}])";
        return call("RegisterGifts", fmt::format(FORM, request, item), HUGO);
    };
    EXPECT_EQ(give("a", "semence_1"), true);
    // The same request sent again is answered as a success, but it makes no second gift.
    EXPECT_EQ(give("a", "semence_1"), true);
    clock->advance(DAY);
    // Exactly one day after the last gift is still too early. One second more is enough.
    EXPECT_TRUE(give("b", "betterave").has("error"));
    clock->advance(1000);
    EXPECT_EQ(give("b", "betterave"), true);
    // Of the two gifts only the later one is still listed as sent, the first being more than a day
    // old.
    EXPECT_EQ(call("GetGifts", "null", HUGO)["gifts"]["sent"].size(), 1U);

    EXPECT_EQ(call("GetGifts")["gifts"]["received"].size(), 2U);
    // Fetching the gifts takes them out of the list, so a second call finds none.
    EXPECT_EQ(call("GetGifts")["gifts"]["received"].size(), 0U);
    EXPECT_EQ(storedText("profile/inventory/stock/*[@id='semence_1']"), "5");
    // At the second that the game gave, which its rounding may put ahead of the server's.
    const ServerTime used = static_cast<ServerTime>(clock->epoch() / 1000) + 1;
    const std::string useB = fmt::format(R"({{"id": "b", "factory": "factory_E85", "time": {}}})", used);
    EXPECT_EQ(call("UseGift", useB), true);
    EXPECT_TRUE(call("UseGift", useB).has("error"));
    // The factory's element holds JSON as its text, with the batches of beets in a list.
    const Value batch = parseJson(storedText("profile/inventory/factories/E85"))["betterave"][0];
    EXPECT_EQ(batch["nb"], 10);
    EXPECT_EQ(batch["start"], used);
    EXPECT_EQ(stored()["totalReceivedGifts"], 2);
}

TEST_F(ServerTest, ResidentsPlayFromTheStart) {
    // The caller "newcomer" has never logged in and still gets an answer. 1007 is left out here,
    // whereas the call below lists it with 0 points.
    EXPECT_EQ(call("FriendsGame", R"(["1002", "1007", "1006"])", "newcomer"), Value::list({"1002", "1006"}));
    EXPECT_EQ(call("GetXpFriendsById", R"(["1002", "1007"])"), parseJson(R"({"1002": 780, "1007": 0})"));
    EXPECT_EQ(storedText("records/fields", HUGO), "14");
    EXPECT_EQ(storedText("profile/missions/done/*[5]/nbWon", HUGO), "1");
}

TEST_F(ServerTest, ACallCarriesNoMoreThanTheGameSends) {
    const auto ids = [](std::size_t count) {
        Value list = Value::list();
        for (std::size_t index = 0; index < count; ++index) list.push(fmt::format("friend{}", index));
        return list;
    };
    const auto gifts = [](std::size_t count) {
        Value list = Value::list();
        for (std::size_t index = 0; index < count; ++index) {
            list.push(Value::map({{"idRequest", "r"},
                                  {"from", ME},
                                  {"to", fmt::format("friend{}", index)},
                                  {"type", "semence_0"},
                                  {"tick", 0}}));
        }
        return list;
    };
    // Each limit is tried at its exact value and at one more. For the gifts the list that is too
    // long comes first: after an accepted full list, the day's allowance would be used up and the
    // refusal would prove nothing about the length.
    const std::tuple<const char*, Value, bool> calls[] = {
        {"GetXpFriendsById", ids(FRIENDS_PAGE), true},    {"GetXpFriendsById", ids(FRIENDS_PAGE + 1), false},
        {"FriendsGame", ids(MAX_FRIENDS), true},          {"FriendsGame", ids(MAX_FRIENDS + 1), false},
        {"RegisterGifts", gifts(MAX_FRIENDS + 1), false}, {"RegisterGifts", gifts(MAX_FRIENDS), true},
    };
    for (const auto& [method, args, isAnswered] : calls) {
        EXPECT_EQ(server->call(ME, method, args).has("error"), !isAnswered) << method << " of " << args.size();
    }
    // The count equals the one accepted list, so the refused one left no gift behind.
    EXPECT_EQ(call("GetGifts")["gifts"]["sent"].size(), MAX_FRIENDS);
    // An id repeated in the request appears once in the answer.
    EXPECT_EQ(call("GetXpFriendsById", R"(["1002", "1002", "1002", "1002", "1002"])"), parseJson(R"({"1002": 780})"));
}

TEST_F(ServerTest, APlayerGivesToNoMoreFriendsADayThanAPlayerCanHaveAndTakesADayOfGiftsAtATime) {
    // Gives one gift each to `count` friends, numbered from `first`, so that separate calls can
    // reach separate friends.
    const auto give = [&](std::size_t first, std::size_t count) {
        Value gifts = Value::list();
        for (std::size_t index = first; index < first + count; ++index) {
            gifts.push(Value::map(
                {{"idRequest", "r"}, {"from", ME}, {"to", fmt::format("friend{}", index)}, {"type", "semence_0"}}));
        }
        return server->call(ME, "RegisterGifts", gifts);
    };
    EXPECT_EQ(give(0, MAX_FRIENDS), true);
    // This friend has had no gift yet, so the refusal comes from the giver's own daily limit and
    // not from the limit of one gift per friend.
    EXPECT_TRUE(give(MAX_FRIENDS, 1).has("error"));
    clock->advance(DAY + 1000);
    EXPECT_EQ(give(MAX_FRIENDS, 1), true);

    useDatabaseFile();
    Database otherProgram(databaseFile);
    // The gifts are written straight into the table, one from each of MAX_FRIENDS + 1 senders, so
    // that no sender has to log in. The first parameter limits the number of rows and the second
    // is the receiver.
    otherProgram.run(R"(WITH RECURSIVE senders(number) AS (SELECT 1 UNION ALL SELECT number + 1 FROM senders LIMIT ?)
                        INSERT INTO gifts SELECT 'r', 'sender' || number, ?, 'semence_0', 1, NULL, 0, 0 FROM senders)",
                     {static_cast<double>(MAX_FRIENDS + 1), ME});
    // One call hands over at most MAX_FRIENDS gifts. The one left over comes with the next call,
    // and then the list is empty.
    EXPECT_EQ(call("GetGifts")["gifts"]["received"].size(), MAX_FRIENDS);
    EXPECT_EQ(call("GetGifts")["gifts"]["received"].size(), 1U);
    EXPECT_EQ(call("GetGifts")["gifts"]["received"].size(), 0U);
}

TEST_F(ServerTest, ARequestRepeatedInAListCountsOnceButAFriendGetsOneGiftADay) {
    const auto give = [&](const char* records) { return call("RegisterGifts", records, HUGO); };
    // Two different requests for the same friend in one list are two gifts on one day, so the list
    // is refused. The same request twice, as in the next list, is one gift.
    EXPECT_TRUE(give(R"([{"idRequest": "a", "from": "1002", "to": "1001", "type": "betterave"},
                         {"idRequest": "b", "from": "1002", "to": "1001", "type": "betterave"}])")
                    .has("error"));
    EXPECT_EQ(give(R"([{"idRequest": "a", "from": "1002", "to": "1001", "type": "betterave"},
                       {"idRequest": "a", "from": "1002", "to": "1001", "type": "betterave"}])"),
              true);
    EXPECT_EQ(call("GetGifts")["gifts"]["received"].size(), 1U);
}

TEST_F(ServerTest, ADamagedAccountFailsOnlyItsOwnCalls) {
    useDatabaseFile();
    // One profile that is not well-formed XML, one ledger that is not complete JSON, and one that
    // parses but has a number where its codes belong.
    const std::pair<const char*, const char*> damages[] = {
        {"profile", "<player"},
        {"ledger", "{"},
        {"ledger", R"({"usedCodes": 5})"},
    };
    for (const auto& [column, text] : damages) {
        Database otherProgram(databaseFile);
        // Both columns are saved and put back at the end of the round, so that each kind of damage
        // is tested alone.
        const Value before = otherProgram.run("SELECT profile, ledger FROM accounts WHERE uid = ?", {HUGO}).at(0);
        // The column's name is formatted into the statement because an SQL parameter can stand
        // only for a value.
        otherProgram.run(fmt::format("UPDATE accounts SET {} = ? WHERE uid = ?", column).c_str(), {text, HUGO});

        // Calls about several players go on: the damaged account counts as 0 points and is still
        // listed as a player, while calls for that account itself fail with an error.
        EXPECT_EQ(call("GetXpFriendsById", R"(["1002", "1003"])"), parseJson(R"({"1002": 0, "1003": 3650})")) << text;
        EXPECT_THAT(call("GetProfile", R"("1002")")["error"].toText(), HasSubstr("cannot be read")) << text;
        EXPECT_EQ(call("GetProfile", R"("1003")")["profile"]["idUser"], "1003") << text;
        EXPECT_EQ(call("FriendsGame", R"(["1002"])"), Value::list({HUGO})) << text;
        EXPECT_THAT(call("Update", "null", HUGO)["error"].toText(), HasSubstr("the account of 1002 cannot be read"))
            << text;
        otherProgram.run("UPDATE accounts SET profile = ?, ledger = ? WHERE uid = ?", {before[0], before[1], HUGO});
    }
}

TEST_F(ServerTest, AnAnswerThatCannotBeSentKeepsNothingOfItsCall) {
    // Buys a seed in a packet whose answer address is `addressSize` bytes long, the slash
    // included.
    const auto buy = [&](std::size_t addressSize) {
        constexpr auto PURCHASE = R"({{"id": 0, "method": "BuyItem", "args": {{"id": "semence_0", "time": {}}}}})";
        const Value envelope = parseJson(fmt::format(PURCHASE, clock->epoch() / 1000));
        RemotingPacket packet;
        packet.messages.push_back({"vostrane.Proxy", "/" + std::string(addressSize - 1, '1'), Value::list({envelope})});
        return server->handle({"/gateway?uid=1001", packet.encode(), std::string(RemotingPacket::CONTENT_TYPE)});
    };
    // The answer's target is the address and "/onResult" or "/onStatus", within 65,535 bytes.
    const int before = seeds();
    // The suffix has 9 bytes: 65,527 + 9 = 65,536 is one too many, and 65,526 + 9 = 65,535 just
    // fits. The purchase itself is valid both times, so the unchanged seeds show that it was
    // undone when its answer could not be written.
    EXPECT_EQ(buy(65'527).status, 400);
    EXPECT_EQ(seeds(), before);
    const HttpResponse answer = buy(65'526);
    ASSERT_EQ(answer.status, 200);
    EXPECT_EQ(RemotingPacket::decode(answer.body).messages.at(0).body["response"], true);
    EXPECT_EQ(seeds(), before + 1);
}

TEST_F(ServerTest, ACallThatWaitsForTheDatabaseHoldsUpNoOther) {
    useDatabaseFile(10'000);
    Database otherProgram(databaseFile);
    // This takes SQLite's write lock, so the purchase has to wait while reads can go on. The 10
    // seconds of patience given above far exceed the time for which the test holds the lock.
    otherProgram.run("BEGIN IMMEDIATE");
    const int before = seeds();
    std::atomic<bool> isBought = false;
    // Written by the buyer's thread and read here only after the join, so it needs no lock.
    Value purchase;
    std::thread buyer([&] {
        purchase = call("BuyItem", R"({"id": "semence_0", "time": NOW})");
        isBought = true;
    });
    // The buyer finds the database locked. Were it slower to start, this would only prove less.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(call("GetXpFriendsById", R"(["1002"])"), parseJson(R"({"1002": 780})"));
    EXPECT_EQ(seeds(), before);
    // The purchase is still waiting, so the reads above were answered during the wait and not
    // after it.
    EXPECT_FALSE(isBought);
    otherProgram.run("COMMIT");
    buyer.join();
    EXPECT_EQ(purchase, true);
    EXPECT_EQ(seeds(), before + 1);
}

TEST_F(ServerTest, ACallGivesUpOnADatabaseLockedForTooLong) {
    // With 50 milliseconds of patience the call gives up while the test still holds the lock, so a
    // single thread is enough here.
    useDatabaseFile(50);
    const int before = seeds();
    Database otherProgram(databaseFile);
    otherProgram.run("BEGIN IMMEDIATE");
    constexpr auto PURCHASE = R"({{"id": 1, "method": "BuyItem", "args": {{"id": "semence_0", "time": {}}}}})";
    // Sent as a whole envelope, because the code of the failure stands in the outer record.
    const Value answer = server->send(ME, parseJson(fmt::format(PURCHASE, clock->epoch() / 1000)));
    EXPECT_EQ(answer["code"], "Server.Failure");
    otherProgram.run("ROLLBACK");
    EXPECT_EQ(seeds(), before);
    EXPECT_TRUE(wasLogged("database is locked"));
}

TEST_F(ServerTest, FlagsOpenTheTimeJumpAndLiteMode) {
    server.emplace(clock, ServerOptions{.allowCheats = true, .lite = true});
    call("Init");
    EXPECT_EQ(call("CheatJumpTime", "100"), 100) << "even before the first mission";
    workFirstMission();
    // The clock does not move after the delivery, so it is the jump that brings the mission to its
    // end. The win is then read from the profile.
    EXPECT_EQ(call("CheatJumpTime", "100"), 100);
    EXPECT_EQ(storedText("profile/missions/done/*/nbWon"), "1");
    const int tickets = stored()["nbTicket"].toInt();
    call("CodePromo", R"("SUCRE")");
    // In lite mode the code pays 250 tickets, where it otherwise pays 250 coins.
    EXPECT_EQ(stored()["nbTicket"], tickets + 250);
}

TEST_F(ServerTest, EveryTextThatTheDataNamesIsInALanguageFile) {
    std::string texts;
    for (const auto& [name, entry] : firstInit["lang"].asMap()) texts += entry["file"].asText();
    for (const auto& [name, file] : firstInit["conf"].asMap()) {
        for (const Xml& element : Xml::parse(file.asText(), name).descendants()) {
            if (!element.text().starts_with("IDS_")) continue;
            // The id is looked for together with its quotes, so that IDS_A is not taken as present
            // because IDS_AB is.
            EXPECT_NE(texts.find('"' + element.text() + '"'), texts.npos) << element.where();
        }
    }
}

/// The server's start reads its data through the game's own check, and its own files through the same kinds.
TEST(ServerDataTest, OddDataIsRefusedAtTheStartByItsFileElementAndValue) {
    // Each case replaces `from` by `to` in one data file and names a part of the error expected.
    // The byte ff cannot occur in UTF-8, and e9 opens a sequence of three bytes that a second e9
    // cannot continue.
    const struct {
        const char* file;
        const char* from;
        const char* to;
        const char* error;
    } cases[] = {
        {"conf/items.xml", "<price>6<", "<price>1e15<", R"(items.xml:20: <price> in <item id="semence_1"> is "1e15")"},
        {"conf/missions.xml", "<sugar>2<", "<sugar>-2<", R"(missions.xml:9: <sugar> in <mission id="mission_0">)"},
        {"accounts.xml", R"(coins="640")", R"(coins="6.4e12")", R"(accounts.xml:13: <resident> coins is "6.4e12")"},
        {"accounts.xml", R"(pace="1.3")", R"(pace="vite")", R"(accounts.xml:13: <resident> pace is "vite")"},
        {"codes.xml", R"(<code id="SUCRE"/>)", R"(<code id="BETTERAVE"/>)", R"(the code "BETTERAVE" is given twice)"},
        {"codes.xml", R"(expires="1000000000")", R"(expires="demain")", R"(codes.xml:7: <code id="MOISSON"> expires)"},
        {"conf/stream.xml", "<", "\xff<", "stream.xml: the file is not UTF-8 text"},
        {"quizzes.xml", "La betterave", "La \xe9\xe9 betterave", "quizzes.xml: the file is not UTF-8 text"},
        {"lang/fr/items_fr.xml", "<", "<<", "lang/fr/items_fr.xml:1: not well-formed XML"},
        {"quizzes.xml", "<answer>Les graines</answer>", "<answer>Les graines</answer><answer>Le collet</answer>",
         "the question has 4 answers, and its popup shows 2 to 3"},
    };
    for (const auto& each : cases) {
        // A new copy for each case keeps the damage of one from reaching the next and leaves the
        // source folder as it was.
        const support::TemporaryFolder folder;
        std::filesystem::copy(support::sourceFolder() / "content/server", folder.path(),
                              std::filesystem::copy_options::recursive);
        std::string text = readFile(folder.path() / each.file);
        // If the data has been edited and the text is no longer there, the test stops here with
        // the missing text instead of failing inside the replacement.
        ASSERT_NE(text.find(each.from), std::string::npos) << each.from;
        writeFile(folder.path() / each.file, text.replace(text.find(each.from), std::strlen(each.from), each.to));
        EXPECT_THAT(support::errorOf([&] {
                        // Loading the data and adding the residents both run inside, so an error
                        // from either step is caught. The database lives in memory and leaves no
                        // file.
                        const ServerData data(folder.path(), false);
                        Database database(":memory:");
                        AccountStore(database, data).addResidents(0);
                    }),
                    HasSubstr(each.error))
            << each.file;
    }
}

}  // namespace
}  // namespace server
