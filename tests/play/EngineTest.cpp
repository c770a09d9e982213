/*
 * Plays the running game through a robot, against a server and a web that each test can take down,
 * hold or make fail, and checks how the shell copes: pauses, the refresh after an absence, failed
 * calls, and a lost graphics context. The fixture counts ticks and records the pause switch, and
 * the tests compare these with the pop-ups on show and the methods that reached the server. That
 * list of methods is emptied once the farm has started, so what a test finds in it comes from its
 * own steps. The social tests need none of this and start from the bare robot, because they choose
 * their device before the launch.
 */
#include "ostrel/assets/VlemTextureEvent.h"
#include "ostrel/lang/ExtendedLocale.h"
#include "ostrel/loader/VlemLoader.h"
#include "ostrel/sound/SoundManager.h"
#include "ostrel/system/Config.h"
#include "ostrel/system/GUIDispatcher.h"
#include "platform/core/Text.h"
#include "platform/services/LocalNetwork.h"
#include "support/Faults.h"
#include "support/Robot.h"
#include "vostrane/game/VostraneGameEngineEvent.h"
#include "vostrane/map/LvlDParser.h"
#include "vostrane/map/MobileMgr.h"
#include "vostrane/model/GUIGameEvent.h"
#include "vostrane/net/RemoteClient.h"
#include "vostrane/player/MyProfile.h"
#include "vostrane/shell/DebugTools.h"
#include "vostrane/shell/EngineMap.h"
#include "vostrane/shell/EnginePopups.h"
#include "vostrane/shell/EngineSocial.h"
#include "vostrane/shell/VostraneEngine.h"
#include "vostrane/shell/VostraneGameEngine.h"

namespace vostrane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Milliseconds DAY = 86'400'000;

/// A player who is past the tutorial, on a mission, with nothing on the screen but the town.
class EngineTest : public support::Robot {
protected:
    // The player's id has to be in place before startFarming(). The listeners come after it, so
    // ticks spent on loading are not counted and every test begins at zero.
    void SetUp() override {
        launchParameters["DEV_FB_ID"] = "1002";
        startFarming();
        GUIDispatcher::getInstance().addEventListener(GUIGameEvent::UPDATE_ETHANOL85, this, [this] { ++ticks; });
        engine().addEventListener(VostraneGameEngineEvent::SWITCH_PAUSE, this,
                                  [this](VostraneGameEngineEvent& event) { isPaused = event.datas; });
        server.methodsCalled.clear();
    }

    // The clock moves while the application is inactive, and the last second lets the return
    // unfold. If the web was held beforehand, the refresh is still unanswered when this comes
    // back.
    void leaveFor(Milliseconds absence) {
        setActive(false);
        advance(absence);
        setActive(true);
        play(1000);
    }

    int ticks = 0;
    // The last value that SWITCH_PAUSE carried. It starts as false without asking the engine, so
    // it relies on SetUp() ending with the game unpaused.
    bool isPaused = false;
};

TEST_F(EngineTest, TicksComeOnceASecondEvenWhileAModalPopUpStopsTheTraffic) {
    VostraneEngine& inGame = VostraneEngine::getInstance();
    inGame.startInterPolate();
    EXPECT_EQ(ticks, 1);
    // The first tick came at the start. Frames of 0.4 pass a full second at the third, sixth and
    // ninth, with the count starting over at each tick, which makes 1 + 3 = 4.
    for (int frame = 0; frame < 10; ++frame) inGame.advanceTime(0.4);
    EXPECT_EQ(ticks, 4);
    // One very long frame is worth a single tick, not sixty, and the short frames after it show
    // that the missed ones are not made up later.
    inGame.advanceTime(60);
    for (int frame = 0; frame < 3; ++frame) inGame.advanceTime(0.01);
    EXPECT_EQ(ticks, 5);

    const auto& vehicles = engine().map().LvlD()->getSpMgr().mobileMgr().mobiles();
    drag({500, 400}, {540, 400});
    play(11'000);
    const std::size_t cars = vehicles.size();
    EXPECT_GT(cars, 0U);

    ticks = 0;
    engine().popups().openAlertChoice("?");
    // The same 11 seconds that brought the cars: an unchanged number of vehicles shows that the
    // traffic stood still, while about 11 ticks show that the clock did not.
    play(11'000);
    EXPECT_TRUE(isPaused);
    EXPECT_FALSE(engine().map().isMenuInGameAllowed());
    EXPECT_EQ(vehicles.size(), cars);
    EXPECT_NEAR(ticks, 11, 1);
    tapOn("btnNo");
    waitUntilGone("AlertPopUpStandard");
    EXPECT_FALSE(isPaused);
    EXPECT_THAT(server.methodsCalled, IsEmpty());
}

TEST_F(EngineTest, DeactivationStopsEverythingAndReactivationAsksForGifts) {
    setActive(false);
    // Three seconds would bring about three ticks if the game were still running.
    play(3000);
    EXPECT_TRUE(isPaused);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(SoundManager::getInstance().getVolumeGen(), 0);

    // The web is held before the return, so that the wait notice stays up until the test has seen
    // it.
    web->hold();
    setActive(true);
    waitForPopUp("PopupWaitForServer");
    web->release();
    waitUntilGone("PopupWaitForServer");
    EXPECT_THAT(server.methodsCalled, Contains("GetGifts").Times(1));
    EXPECT_FALSE(isPaused);
    EXPECT_GT(ticks, 0);
    EXPECT_EQ(SoundManager::getInstance().getVolumeGen(), 100);
}

TEST_F(EngineTest, ARefreshWaitsForTheLastPopUpAndANewDayUpdatesTheProfile) {
    // The alert is open before the player leaves, so on the return it stands in the way of the
    // refresh, which is put off rather than dropped.
    engine().popups().openAlertChoice("?");
    leaveFor(1000);
    EXPECT_THAT(server.methodsCalled, testing::Not(Contains("GetGifts")));
    tapOn("btnNo");
    waitUntilGone("AlertPopUpStandard");
    play(500);
    EXPECT_THAT(server.methodsCalled, Contains("GetGifts").Times(1));
    EXPECT_FALSE(profile().mustAskGifts());

    const int coins = profile().coins();
    // Exactly 24 hours, so the date changes whatever the time of day at which the test starts.
    leaveFor(DAY);
    closePopUps();
    waitUntilGone("PopupWaitForServer");
    EXPECT_THAT(server.methodsCalled, Contains("Update").Times(1));
    EXPECT_GT(profile().coins(), coins);
    EXPECT_FALSE(profile().mustUpdateProfile());
}

// The files of an answer hold together, or nothing of the answer is kept. The player is told once, by name, and
// plays on with the game's own files: the same files would come again with every "Update" of that day.
TEST_F(EngineTest, AnUpdateWhoseFilesAreRefusedIsToldOnceAndTheGamePlaysOn) {
    allowUncaughtErrors();
    // Kept to show that neither refusal replaces any of the text the game already holds.
    const std::string items = VlemLoader::getText("items.xml");
    using support::LocalServer;
    int updates = 0;
    // Stands between the game and the test's server: each request is still answered by
    // server.handle(), but the answers to "Update" are spoilt on the way back. The server's
    // address is cut from the front of the URL, which leaves handle() the rest.
    web->route(LocalServer::GATEWAY, [this, &updates](HttpRequest request) {
        const bool isUpdate = request.body && request.body->find("Update") != std::string::npos;
        request.url.erase(0, std::string_view(LocalServer::ADDRESS).size());
        HttpResponse response = server.handle(request);
        // Of the same length, so that the encoded texts keep their sizes.
        if (isUpdate && ++updates) response.body = replaceAll(response.body, "item_semence_0", "item_semence_X");
        return response;
    });
    const auto alerts = [this] { return std::ranges::count(analytics(), "trackEvent::Game::Error::NETWORK_ERROR"); };
    leaveFor(DAY);
    // The mission ended meanwhile; the refresh waits for the last popup.
    closePopUpsBefore("MissionListPopUp");
    closePopUp();
    waitForPopUp("AlertNoChoicePopUp");
    const std::string message = textOf("AlertNoChoicePopUp/txt");
    EXPECT_THAT(message, testing::HasSubstr("tu continues avec ce que tu as"));
    EXPECT_THAT(message, testing::HasSubstr("items.xml"));
    // The server did answer, so the message for a server that cannot be reached would be wrong
    // here.
    EXPECT_THAT(message, testing::Not(testing::HasSubstr("Impossible de joindre")));
    shoot("update-refused");
    EXPECT_EQ(VlemLoader::getText("items.xml"), items);
    closePopUp();
    waitUntilGone("PopupWaitForServer");

    // Dialog after dialog, the day's "Update" is not asked for again, and the missions still start.
    for (int round = 0; round < 3; ++round) {
        // With no mission running, the mission list comes back after it is closed. Each round
        // therefore closes a last pop-up once more, which is the moment when a refresh that is
        // still due would go out.
        closePopUpsBefore("MissionListPopUp");
        closePopUp();
        play(1000);
    }
    startMission(profile().gameMgr().getMissionMgr().getAvailableMissions().at(0)->getId());
    closePopUps();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(alerts(), 1);
    EXPECT_TRUE(profile().gameMgr().getMissionMgr().hasActiveMission());

    // The next day tries again, once, when the lost mission has been shown.
    leaveFor(DAY);
    closePopUpsBefore("MissionDetailsPopUp");
    closePopUp();
    waitForPopUp("AlertNoChoicePopUp");
    EXPECT_EQ(updates, 2);
    closePopUp();
    // Time enough for a repeated request to show up in the count.
    play(2000);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(VlemLoader::getText("items.xml"), items);
}

TEST_F(EngineTest, APopUpThatWaitsBehindARefreshStillShows) {
    for (const bool isUp : {true, false}) {
        SCOPED_TRACE(isUp ? "answered" : "failed");
        server.isUp = isUp;
        // Held before the absence, so the level-up arrives while the refresh is still open and has
        // to queue behind the wait notice.
        web->hold();
        leaveFor(1000);
        GUIDispatcher::getInstance().dispatchEvent(GUIGameEvent(GUIGameEvent::UPDATE_LVL_PLAYER));
        EXPECT_THAT(popUps(), ElementsAre("PopupWaitForServer"));
        web->release();
        // A failure puts an alert in front of the queue. Closing it must let the level-up through,
        // just as an answer does.
        if (!isUp) {
            waitForPopUp("AlertNoChoicePopUp");
            closePopUp();
        }
        play(2000);
        // An assertion, because the closePopUp() below would otherwise close some other pop-up and
        // carry the mistake into the next round.
        ASSERT_THAT(popUps(), ElementsAre("LevelUpPopUp"));
        closePopUp();
    }
}

TEST_F(EngineTest, TheRefreshsAnswerSweepsAwayWhatIsShownUnlessAnAlertTellsOfAFailure) {
    web->hold();
    leaveFor(1000);
    // Opened once the refresh is already under way, so it does not hold the refresh back as an
    // earlier alert would; it lies over the wait notice and goes with it.
    engine().popups().openAlertChoice("?");
    EXPECT_THAT(popUps(), ElementsAre("PopupWaitForServer", "AlertPopUpStandard"));
    web->release();
    play(500);
    EXPECT_THAT(popUps(), IsEmpty());
    EXPECT_FALSE(isPaused);

    // The call ahead of the refresh fails: the alert stays, and closing it puts the game back in step.
    web->hold();
    web->failNext();
    // Queued before the refresh, so failNext() strikes this call and not the refresh itself.
    RemoteClient::getInstance().call("GetGifts");
    leaveFor(1000);
    // The web is still held, so the refresh has not reached the server yet and is counted after
    // this.
    server.methodsCalled.clear();
    web->release();
    play(500);
    EXPECT_THAT(popUps(), ElementsAre("AlertNoChoicePopUp"));
    closePopUp();
    waitUntilGone("PopupWaitForServer");
    EXPECT_THAT(popUps(), IsEmpty());
    EXPECT_THAT(server.methodsCalled, Contains("GetGifts").Times(2)) << "the refresh, then the recovery";
}

TEST_F(EngineTest, ALostContextIsRestoredBehindOneNotice) {
    // The middle of the farm, where nothing moves.
    const auto farm = [this] { return screenshot().cropped({400, 350, 200, 100}); };
    const Bitmap before = farm();
    loseContext();
    waitFor("RestoreContextLoader");
    shoot("restoring");
    // A second loss in the middle of the restoration must not stack a second notice on the first.
    loseContext();
    EXPECT_THAT(popUps(), ElementsAre("RestoreContextLoader"));
    waitUntilGone("RestoreContextLoader");
    play(1000);
    EXPECT_THAT(popUps(), IsEmpty());
    EXPECT_FALSE(isPaused);
    // Compared pixel for pixel with the picture taken before the loss, so a texture that came back
    // wrong in this area would show.
    EXPECT_TRUE(farm() == before);
}

// Where the game takes up again after the textures' return, or after the notice's reactivation, throws.
TEST_F(EngineTest, ARestoreWhoseEndThrowsLeavesNeitherTheNoticeNorThePause) {
    allowUncaughtErrors();
    for (const std::string_view step : {VlemTextureEvent::RESTORED, VostraneGameEngineEvent::APP_REACTIVATED}) {
        SCOPED_TRACE(step);
        // Lives for one round only, so the second round fails at the reactivation alone and not at
        // the textures' return as well.
        const support::FailingWork failing{std::string(step)};
        loseContext();
        // The notice has to be seen first: without this, waiting for it to go could succeed before
        // it had ever appeared.
        waitFor("RestoreContextLoader");
        waitUntilGone("RestoreContextLoader");
        play(1000);
        EXPECT_THAT(popUps(), IsEmpty());
        EXPECT_FALSE(isPaused);
    }
}

// Whatever hears of the application's return throws: the display, the texture manager, the life cycle.
TEST_F(EngineTest, AReturnWhoseListenersAllThrowLeavesTheGameRunning) {
    allowUncaughtErrors();
    setActive(false);
    play(1000);
    EXPECT_TRUE(isPaused);
    {
        // The block limits the failure to the activation event itself; the three seconds played
        // afterwards run without it.
        const support::FailingWork failing{std::string(EventLoop::ACTIVATE)};
        setActive(true);
    }
    play(3000);
    EXPECT_FALSE(isPaused);
    EXPECT_TRUE(Display::getInstance().isStarted());
    EXPECT_THAT(popUps(), IsEmpty());
}

TEST_F(EngineTest, AFailedCallRaisesAnAlertAndALongQueueTheBusyNotice) {
    server.isUp = false;
    leaveFor(1000);
    // The refresh's wait notice leaves with its call.
    EXPECT_THAT(popUps(), ElementsAre("AlertNoChoicePopUp"));
    EXPECT_EQ(textOf("AlertNoChoicePopUp/txt"), ExtendedLocale::text("IDS_NETWORK_ERROR"));
    EXPECT_THAT(analytics(), Contains("trackEvent::Game::Error::NETWORK_ERROR"));
    closePopUp();
    EXPECT_THAT(popUps(), IsEmpty());
    EXPECT_TRUE(engine().map().isMenuInGameAllowed());

    // A call that the server refuses is told in the server's words: it was reached.
    server.isUp = true;
    RemoteClient::getInstance().call("NoSuchMethod");
    waitForPopUp("AlertNoChoicePopUp");
    EXPECT_EQ(textOf("AlertNoChoicePopUp/txt"), "unknown method \"NoSuchMethod\"");
    closePopUp();
    server.refusals.clear();

    // Nothing is answered while the web is held, so the calls pile up until they pass the limit.
    const auto flood = [this] {
        web->hold();
        for (std::size_t call = 0; call < RemoteClient::MAX_CALL_STACK_LENGTH + 3; ++call)
            RemoteClient::getInstance().call("GetGifts");
    };
    flood();
    waitForPopUp("SaturatedNetworkAlert");
    // The flood goes past the limit by more than one call, yet the notice must not be repeated for
    // each of them.
    EXPECT_EQ(std::ranges::count(popUps(), "SaturatedNetworkAlert"), 1);
    web->release();
    waitUntilGone("SaturatedNetworkAlert");

    engine().debugTools().setAutoPilot(true);
    // The same flood as before, but under the automatic pilot it must not put up a notice that
    // nobody would close.
    flood();
    EXPECT_THAT(popUps(), IsEmpty());
}

TEST_F(EngineTest, TheDebugToolsJumpInTimeAndNoticeANewVersion) {
    const auto deadline = [] { return profile().gameMgr().getMissionMgr().getMaxTime(); };
    const ServerTime before = deadline();
    // The two jumps do not cancel out: the deadline ends 5 below where it began, whereas two equal
    // and opposite shifts would leave it at its old value.
    engine().debugTools().jumpTime(-5);
    engine().debugTools().jumpTime(5);
    settle();
    EXPECT_EQ(deadline(), before - 5);

    engine().debugTools().startVersionCheck();
    // The first stretch passes with the version unchanged and must stay silent. Only the change
    // made after it may raise the alert.
    advance(25'000);
    EXPECT_THAT(popUps(), IsEmpty());
    Config::set("versionXml", "2");
    advance(25'000);
    EXPECT_THAT(popUps(), ElementsAre("AlertNoChoicePopUp"));
}

using SocialActionsTest = support::Robot;

TEST_F(SocialActionsTest, PostsAndInvitationsGoThroughTheNetworksDialogs) {
    device = Device::Android;
    startFarming();
    engine().social().publishLevelUp();
    // The sound belongs to the opening of the dialog, since nothing has been confirmed yet.
    EXPECT_TRUE(SoundManager::getInstance().isPlaying("_Share"));
    tapSocial("btnConfirm");
    EXPECT_EQ(findSingleton<LocalNetwork>()->posts().size(), 1U);
    EXPECT_THAT(analytics(), Contains("trackEvent::Social::Publish::levelup"));

    engine().social().inviteFriend("1008");
    tapSocial("btnCancel");
    EXPECT_THAT(popUps(), IsEmpty());
    engine().social().inviteFriends();
    // Two friends are ticked before the confirmation, which is why the tracked event ends in
    // "multiple".
    for (const char* node : {"user_1008", "user_1009", "btnConfirm"}) tapSocial(node);
    EXPECT_EQ(textOf("AlertNoChoicePopUp/txt"), ExtendedLocale::text("IDS_CONFIRM_SENT_INVIT"));
    EXPECT_THAT(analytics(), Contains("trackEvent::Social::Invit::multiple"));
}

}  // namespace
}  // namespace vostrane
