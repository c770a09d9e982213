/*
 * Opens the game's notices on a test screen and checks their events, their stacking with the
 * shade, and their behaviour when something fails or arrives late. Tests tap buttons by name, and
 * finishTransitions lets the closing run to its end, since most results appear only then. Events
 * go through watch into heard, and layer writes the popup stack as a short string. Some tests also
 * use a local server or make a listener fail on purpose.
 */
#include "ostrel/lang/ExtendedLocale.h"
#include "ostrel/loader/VlemLoader.h"
#include "ostrel/system/Config.h"
#include "ostrel/system/GUIDispatcher.h"
#include "platform/core/Environment.h"
#include "support/Faults.h"
#include "support/InterfaceTest.h"
#include "support/LocalServer.h"
#include "vostrane/gui/base/GameGUIClasses.h"
#include "vostrane/gui/notices/AlertNoChoicePopUp.h"
#include "vostrane/gui/notices/AlertPopUpStandard.h"
#include "vostrane/gui/notices/NoticeClasses.h"
#include "vostrane/gui/notices/PopUpFacebookConnect.h"
#include "vostrane/gui/notices/PopupLoadLevel.h"
#include "vostrane/gui/notices/PopupWaitForServer.h"
#include "vostrane/gui/notices/SaturatedNetworkAlert.h"
#include "vostrane/model/GUIGameEvent.h"
#include "vostrane/net/RemoteClient.h"
#include "vostrane/player/MyProfile.h"

namespace vostrane {
namespace {

using testing::ElementsAre;

/// On a screen wider than the shades' own size.
class Notices : public support::InterfaceTest {
public:
    Notices() : InterfaceTest(1170, 540) {
        registerBaseGUIClasses();
        registerNoticeClasses();
        loadInterface();
    }

    // The types are stored in the order they arrive, so a test can check that a choice comes
    // before the closing.
    void watch(PopUp& popup) {
        for (const auto type : {AlertEvent::CHOICE_OK, AlertEvent::CHOICE_CANCEL, ModuleEvent::CLOSE}) {
            popup.addEventListener(type, this, [this](Event& event) { heard.push_back(event.type()); });
        }
    }

    /// The popup layer from the bottom up: "#" for the shade, and the first letter of each alert's message.
    std::string layer() const {
        std::string letters;
        for (const DisplayObjectPtr& child : popups->children()) {
            const auto popup = std::dynamic_pointer_cast<PopUp>(child);
            // A child that is not a PopUp counts as the shade. Only the first byte of a text is
            // taken, so messages checked this way have to start with a plain ASCII letter, and
            // they must not be empty.
            letters += popup ? popup->label()->child<GUITextContainer>("txt")->text().front() : '#';
        }
        return letters;
    }

    void expectShadedFromCornerToCorner() {
        EXPECT_THAT(pixel(0, 0), support::IsColor(0x46632A));
        // The last column and row are one less than the size: 1169 and 539 on this screen.
        EXPECT_THAT(pixel(stage().stageWidth() - 1, stage().stageHeight() - 1), support::IsColor(0x46632A));
    }

    std::vector<std::string> heard;
};

TEST_F(Notices, AnAlertReportsItsChoiceAndThenItsClosing) {
    const std::vector<std::pair<std::string, std::string_view>> cases{{"btnYes", AlertEvent::CHOICE_OK},
                                                                      {"btnNo", AlertEvent::CHOICE_CANCEL},
                                                                      {"btnClose", AlertEvent::CHOICE_CANCEL}};
    for (const auto& [button, choice] : cases) {
        watch(*open<AlertPopUpStandard>("Sûr ?"));
        EXPECT_EQ(textOf("txt"), "Sûr ?");
        tap(button);
        // The tap only starts the closing; neither event is sent until the transitions are over.
        // The exchange below also empties the list for the next button.
        EXPECT_TRUE(heard.empty());
        finishTransitions();
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre(choice, ModuleEvent::CLOSE)) << button;
    }

    watch(*open<AlertPopUpStandard>("Sûr ?"));
    // Removed by the manager instead of a button, the alert reports its closing but no choice.
    popups->removeCurrent();
    finishTransitions();
    EXPECT_THAT(heard, ElementsAre(ModuleEvent::CLOSE));
}

TEST_F(Notices, TheShadeLiesBeneathTheNewestModalPopupWhateverClosesFirst) {
    const auto a = open<AlertNoChoicePopUp>("A");
    expectShadedFromCornerToCorner();
    const auto b = open<AlertNoChoicePopUp>("B");
    const auto c = open<AlertNoChoicePopUp>("C");
    // One shade serves the whole stack: it lies directly under C, so A and B are both beneath it.
    // When C goes, it moves down under B.
    EXPECT_EQ(layer(), "AB#C");
    c->close();
    finishTransitions();
    EXPECT_EQ(layer(), "A#B");
    EXPECT_FALSE(popups->isModal());

    open<AlertNoChoicePopUp>("D");
    // Closing the two lower popups must not take the shade away, since D above them still needs
    // it.
    a->close();
    b->close();
    finishTransitions();
    EXPECT_EQ(layer(), "#D");
    tap("btnClose");
    finishTransitions();
    EXPECT_EQ(layer(), "");
}

TEST_F(Notices, AShadeThatAFailedListenerLeftBehindGoesWithTheNextSecond) {
    // The failure made below is reported as an uncaught error, which would otherwise fail the
    // test.
    allowUncaughtErrors();
    const auto first = open<AlertNoChoicePopUp>("A");
    {
        // The failing listener lasts only for this block, so the first closing is disturbed and
        // the later ones run normally.
        const support::FailingWork failing("PopUpMgrEvent.MODAL_OFF");
        first->close();
        finishTransitions();
    }
    // The next modal popup stacks its shade on the one left, and lowers it back there when it closes.
    const auto next = open<AlertNoChoicePopUp>("B");
    next->close();
    finishTransitions();
    // Called directly so that the test need not wait for the second to pass. Both the shade left
    // over and the one that came with B must be gone after it.
    popups->resumeQueue();
    EXPECT_EQ(layer(), "");
    EXPECT_FALSE(popups->isModal());
}

TEST_F(Notices, AShadeLeftAboveTheModalPopupBeneathGoesBelowItWithTheNextSecond) {
    allowUncaughtErrors();
    open<AlertNoChoicePopUp>("A");
    const auto second = open<AlertNoChoicePopUp>("B");
    {
        const support::FailingWork failing("PopUpMgrEvent.MODAL_OFF");
        second->close();
        finishTransitions();
    }
    // B is gone, but the failure kept the shade from moving down, so it still covers A. The next
    // call puts it beneath A, which is modal again.
    EXPECT_EQ(layer(), "A#");
    popups->resumeQueue();
    EXPECT_EQ(layer(), "#A");
    EXPECT_TRUE(popups->isModal());
}

TEST_F(Notices, APopupComesBackPixelForPixelAfterALossOfTheContext) {
    open<AlertPopUpStandard>("Déjà vu ?");
    const Bitmap before = screenshot();
    loseContext();
    // The frames leave time for what the context held to be built again before the second picture
    // is taken.
    stepFrames(30);
    EXPECT_TRUE(std::ranges::equal(screenshot().pixels(), before.pixels()));
}

TEST_F(Notices, TheCloseRequestGoesToTheOldestContentOnly) {
    open<AlertNoChoicePopUp>("A");
    open<AlertNoChoicePopUp>("B");
    // One request closes one popup: A, which was opened first, goes although B lies above it, and
    // B keeps the shade.
    GUIDispatcher::getInstance().dispatchEvent(GUIGameEvent(GUIGameEvent::CLOSE_DIALOG));
    finishTransitions();
    EXPECT_EQ(layer(), "#B");
}

TEST_F(Notices, AnErrorClosesNormallyBeforeTheGameAndClearsTheScreenInIt) {
    // Outside the game an error is an ordinary alert: it sends its closing event after the
    // transitions. The #game# tag in its message is replaced by the game's name.
    shell->stage->inGame = false;
    watch(*open<AlertNoChoicePopUp>(AlertMessage{.txt = "Panne de #game#", .error = true}));
    EXPECT_EQ(textOf("txt"), "Panne de Vostrane");
    tap("btnClose");
    EXPECT_TRUE(heard.empty());
    finishTransitions();
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre(ModuleEvent::CLOSE));

    const Value answer = support::LocalServer(clock).call("1001", "Init");
    // The server's configuration texts are stored before the profile is initialized from the same
    // answer, and only then does the stage count as in game.
    for (const auto& [name, text] : answer["conf"].asMap()) VlemLoader::setContent(name, text.toText(), true);
    MyProfile::getInstance().initialize(answer);
    shell->stage->inGame = true;
    open<AlertNoChoicePopUp>("Below");
    shell->popups->addPopUp(create<PopupLoadLevel>(), false, true, nullptr);
    watch(*open<AlertNoChoicePopUp>(AlertMessage{.txt = "Panne", .error = true}));
    tap("btnClose");
    // No finishTransitions comes before this: in the game the tap empties the layer at once, the
    // popup below included, and no event is sent. The loading notice is still waiting in the queue
    // afterwards.
    EXPECT_EQ(layer(), "");
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(shell->popups->hasWaitingPopUp(popUpClass<PopupLoadLevel>));
}

TEST_F(Notices, ARefreshingAlertFollowsItsTags) {
    open<AlertNoChoicePopUp>(AlertMessage{.txt = "#streamurl#", .autoRefresh = true});
    // The value is set after the alert has opened, so only a refresh can bring it in, and one
    // frame is enough. The tag is in lower case while the key is streamUrl, so case does not
    // matter here.
    Config::set("streamUrl", "ailleurs");
    stepFrames();
    EXPECT_EQ(textOf("txt"), "ailleurs");
}

TEST_F(Notices, TheBusyNoticeClosesWhenTheQueueEmptiesEvenDuringItsOpening) {
    // No call is pending, so the notice closes by itself without a tap.
    open<SaturatedNetworkAlert>();
    finishTransitions();
    EXPECT_EQ(popups->numChildren(), 0);

    support::LocalServer server(clock);
    const auto web = server.connect();
    Config::set("gateway", support::LocalServer::GATEWAY);
    // Holding the connection keeps the Init call pending, so the notice has a reason to stay. The
    // close request sent to it leaves its suffix at _inter, and the release then lets the answer
    // through while it is still in that state.
    web->hold();
    RemoteClient::getInstance().setPlayerIdSource({this, [] { return std::string("1001"); }});
    RemoteClient::getInstance().call("Init");
    const auto notice = open<SaturatedNetworkAlert>();
    GUIDispatcher::getInstance().dispatchEvent(GUIGameEvent(GUIGameEvent::CLOSE_DIALOG));
    EXPECT_EQ(notice->suffix(), "_inter");
    web->release();
    finishTransitions();
    EXPECT_EQ(popups->numChildren(), 0);
}

TEST_F(Notices, TheWaitNoticeDimsAndBlocksTheScreenWithoutBeingModal) {
    const auto notice = create<PopupWaitForServer>();
    shell->popups->addPopUp(notice, true, false, nullptr);
    expectShadedFromCornerToCorner();
    // The point is in the last column of the screen, away from the middle. The hit lands inside
    // the notice, so a touch there does not reach what lies beneath.
    EXPECT_TRUE(stage().hitTest({1169, 300}, true)->isWithin(*notice));
    EXPECT_FALSE(popups->isModal());
}

TEST_F(Notices, TheLoadingNoticeKeepsAMessageThatCameEarlyAndIgnoresOneThatComesLate) {
    const auto notice = create<PopupLoadLevel>();
    // The message is given before the notice is on the stage and has to be kept until it is shown.
    notice->showMessage("IDS_PRELOAD_BUILDLEVEL");
    shell->popups->addPopUp(notice, true, true, nullptr);
    EXPECT_EQ(textOf("mcLoadMessage"), ExtendedLocale::text("IDS_PRELOAD_BUILDLEVEL"));

    popups->removeAll();
    open<PopupLoadLevel>();
    // This is the first notice, already removed, while another one is on the screen. The late
    // message must not appear in the new one, whose text stays empty.
    notice->showMessage("IDS_OK");
    EXPECT_EQ(textOf("mcLoadMessage"), "");
}

TEST_F(Notices, TheConnectPopupOpensTheRulesReportsEachViewAndShowsTheDisclaimerOnIosOnly) {
    watch(*open<PopUpFacebookConnect>("unused"));
    EXPECT_FALSE(node("appleBgContainer")->visible());
    tap("btnRules");
    EXPECT_THAT(openedPages, ElementsAre(Config::text("reglementUrl")));
    // Earlier lines are dropped, so a line with Connect can only come from the reactivation sent
    // next.
    logLines.clear();
    shell->stage->root().dispatchEvent(VostraneGameEngineEvent(VostraneGameEngineEvent::APP_REACTIVATED));
    EXPECT_TRUE(wasLogged("Connect"));
    tap("btnFacebook");
    finishTransitions();
    EXPECT_THAT(heard, ElementsAre(ModuleEvent::CLOSE));

    // The device is switched before the second popup opens; the first, opened on the default
    // device, had the container hidden. The strip must then run from x 0 to 1170 and end at the
    // bottom, y 540, within a hundredth.
    Environment::getInstance().useProfile(Device::Ios);
    open<PopUpFacebookConnect>("unused");
    const Rect strip = node("appleBgContainer")->getChildAt(0)->boundsIn(stage());
    EXPECT_NEAR(strip.left(), 0, 0.01);
    EXPECT_NEAR(strip.right(), stage().stageWidth(), 0.01);
    EXPECT_NEAR(strip.bottom(), stage().stageHeight(), 0.01);
    saveScreenshot("connect-ios");
}

}  // namespace
}  // namespace vostrane
