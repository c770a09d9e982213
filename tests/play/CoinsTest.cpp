/*
 * Plays the coins popup as a player would, through its quiz, its promo codes and its ticket sale,
 * and checks the texts, sounds, analytics, balances and server calls that follow. A test opens the
 * popup through openCoinsAs, which also starts the game, so the device has to be chosen before
 * that call. It then acts by taps and typed text, and reads the outcome back from the widgets, the
 * profile and the methods that the local server recorded. Where the moment between a request and
 * its reply matters, the web is held and later released.
 */
#include "ostrel/gui/GUITextContainer.h"
#include "ostrel/gui/VlemButton.h"
#include "ostrel/sound/SoundManager.h"
#include "ostrel/system/Config.h"
#include "ostrel/system/GUIDispatcher.h"
#include "ostrel/text/OstrelTextField.h"
#include "platform/display/TextInput.h"
#include "platform/net/RemotingPacket.h"
#include "support/Robot.h"
#include "vostrane/meta/QuizzMgr.h"
#include "vostrane/model/GUIGameEvent.h"
#include "vostrane/player/MyProfile.h"
#include "vostrane/shell/EnginePopups.h"
#include "vostrane/shell/EngineRoutes.h"
#include "vostrane/shell/VostraneGameEngine.h"

namespace vostrane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

/// The coins popup and what opens from it. A text that does not fit its box fails the screenshot.
class CoinsTest : public support::Robot {
protected:
    using Robot::Robot;

    // The uid goes into the launch parameters before the game starts, because the start is what
    // picks the player. The text setting is on before the popup opens, so the popup's texts are
    // built under it.
    void openCoinsAs(const std::string& uid) {
        launchParameters["DEV_FB_ID"] = uid;
        startFarming();
        Config::set("debugTextField", true);
        openCoins();
    }

    void openCoins() {
        tapOn("btnCoins");
        waitForPopUp("PopUpReals");
    }

    // Takes one choice per question, starting from the question on screen. A list shorter than the
    // quiz leaves the next question open: {1} on a fresh quiz of three ends at "2/3".
    void answer(std::initializer_list<int> choices) {
        for (const int choice : choices) {
            tapOn(fmt::format("btnAnswer{}", choice));
            tapOn("btnValidate");
        }
    }

    /// Each row's verdict and gain, then the total.
    std::vector<std::string> quizResult() {
        // The verdict comes with the server's reply, so the rows can be read only once the total
        // is there.
        waitFor("QuizzBilanPopUp/totalGain");
        std::vector<std::string> lines;
        // A row whose suffix is "_Valid" and whose text is "30" becomes "_Valid 30". The rows are
        // std::string so that the path of the gain can be appended to them.
        for (const std::string row : {"gain0", "gain1", "gain2"}) {
            lines.push_back(stateOf(row) + " " + textOf(row + "/txtGain"));
        }
        lines.push_back(textOf("QuizzBilanPopUp/totalGain"));
        return lines;
    }

    // Returns without waiting for the server's verdict; a caller that needs the result waits for
    // its popup or text.
    void enterCode(std::string_view code) {
        tapOn("inputCode");
        type(code);
        tapOn("btnCode");
    }

    // The suffix is the state that a label container shows, such as "_yes" or "_no" for btnQuiz.
    std::string stateOf(std::string_view path) { return get<GUILabelContainer>(path)->suffix(); }
    std::string typedCode() { return get<TextInput>("inputCode")->text(); }
    bool isEnabled(std::string_view button) { return get<VlemButton>(button)->isEnabled(); }
    static bool coinsRing() { return SoundManager::getInstance().isPlaying("_gainCoins"); }
    static void askToCloseDialog() {
        GUIDispatcher::getInstance().dispatchEvent(GUIGameEvent(GUIGameEvent::CLOSE_DIALOG));
    }
};

TEST_F(CoinsTest, AQuizIsGivenUpThenWonAndPaysOnce) {
    openCoinsAs("1005");
    const int coins = profile().coins();
    EXPECT_EQ(analytics().back(), "trackPage::MoreMoney");
    shoot("coins");

    tapOn("btnQuiz/btn");
    EXPECT_FALSE(isEnabled("btnValidate"));
    shoot("quiz-question");
    // A wrong choice, as the winning run below answers 0 here. The quiz moves on all the same,
    // since nothing is judged before the last question.
    answer({1});
    EXPECT_EQ(textOf("txtIndex"), "2/3");
    tapOn("btnTips");
    EXPECT_THAT(openedPages, ElementsAre(HasSubstr("Betterave")));
    askToCloseDialog();
    // Leaves time for a popup to go, so that finding both still open means the request to close
    // was ignored.
    play(500);
    EXPECT_THAT(popUps(), ElementsAre("PopUpReals", "QuizzQuestionPopUp"));
    tapOn("QuizzQuestionPopUp/btnCancel");
    waitForPopUp("PopUpReals");
    // Giving up sends no answers, which is why the same quiz can still be won below.
    EXPECT_THAT(server.methodsCalled, Not(Contains("AnswerQuiz")));

    tapOn("btnQuiz/btn");
    EXPECT_EQ(textOf("txtIndex"), "1/3");
    // Answer 2 is chosen first and then replaced by 0 before validating. The "_Valid 30" of the
    // first row shows that the last choice counts.
    tapOn("btnAnswer2");
    answer({0});
    tapOn("btnAnswer2");
    shoot("quiz-answer-chosen");
    tapOn("btnValidate");
    // Held before the last answer, because that answer sends the quiz to the server. The waiting
    // state can then be drawn, and the balance must not move until the release.
    web->hold();
    answer({1});
    play(500);
    shoot("quiz-checking");
    EXPECT_EQ(profile().coins(), coins);
    web->release();
    EXPECT_THAT(quizResult(), ElementsAre("_Valid 30", "_Valid 40", "_Valid 50", "120"));
    EXPECT_TRUE(coinsRing());
    shoot("quiz-result-right");
    closePopUp();
    EXPECT_EQ(profile().coins(), coins + 120);
    EXPECT_THAT(analytics(),
                IsSupersetOf({"trackPage::Quizz", "trackEvent::Quiz::Try::saisons", "trackPage::Quizz_1",
                              "trackPage::Quizz_3", "trackPage::Quizz_Bilan", "trackEvent::Quiz::Perfect::saisons"}));

    // No button starts an answered quiz, and it would pay nothing.
    EXPECT_EQ(stateOf("btnQuiz"), "_no");
    // The route opens the quiz without its button. The answers are the right ones again, so a
    // second payment would show as coins + 240.
    engine().routes().launchQuizz();
    answer({0, 2, 1});
    quizResult();
    closePopUp();
    EXPECT_EQ(profile().coins(), coins + 120);
    EXPECT_THAT(textOf("timeTxt"), testing::MatchesRegex("0j  [0-9]+h  [0-9]+m  [0-9]+s  "));
    shoot("coins-countdown");

    // No quiz, and the next one due in three seconds. Playing six seconds runs past that time, and
    // the countdown must stop at zero rather than go negative; only a reopened popup changes to
    // the other wording.
    QuizzMgr::getInstance().initialize(nullptr, profile().getDayTime() + 3);
    stepFrames();
    EXPECT_EQ(textOf("timeTxt"), "0j  0h  0m  3s  ");
    play(6000);
    EXPECT_EQ(textOf("timeTxt"), "0j  0h  0m  0s  ");
    closePopUp();
    openCoins();
    EXPECT_EQ(textOf("timeTxt"), "très bientôt");

    QuizzMgr::getInstance().initialize(
        QuizzStep::parse(R"(<quiz id="new"><questions><q><answers><a>A</a><a>B</a></answers></q></questions></quiz>)"),
        0);
    // The popup already on screen learns of the new quiz from this event, so its button changes
    // without the popup being reopened.
    GUIDispatcher::getInstance().dispatchEvent(GUIGameEvent(GUIGameEvent::NEW_QUIZZ));
    EXPECT_EQ(stateOf("btnQuiz"), "_yes");
}

// Each question is built and drawn while the coins popup or the question before it shows. The robot's frames draw
// nothing, so what is drawn once a question shows was drawn ahead.
TEST_F(CoinsTest, EachQuestionIsDrawnBeforeItShows) {
    openCoinsAs("1005");
    // Asks for a text as well as for the drawn flag, so that a question shown without its content
    // cannot pass.
    const auto expectDrawn = [this](std::string_view index) {
        EXPECT_EQ(textOf("txtIndex"), index);
        for (const char* text : {"txtTitle", "txtIndex", "txtQuestion", "txtGains", "btnAnswer0/txt"}) {
            EXPECT_FALSE(textOf(text).empty()) << index << " " << text;
            EXPECT_TRUE(get<GUITextContainer>(text)->textField().isDrawn()) << index << " " << text;
        }
    };
    play(500);
    tapOn("btnQuiz/btn");
    expectDrawn("1/3");
    for (const std::string_view index : {"2/3", "3/3"}) {
        // The wait comes before the answer, while the earlier question still shows, since that is
        // when the next one is prepared.
        play(500);
        answer({0});
        expectDrawn(index);
    }

    // Given up, the quiz is on offer again from its first question.
    tapOn("QuizzQuestionPopUp/btnCancel");
    waitForPopUp("PopUpReals");
    play(500);
    tapOn("btnQuiz/btn");
    expectDrawn("1/3");
    // The right answers are split so that the wait falls on the third question, before the answer
    // that ends the quiz.
    answer({0, 2});
    play(500);
    answer({1});
    EXPECT_THAT(quizResult(), ElementsAre("_Valid 30", "_Valid 40", "_Valid 50", "120"));
    // The result was built while the last question showed; only the verdict waited for the server.
    for (const char* text : {"txtTitle", "txtQuestion0", "txtQuestion2"}) {
        const std::string path = fmt::format("QuizzBilanPopUp/{}", text);
        EXPECT_FALSE(textOf(path).empty()) << path;
        EXPECT_TRUE(get<GUITextContainer>(path)->textField().isDrawn()) << path;
    }
}

TEST_F(CoinsTest, AQuizAnsweredWrongPaysNothingAndShowsTheRightAnswers) {
    openCoinsAs("1002");
    const int coins = profile().coins();
    // Silences anything already playing, so that the check on the coin sound below speaks for this
    // result alone.
    SoundManager::getInstance().stopAllSounds();
    tapOn("btnQuiz/btn");
    answer({0, 1, 2});
    EXPECT_THAT(quizResult(), ElementsAre("_Error 0", "_Error 0", "_Error 0", "0"));
    EXPECT_EQ(textOf("txtAnswer0"), "Les cossettes");
    EXPECT_FALSE(coinsRing());
    EXPECT_EQ(profile().coins(), coins);
    shoot("quiz-result-wrong");
}

// Return and two fingers on the button, all in one frame: the first opens the modal result, which takes the rest.
TEST_F(CoinsTest, ACodeSubmittedThriceInOneFrameIsSentOnce) {
    constexpr int OTHER_FINGER = 1;
    openCoinsAs("1006");
    const int coins = profile().coins();
    tapOn("inputCode");
    type("betterave");
    const Point button = centerOf(*find("btnCode"));
    // No time is played between these five inputs, which keeps them in the same frame. Both
    // fingers are down before Return and lift after it.
    pointer(TouchPhase::Began, button);
    pointer(TouchPhase::Began, button, OTHER_FINGER);
    pressKey(Key::Return);
    pointer(TouchPhase::Ended, button);
    pointer(TouchPhase::Ended, button, OTHER_FINGER);
    EXPECT_EQ(textOf("CodeGainPopUp/totalGain"), "250");
    // Gives a second request time to reach the server before the calls are counted.
    play(1000);
    EXPECT_EQ(std::ranges::count(server.methodsCalled, "CodePromo"), 1);
    EXPECT_THAT(popUps(), ElementsAre("PopUpReals", "CodeGainPopUp"));
    EXPECT_EQ(profile().coins(), coins + 250);
}

TEST_F(CoinsTest, CodesAreTypedAndTheServerJudgesThem) {
    openCoinsAs("1006");
    const int coins = profile().coins();
    EXPECT_EQ(textOf("timeTxt"), "un de ces jours") << "this player has answered every quiz";

    tapOn("inputCode");
    EXPECT_EQ(typedCode(), "");
    type("b");
    EXPECT_TRUE(isEnabled("btnCode"));
    pressKey(Key::Backspace);
    EXPECT_FALSE(isEnabled("btnCode"));
    // A tap elsewhere leaves the empty field, and the placeholder comes back. It is text in the
    // field but not a code, so the button stays disabled.
    tapOn("mcEncart");
    EXPECT_EQ(typedCode(), "XXXXXX");
    EXPECT_FALSE(isEnabled("btnCode"));

    tapOn("inputCode");
    type("betterave");
    shoot("code-typed");
    pressKey(Key::Return);
    EXPECT_EQ(textOf("CodeGainPopUp/totalGain"), "250");
    EXPECT_EQ(profile().coins(), coins + 250);
    EXPECT_TRUE(coinsRing());
    shoot("code-won");
    EXPECT_FALSE(isEnabled("btnPublish")) << "a desktop shares nothing";
    closePopUp();
    waitForPopUp("PopUpReals");
    EXPECT_THAT(analytics(), IsSupersetOf({"trackEvent::Code::Try::null", "trackEvent::Code::Won::BETTERAVE"}));

    // The first code is the one won above, now in capitals: it is refused as used, so case makes
    // no difference.
    for (const auto& [code, reason] : {std::pair{"BETTERAVE", "déjà utilisé"},
                                       {"moisson", "plus valable"},
                                       {"abcdefghijklmnopqrstu", "n’existe pas"}}) {
        enterCode(code);
        // The field keeps 20 characters: the last code has 21 letters and loses its final "u".
        EXPECT_EQ(typedCode(), std::string(code).substr(0, 20));
        EXPECT_THAT(textOf("txtError"), HasSubstr(reason));
        shoot("code-refused");
        closePopUp();
        EXPECT_EQ(typedCode(), "XXXXXX");
        EXPECT_FALSE(isEnabled("btnCode"));
    }
    EXPECT_EQ(profile().coins(), coins + 250);

    web->hold();
    enterCode("sucre");
    waitForPopUp("CodeGainPopUp");
    shoot("code-checking");
    // The popup goes while its reply is still held. The gain must reach the profile without it,
    // taking the total from 250 to 500.
    engine().popups().getPopupMgr().removeAll();
    web->release();
    waitUntil([&] { return profile().coins() == coins + 500; }, "the gain of a code whose popup is gone");

    // A status that this game does not know pays nothing.
    openCoins();
    // Lets the local server handle the call, then replaces the response in the first message of
    // its packet. The gain of 100 is there so that a wrongly paid status would show in the
    // balance.
    web->route(support::LocalServer::GATEWAY, [this](HttpRequest request) {
        // The local server is given the path alone, without the address in front.
        request.url.erase(0, std::string_view(support::LocalServer::ADDRESS).size());
        HttpResponse response = server.handle(request);
        RemotingPacket packet = RemotingPacket::decode(response.body);
        packet.messages.front().body.set("response", Value::map({{"status", 7}, {"gains", 100}}));
        response.body = packet.encode();
        return response;
    });
    enterCode("futur");
    EXPECT_THAT(textOf("txtError"), HasSubstr("n’existe pas"));
    EXPECT_EQ(profile().coins(), coins + 500);
}

TEST_F(CoinsTest, OnIosThereAreNoCodesButTicketsAreSold) {
    // Set before openCoinsAs, which starts the game.
    device = Device::Ios;
    openCoinsAs(PLAYER);
    const int coins = profile().coins();
    EXPECT_FALSE(sees("codesModule"));
    EXPECT_THAT(textOf("ticketsModule"), HasSubstr("Apple"));
    EXPECT_TRUE(sees("appleBgContainer"));
    play(6000);
    EXPECT_EQ(stateOf("mcEncart"), "_msg0");
    shoot("coins-ios");

    // The first offer is refused and the second accepted, so the single BuyItem counted at the end
    // also shows that a refusal buys nothing.
    tapOn("btnTickets");
    tapOn("btnNo");
    tapOn("btnTickets");
    waitForPopUp("AlertPopUpStandard");
    shoot("ticket-confirmation");
    tapOn("btnYes");
    waitForPopUp("PopUpReals");
    EXPECT_EQ(profile().ticket(), 1);
    EXPECT_EQ(profile().coins(), coins - 200);

    // A precondition: a ticket costs 200, and with that much left the next tap would not test a
    // player who cannot pay.
    ASSERT_LT(profile().coins(), 200);
    tapOn("btnTickets");
    waitForPopUp("AlertNoChoicePopUp");
    EXPECT_EQ(profile().ticket(), 1);
    EXPECT_THAT(server.methodsCalled, Contains("BuyItem").Times(1));
}

// Runs the same helpers on the lite game, through the Robot constructor that CoinsTest inherits.
class LiteCoinsTest : public CoinsTest {
protected:
    LiteCoinsTest() : CoinsTest(/*lite=*/true) {}
};

TEST_F(LiteCoinsTest, AHalfRightQuizAndACodePayTickets) {
    openCoinsAs(PLAYER);
    const int coins = profile().coins();
    tapOn("btnQuiz/btn");
    // The first and third answers are right, so the total is 30 + 50 = 80.
    answer({1, 1, 2});
    EXPECT_THAT(quizResult(), ElementsAre("_Valid 30", "_Error 0", "_Valid 50", "80"));
    EXPECT_EQ(stateOf("RewardIcon"), "_tickets");
    shoot("quiz-result-half-lite");
    EXPECT_FALSE(isEnabled("btnPublish")) << "a desktop shares nothing";
    closePopUp();
    EXPECT_THAT(analytics(), Contains("trackEvent::Quiz::Valid::plante"));
    EXPECT_THAT(analytics(), Not(Contains(HasSubstr("Perfect"))));

    enterCode("ethanol");
    waitFor("CodeGainPopUp/totalGain");
    EXPECT_EQ(profile().ticket(), 330);
    // The tickets must survive a restart, which a gain held only by the running game would not.
    // The coins stay at their first value, as both gains were paid in tickets.
    restartGame();
    EXPECT_EQ(profile().ticket(), 330);
    EXPECT_EQ(profile().coins(), coins);
}

}  // namespace
}  // namespace vostrane
