/*
 * Drives achievements, quizzes, gifts and text tags from a login answer to what the player sees,
 * is paid and reports to the server. The managers are shared instances. The fixture gives them a
 * host that writes its calls into one list and adds the quiz events to that list, so the order
 * across both can be compared. A test scripts the server's reply, starts an action and then lets
 * the exchange run, in that order. Reading the list with take() empties it, so an expectation
 * covers only what came after the previous one.
 */
#include "ostrel/loader/VlemLoader.h"
#include "ostrel/system/Config.h"
#include "platform/core/Environment.h"
#include "platform/core/Json.h"
#include "platform/services/LocalNetwork.h"
#include "support/Paths.h"
#include "support/PlayerTest.h"
#include "support/ScriptedDialogs.h"
#include "vostrane/meta/GiftsMgr.h"
#include "vostrane/meta/QuizzMgr.h"
#include "vostrane/meta/VostraneAchievements.h"
#include "vostrane/meta/VostraneStreamMgr.h"
#include "vostrane/model/GameTexts.h"
#include "vostrane/viral/FacebookMgrVostrane.h"

namespace vostrane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The quiz text does not mark the right answers: the reply to AnswerQuiz gives them. The three
// gains differ, so a coin total tells which questions were paid, such as 10 + 30 for the first and
// third.
constexpr const char* QUIZ = R"(<quiz id="q1"><questions>
    <q><answers><a>A</a><a>B</a></answers><gain>10</gain></q><q><answers><a>A</a><a>B</a></answers><gain>20</gain></q>
    <q><answers><a>A</a><a>B</a></answers><gain>30</gain></q>
</questions></quiz>)";

struct RecordingMetaHost final : MetaHost, Object {
    void addAchievementPopUp(const AchievementDatas& achievement) override { shown.push_back(achievement.id()); }
    void addSuccessTuto(const AchievementDatas& achievement) override { shown.push_back("tuto " + achievement.id()); }
    QuizzView openQuizzQuestion(const QuizzQuestion& question) override { return open(question.getStrIndex()); }
    QuizzView openQuizzBilan(const std::shared_ptr<QuizzStep>& /*quiz*/) override { return open("result"); }
    void publishQuiz() override { shown.emplace_back("publish"); }

    // Opening is recorded at once, while the two callbacks record only when they are called later.
    // Passing from one question to the next calls neither: a quiz given up at its second question
    // records "close 2/3" but no "close 1/3".
    QuizzView open(const std::string& name) {
        shown.push_back(name);
        // The name is captured by value, because the callback can run after the reference
        // parameter is gone.
        return {{this, [this, name] { shown.push_back("close " + name); }},
                {this, [this] { shown.emplace_back("bilan"); }}};
    }
    std::vector<std::string> take() { return std::exchange(shown, {}); }

    std::vector<std::string> shown;
};

class MetaGameTest : public support::PlayerTest {
public:
    // The members below are initialised before this body runs, so the host already exists when it
    // is installed here.
    MetaGameTest() {
        installMetaGame(screen);
        VlemLoader::setContent("interpret.xml",
                               readFile(support::sourceFolder() / "content/package/globalFiles/interpret.xml"));
        VostraneStreamMgr::getInstance().initialize({});
        for (const auto type : {QuizzMgrEvent::CLOSE_DIALOG, QuizzMgrEvent::FINISHED}) {
            quiz.addEventListener(type, this, [this](const Event& event) { screen->shown.push_back(event.type()); });
        }
    }

    // Replaces one key of the standard profile and initialises the player with the result. A test
    // may call it again to stand for a later login.
    void logInWith(std::string_view key, Value value) {
        Value answer = profileAnswer();
        answer.set(key, std::move(value));
        player.initialize(answer);
    }

    void logInWithQuiz() { logInWith("quiz", Value::map({{"current", QUIZ}, {"next", 5000}})); }

    // The reply is scripted first, so that it is there when exchange() runs the request made by
    // askCheck().
    void answerQuiz(const char* corrects, bool cheat = false) {
        scripted["AnswerQuiz"] = parseJson(corrects);
        quiz.launchQuizz(cheat);
        // Four answers go to three questions. The request still holds just [0,1,2], so the manager
        // must ignore an answer given after the last question.
        for (const int answer : {0, 1, 2, 2}) quiz.validateQuestion(answer);
        quiz.askCheck();
        exchange();
    }

    std::shared_ptr<RecordingMetaHost> screen = std::make_shared<RecordingMetaHost>();
    QuizzMgr& quiz = QuizzMgr::getInstance();
    GiftsMgr& gifts = GiftsMgr::getInstance();
};

TEST_F(MetaGameTest, AchievementsAreShownPaidAndReportedOnce) {
    logIn();
    auto& achievements = VostraneAchievements::getInstance();
    achievements.initialize(Xml::parse(R"(<successes>
        <success id="winallsuccess" gain="100"><thumb>Crown</thumb></success>
        <success id="betterave1" rule="0" gain="20"><thumb>beet.png</thumb></success>
        <success id="step0_active"><export>TutoPopUp</export></success>
        <success id="waiting_field"/>
    </successes>)"));
    game().startMission(support::missionOf(player, "m1"));
    game().getField().nextStep(0, 0, {});
    game().getField().nextStep(0, 1, {});
    exchange();
    takeCalls();
    play(120);
    // waiting_field has neither thumb nor export: it is reported but not shown, hence one popup
    // for two calls.
    EXPECT_THAT(screen->take(), ElementsAre("tuto step0_active"));
    EXPECT_THAT(takeCalls(), ElementsAre("DirectAchievementUnlock", "DirectAchievementUnlock"))
        << "and nothing for step1_available, which the catalogue lacks";
    EXPECT_EQ(arguments["DirectAchievementUnlock"], "waiting_field");

    // betterave1 is shown and paid once for the two calls. It was the last one left to earn, so
    // winallsuccess follows it: 80 coins at login + 20 + 100 = 200.
    achievements.checkBetteraves(0);
    achievements.checkBetteraves(5);
    EXPECT_THAT(screen->take(), ElementsAre("betterave1", "winallsuccess"));
    EXPECT_EQ(player.coins(), 200);
    EXPECT_THAT(achievements.getOfflineSuccess(), IsEmpty());

    Config::set("streamUrl", "http://pictures/");
    // The order is not that of the catalogue, which lists winallsuccess first.
    EXPECT_THAT(achievements.getThumbs(), ElementsAre("beet.png", "Crown"));
    // The stream address is put before a picture file such as beet.png, a bare name such as Crown
    // stays as it is, and an achievement without thumb has no value.
    const auto thumb = [&](std::string_view id) { return achievements.getAchievementDatas(id)->thumb(); };
    EXPECT_THAT((std::array{thumb("betterave1"), thumb("winallsuccess"), thumb("waiting_field")}),
                ElementsAre("http://pictures/beet.png", "Crown", std::nullopt));
}

TEST_F(MetaGameTest, AQuizPaysItsCorrectAnswersOnce) {
    logInWithQuiz();
    EXPECT_TRUE(quiz.hasQuizz());
    // The answers sent are 0, 1 and 2, so the first and third are right: 80 + 10 + 30 = 120.
    answerQuiz("[0, 2, 2]");
    quiz.end(true);
    EXPECT_THAT(screen->take(), ElementsAre("1/3", "2/3", "3/3", "result", "bilan", "close result",
                                            QuizzMgrEvent::CLOSE_DIALOG, QuizzMgrEvent::FINISHED, "publish"));
    EXPECT_EQ(toJson(arguments["AnswerQuiz"]), R"({"answers":[0,1,2],"id":"q1"})");
    EXPECT_EQ(std::pair(quiz.getNbValidAnswers(), player.coins()), std::pair(2, 120));
    EXPECT_FALSE(quiz.hasQuizz() || wasLogged("Perfect"));

    // The same quiz with all three right is logged as perfect, but it was paid before and adds no
    // coins.
    answerQuiz("[0, 1, 2]");
    EXPECT_TRUE(wasLogged("Quiz::Perfect::q1"));
    EXPECT_EQ(player.coins(), 120);
}

TEST_F(MetaGameTest, AQuizGivenUpUncheckedOrCheatedStaysAvailable) {
    logInWithQuiz();
    quiz.launchQuizz();
    quiz.validateQuestion(0);
    // Giving up sends CLOSE_DIALOG before the open question is closed, whereas a finished quiz
    // closes its result first.
    quiz.giveUp();
    EXPECT_THAT(screen->take(), ElementsAre("1/3", "2/3", QuizzMgrEvent::CLOSE_DIALOG, "close 2/3"));

    // A reply that is no list of answers ends as a network error. The result still opens, but
    // nothing is paid and q1 remains to be played.
    answerQuiz("true");
    EXPECT_THAT(host->take(), ElementsAre("network error"));
    EXPECT_EQ(screen->take().back(), "result");

    // The trial quiz is played beside q1 without replacing it, and its gain of 9 is not paid: the
    // coins stay at 80.
    quiz.initializeCheatMode(QuizzStep::parse(
        R"(<quiz id="trial"><questions><q><answers><a>A</a><a>B</a></answers><gain>9</gain></q></questions></quiz>)"));
    answerQuiz("[0]", true);
    quiz.end();
    EXPECT_EQ(quiz.getCurrentQuizId(), "q1");
    EXPECT_TRUE(quiz.hasQuizz());
    EXPECT_EQ(player.coins(), 80);
}

TEST_F(MetaGameTest, ANewQuizIsFetchedOnlyWhenNoneIsLeft) {
    logInWithQuiz();
    // q1 is still to be played, so no request goes out.
    quiz.askUpdate();
    exchange();
    EXPECT_THAT(takeCalls(), IsEmpty());

    logInWith("quiz", Value::map({{"current", ""}, {"next", 5000}}));
    // Cut-off XML is refused as a network error. The good reply further down shows that the
    // manager can ask again after such a failure.
    scripted["GetQuiz"] = Value::map({{"current", "<quiz"}});
    quiz.askUpdate();
    exchange();
    EXPECT_THAT(host->take(), ElementsAre("network error"));

    scripted["GetQuiz"] = Value::map({{"current", QUIZ}, {"next", 0}});
    quiz.askUpdate();
    exchange();
    EXPECT_THAT(takeEvents(), ElementsAre("NEW_QUIZZ"));
    EXPECT_TRUE(quiz.hasQuizz());
}

TEST_F(MetaGameTest, AGiftGoesToFriendsWhoHadNoneForADay) {
    const auto dialogs = std::make_shared<support::ScriptedDialogs>();
    Environment::getInstance().useProfile(Device::Ios);
    LocalNetwork::install(support::sourceFolder() / "content/social/users.json", "http://pictures/", dialogs);
    FacebookMgrVostrane::getInstance().initMobile("app", "email");
    FacebookMgrVostrane::getInstance().login();
    ASSERT_TRUE(stepUntil([this] { return arguments.contains("FriendsGame"); }));
    // Moves the clock to the next whole second, which leaves a full second before now() changes:
    // at 1234 ms it adds 766.
    clock->advance(1000 - clock->now() % 1000);

    // The age is in seconds. 1002 had a gift exactly a day ago and is still left out, while 1003
    // had one a second earlier and is offered again.
    const auto sent = [this](const char* to, int age) { return Value::map({{"to", to}, {"tick", now() - age}}); };
    // The gift is in the account before the login. It comes out with the receiver 1001 and the
    // time filled in, and its count of 8 is not part of the record.
    account.unusedGifts().push_back({.idRequest = "r1", .from = "1004", .type = "betterave", .nb = 8});
    logInWith("gifts", Value::map({{"sent", Value::list({sent("1002", 86'400), sent("1003", 86'401)})}}));
    EXPECT_EQ(
        gifts.getUnusedGifts().at(0).toObject(),
        Value::map({{"idRequest", "r1"}, {"from", "1004"}, {"to", "1001"}, {"type", "betterave"}, {"tick", now()}}));

    int confirmed = 0;
    // The dialog's answer is set before the gift is sent, and a few frames run before the caller
    // reads the number of confirmations.
    const auto send = [&](SocialReply reply) {
        dialogs->reply = std::move(reply);
        gifts.sendGift(support::itemOf(player, "semence_0"), {this, [&] { ++confirmed; }});
        stepFrames(5);
    };
    // Looks only at the latest dialog, so a send must come first.
    const auto isOffered = [&](const char* uid) {
        return std::ranges::count(dialogs->asked.back().choices, uid, &SocialChoice::uid) > 0;
    };
    setText("IDS_GIFT", "#nbGift# sacs");
    send({false});
    EXPECT_EQ(dialogs->asked.back().text, "3 sacs");
    EXPECT_TRUE(isOffered("1003") && !isOffered("1002"));
    EXPECT_EQ(confirmed, 0);

    // One confirmation covers both friends, while the total of sent gifts counts each of them.
    send({true, {"1003", "1004"}});
    EXPECT_EQ(std::pair(confirmed, player.totalSentGifts()), std::pair(1, 2));
    // Index 1 is the second friend, 1004. The request id is taken out, so the comparison does not
    // depend on it.
    Value record = arguments["RegisterGifts"][1];
    record.erase("idRequest");
    EXPECT_EQ(record, Value::map({{"from", "1001"}, {"to", "1004"}, {"type", "semence_0"}, {"tick", now()}}));
    send({false});
    EXPECT_FALSE(isOffered("1003"));
}

TEST_F(MetaGameTest, LiteGiftsAreOneTicketTiedToAQuiz) {
    Config::set("lite", true);
    // The record gives neither type nor count: lite mode makes it one TICKET, and the tick 5.9 is
    // cut to 5.
    logInWith("gifts",
              parseJson(R"({"received": [{"idRequest": "r", "from": "a", "to": "b", "quiz": "q1", "tick": 5.9}]})"));
    EXPECT_EQ(gifts.getReceivedGifts().at(0).nb, 1);
    EXPECT_EQ(toJson(gifts.getReceivedGifts().at(0).toObject()),
              R"({"idRequest":"r","from":"a","to":"b","type":"TICKET","tick":5,"quiz":"q1"})");
}

TEST_F(MetaGameTest, TagsReadTheirContext) {
    logIn();
    Config::set("FBTop", "http://page");
    setText("IDS_NAME_APPLICATION", "Vostrane");
    setText("IDS_STEP_0", "Labourer");
    setText("IDS_WAIT_0", "Labour");
    const MissionDatas mission = support::missionOf(player, "mission_0");
    // Each case pairs a text with a context. An unknown tag stays as written, a known one whose
    // context is of another kind becomes empty or 0, and 3.9 is cut to 3.
    const std::tuple<const char*, std::any, const char*> cases[] = {
        {"#game# #appurl# #codegains# #quizzgains# #other#", {}, "Vostrane http://page 250 0 #other#"},
        {"niveau #xp#", 3, "niveau 3"},
        {"niveau #xp#", 3.9, "niveau 3"},
        {"#steptitle#, #stepwaitingtitle#", game().getField().getFieldDatas(0, 0), "Labourer, Labour"},
        {"#gainCoins# pièces", &mission, "50 pièces"},
        {"[#steptitle#] #sugar# #gainCoins#", 3, "[] 0 0"},
    };
    for (const auto& [text, context, expected] : cases) {
        setText("IDS_TEXT", text);
        EXPECT_EQ(localise("IDS_TEXT", context), expected);
    }
    // Here the mission is its own context: the title fills the tags with the amounts of m2,
    // without needless zeros.
    setText("IDS_TITLE", "#sugar# t, #E10# hL, #E85# hL");
    EXPECT_EQ(support::missionOf(player, "m2").title(), "12.5 t, 15 hL, 0.7 hL");
}

}  // namespace
}  // namespace vostrane
