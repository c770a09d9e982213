// The mission list and the mission details, from the first mission of a new player to every way in which a run ends.
#include <algorithm>
#include <iterator>

#include "ostrel/gui/VlemButton.h"
#include "ostrel/system/GUIDispatcher.h"
#include "platform/core/Text.h"
#include "support/Robot.h"
#include "vostrane/map/CellDalle.h"
#include "vostrane/map/DalleDecor.h"
#include "vostrane/model/GUIGameEvent.h"
#include "vostrane/model/GameTexts.h"
#include "vostrane/player/MyProfile.h"
#include "vostrane/shell/EnginePopups.h"
#include "vostrane/shell/EngineStage.h"
#include "vostrane/shell/VostraneGameEngine.h"

namespace vostrane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using Texts = std::vector<std::string>;

constexpr Milliseconds SECOND = 1000;

class MissionsTest : public support::Robot {
protected:
    // Static, like the profile it reads, so that lambdas without a capture can call it, as the
    // plot lookup in the tip test does.
    static GameMgr& game() { return profile().gameMgr(); }
    static MissionsMgr& missions() { return game().getMissionMgr(); }

    /// Starts the first mission on offer to a player who is past the tutorial.
    MissionDatas startAs(const char* player) {
        // The id goes into the launch parameters before the start. The mission is returned by
        // value, so a test can still read its id and price once the run is over and there is no
        // current mission.
        launchParameters["DEV_FB_ID"] = player;
        startFarming();
        return *missions().getCurrentMission();
    }

    // The suffix is the state that the label at this path is in, such as "_Loading", "_Win" or
    // "_on".
    std::string stateOf(std::string_view path) { return get<GUILabelContainer>(path)->suffix(); }

    // The popup is tested first, so the state is not looked up while the popup is absent or still
    // opening.
    void waitForState(std::string_view suffix) {
        waitUntil([&] { return isOnTop("MissionDetailsPopUp") && stateOf("missionStates") == suffix; }, suffix);
    }

    // The last popup of the list is the top one. Its name alone does not suffice: the "_inter"
    // part must be visible too, which is the state after the opening. The test for an empty list
    // has to precede back().
    bool isOnTop(const std::string& popup) {
        return !popUps().empty() && popUps().back() == popup && sees(popup + "_inter");
    }

    // Counts the stars under a row whose state is exactly "_on", so the result lies between 0 and
    // 3.
    int litStars(const std::string& row) {
        int lit = 0;
        for (const char* star : {"/mcStar0", "/mcStar1", "/mcStar2"}) lit += stateOf(row + star) == "_on" ? 1 : 0;
        return lit;
    }

    // Needs a mission under way, as it waits for the details to reach "_Current".
    void openCurrentMission() {
        tapOn("mcMission/btnMore");
        waitForState("_Current");
    }

    // Skips one second past the limit, so that the time is over and not merely reached. With a
    // limit of 900 and a day time of 880, both in seconds, it skips 21 * 1000 milliseconds.
    void runOutOfTime() { skip((missions().getMaxTime() - profile().getDayTimeSec() + 1) * SECOND); }

    // Waits for the tip, compares its text and picture, then closes it, so that the next tip can
    // be awaited under the same popup name.
    void readLesson(const std::string& key, const std::string& picture) {
        waitForPopUp("TutoPopUp");
        EXPECT_EQ(textOf("TutoPopUp/txt"), localise(key, 0));
        EXPECT_TRUE(sees("TutoPopUp/mcItem/" + picture)) << picture;
        shoot("tutorial-" + picture);
        closePopUp();
    }

    // Takes plot (2, 2) through its steps. A plot at rest first brings a "touch" tip and needs an
    // order; one already in progress brings the "active" tip alone. Growth is not ordered, so no
    // "touch" tip is awaited for it. Each step is then skipped through, four seconds at a time,
    // until the plot moves on or the mission ends, which keeps the last step from looping for
    // ever.
    void followTutorial() {
        for (int step = 0; step <= StepsMgr::STEP_TRANSPORT; ++step) {
            if (!field(2, 2).inProgress() && step != StepsMgr::STEP_GROWTH) {
                readLesson(fmt::format("IDS_TUTO_STEP_{}", step), fmt::format("Tuto_touch{}", step));
                orderStep(2, 2);
            }
            readLesson(fmt::format("IDS_TUTO_STEP{}_ACTIVE", step), fmt::format("Tuto_step{}", step));
            while (field(2, 2).step() == step && missions().hasActiveMission()) skip(4 * SECOND);
        }
    }

    /// Their names, in order.
    static Texts earnedTrophies() {
        Texts names;
        for (const AchievementDatas& trophy : profile().achievements().getListAchievementDatas()) {
            if (profile().records().hasSuccess(trophy.id())) names.push_back(trophy.name());
        }
        // Sorted because the test of the return to a closed game passes these lists to
        // set_difference, which needs both ranges in ascending order.
        std::ranges::sort(names);
        return names;
    }

    // Skips at most 100 times 4 seconds, 400 seconds of play, and returns without a failure if the
    // mission is still active; the caller's next check has to notice that.
    void waitForTheFactory() {
        for (int count = 0; count < 100 && missions().hasActiveMission(); ++count) skip(4 * SECOND);
    }
};

// On a phone, whose social network the popups share to.
TEST_F(MissionsTest, ANewPlayerIsWelcomedTaughtAndWinsTheFirstMission) {
    device = Device::Android;
    startGame();
    waitForPopUp("WelcomePopUp");
    shoot("welcome");
    EXPECT_FALSE(sees("txtApple"));
    EXPECT_THAT(analytics(), Contains("trackPage::Welcome"));
    EXPECT_THAT(analytics(), Contains(StartsWith("trackEvent::Game::Register::FacebookGraphUser.GENDER_")));
    closePopUp();
    waitForPopUp("GainWelcomePopUp");
    EXPECT_EQ(textOf("totalTxt"), "300");
    shoot("welcome-gain");

    goToMissionList();
    EXPECT_EQ(textOf("mcMission0/txtTitle"), "Premiers pas");
    EXPECT_EQ(textOf("mcMission0/txtGoalSugar"), "2 t");
    EXPECT_EQ(textOf("mcMission0/txtTickets"), "3");
    EXPECT_TRUE(sees("mcMission0/state_new") && !sees("mcMission0/state_won"));
    shoot("mission-list");

    // The close button leaves the list in place; declining takes it away, and a new one follows.
    chooseMission("mission_1");
    closePopUp();
    EXPECT_THAT(popUps(), ElementsAre("MissionListPopUp"));
    chooseMission("mission_1");
    tapOn("btnNo");
    EXPECT_THAT(popUps(), IsEmpty());

    chooseMission("mission_0");
    EXPECT_THAT(textOf("txtSummary"), HasSubstr("attend 2\u00A0t"));
    EXPECT_EQ(textOf("txtTime"), "0h 15m 0s ");
    shoot("mission-start");
    tapOn("btnYes");
    EXPECT_THAT(popUps(), IsEmpty());
    followTutorial();
    EXPECT_THAT(analytics(), Contains(StartsWith("trackEvent::Game::Tuto::")));
    // Forgets the calls made so far, so that the count of DisplaySuccess further down covers only
    // the trophies of this win.
    server.methodsCalled.clear();

    const int coins = profile().coins();
    // With the answers held back, the result stays in "_Loading" long enough to be looked at, and
    // the purse can be shown not to move before the server has answered.
    web->hold();
    waitForTheFactory();
    waitForState("_Loading");
    shoot("mission-checking");
    EXPECT_EQ(profile().coins(), coins);
    web->release();
    waitForState("_Win");
    shoot("mission-won");
    EXPECT_EQ(litStars("missionStates"), 3);
    EXPECT_EQ(stateOf("mcMessages"), "_perfect");
    EXPECT_EQ(textOf("missionStates/txtCoins"), "150");
    EXPECT_EQ(textOf("missionStates/txtTickets"), "3");
    EXPECT_EQ(profile().ticket(), 3);
    // The mission brings 150; the trophies bring 50 and 80, so the purse grows by 280 in all.
    EXPECT_EQ(profile().coins(), coins + 150 + 50 + 80) << "the mission and two trophies";

    tapOn("btnAbout");
    EXPECT_THAT(openedPages, ElementsAre(HasSubstr("Betterave")));
    tapOn("missionStates/btnPublish");
    tapSocial("btnConfirm");
    EXPECT_THAT(analytics(), Contains("trackEvent::Social::Publish::mission"));

    // Held again, this time to catch the popup while it saves the acceptance: the box shows its
    // saving text and the popup takes no touch until the answer is released.
    web->hold();
    tapOn("btnRules");
    play(650);
    EXPECT_EQ(textOf("btnRules"), "Enregistrement..");
    EXPECT_FALSE(get<GUILabelContainer>("missionStates")->label()->touchable());
    shoot("mission-won-saving");
    web->release();
    const auto& state = *get<GUILabelContainer>("missionStates")->label();
    waitUntil([&] { return state.touchable(); }, "the acceptance to be saved");
    EXPECT_TRUE(profile().hasAcceptedRules());
    EXPECT_EQ(textOf("btnRules"), localise("IDS_MISSIONWIN_CHECKBOX_TXT"));
    EXPECT_EQ(get<VlemButton>("btnRules")->suffix(), VlemButton::LABEL_SELECTED) << "the box keeps its tick";
    // A further second shows that the box stays in place after the save and does not vanish a
    // moment later.
    play(SECOND);
    EXPECT_TRUE(sees("btnRules"));
    shoot("mission-won-rules-accepted");
    tapOn("btnYes");

    waitForPopUp("SuccessPopUp");
    EXPECT_EQ(textOf("TrophyTemplate"), "Première récolte");
    EXPECT_EQ(textOf("txtGains"), "50");
    EXPECT_THAT(analytics(), Contains("trackEvent::Game::Achievements::Première récolte"));
    EXPECT_THAT(server.methodsCalled, Contains("DisplaySuccess").Times(2));
    shoot("success");
    tapOn("btnPublish");
    tapSocial("btnConfirm");
    EXPECT_THAT(analytics(), Contains("trackEvent::Social::Publish::Première récolte"));
    // Sharing the first trophy makes way for the second, which uses the same popup; only the name
    // in it tells them apart.
    play(SECOND);
    EXPECT_EQ(textOf("TrophyTemplate"), "Sans faute");
    closePopUp();

    waitForPopUp("LevelUpPopUp");
    EXPECT_EQ(textOf("totalTxt"), std::to_string(game().level()));
    shoot("level-up");
    tapOn("btnPublish");
    tapSocial("btnConfirm");
    EXPECT_THAT(analytics(), Contains("trackEvent::Social::Publish::levelup"));
    waitForPopUp("MissionListPopUp");

    // Noted before the restart, to prove that coming back neither pays the win again nor loses it.
    const int kept = profile().coins();
    restartGame();
    waitForPopUp("MissionListPopUp");
    EXPECT_EQ(profile().coins(), kept);
    EXPECT_EQ(missions().getMissionRankById("mission_0"), 3);
}

// Data that open no mission to a new player never bring an empty list back and back: either they are refused at the
// start, by name, or the town stays free and the list is not offered.
TEST_F(MissionsTest, NoMissionOpenAtTheStartNeverBringsBackAnEmptyList) {
    launch();
    // Puts a handler in front of the test server, which alters the data on their way to the game.
    // The server still makes the answer itself, from a URL cut down to the part behind its
    // address.
    web->route(support::LocalServer::GATEWAY, [this](HttpRequest request) {
        request.url.erase(0, std::string_view(support::LocalServer::ADDRESS).size());
        HttpResponse response = server.handle(request);
        // Of the same length, and still in ascending order.
        response.body = replaceAll(response.body, "<require><xp>0</xp>", "<require><xp>1</xp>");
        return response;
    });
    // Either outcome ends the wait. The root is tested first, so that neither the stage nor the
    // popup is asked for before there is a display.
    waitUntil([this] { return display().root() && (engine().stage().isInGame() || sees("AlertNoChoicePopUp")); },
              "the town or the start error");
    if (!engine().stage().isInGame()) {
        EXPECT_THAT(textOf("AlertNoChoicePopUp/txt"), HasSubstr("missions.xml"));
        return;
    }
    closePopUps();
    // Checks after each second instead of once after five, since a list that opened and closed
    // again could be missed by a single look at the end.
    for (int second = 0; second < 5; ++second) {
        play(1000);
        EXPECT_THAT(popUps(), IsEmpty());
    }
    // Opening the shop shows that the town does answer to taps.
    tapBuilding("dalleDecorAgrishop");
    waitForPopUp("PopUpShop");
    shoot("no-mission-open");
}

TEST_F(MissionsTest, TheMissionUnderWayShowsItsProgressAndCanBeGivenUpForItsPrice) {
    const MissionDatas mission = startAs("1005");
    const std::string price = std::to_string(mission.getGainsCoins());
    const int coins = profile().coins();
    // Puts 42.5% of the goal in stock, which the popup shows as 43%, so the rounding of the figure
    // is covered as well.
    game().getGame().getStock().add("sucre", *mission.getGoals().sugar * 0.425);

    // One coin less than the price is the largest purse that must leave the give-up button
    // disabled.
    profile().setCoins(mission.getGainsCoins() - 1);
    openCurrentMission();
    EXPECT_FALSE(get<VlemButton>("btnAbandon")->isEnabled());
    EXPECT_EQ(textOf("txtPrice"), price);
    shoot("mission-current-short-of-coins");
    tapOn("btnYes");
    waitUntilGone("MissionDetailsPopUp");

    // The purse is restored while the details are closed, and they are then opened anew to show
    // the state of a player who can pay.
    profile().setCoins(coins);
    openCurrentMission();
    EXPECT_EQ(textOf("txtProgressSugar"), "43%");
    EXPECT_EQ(textOf("txtProgressE85"), "100%") << "it has no goal";
    // A full bar lies 5 to the right of the empty one's place, and a shorter one further to the
    // left. The bar without a goal is full, so the sugar bar must lie left of it.
    EXPECT_EQ(find("mcBarE85")->x(), find("mcEmptyE85")->x() + 5);
    EXPECT_LT(find("mcBarSugar")->x(), find("mcBarE85")->x());
    const std::string time = textOf("txtTime");
    // A little more than a second, so that the displayed seconds must change at least once.
    play(SECOND + 100);
    EXPECT_NE(textOf("txtTime"), time);
    shoot("mission-current");

    tapOn("btnAbandon");
    waitForPopUp("AlertPopUpStandard");
    EXPECT_THAT(textOf("AlertPopUpStandard/txt"), HasSubstr(price));
    shoot("mission-give-up");
    tapOn("AlertPopUpStandard/btnNo");
    waitUntilGone("AlertPopUpStandard");
    EXPECT_TRUE(missions().hasActiveMission());

    // Read while the mission still runs, to be compared below with the end that the history
    // records.
    const ServerTime limit = missions().getMaxTime();
    tapOn("btnAbandon");
    tapOn("AlertPopUpStandard/btnYes");
    waitForState("_Lose");
    EXPECT_EQ(profile().coins(), coins - mission.getGainsCoins());
    // The server ends a run that is given up at once, not at its limit, and the mission's history takes its end.
    EXPECT_LT(missions().findDoneMission(mission.getId())->end(), limit);
    shoot("mission-lost");
    tapOn("btnYes");

    waitForPopUp("MissionListPopUp");
    EXPECT_EQ(missions().getMissionRankById(mission.getId()), 0);
    shoot("mission-list-after-a-loss");
}

TEST_F(MissionsTest, TheCountdownStopsAtZeroAndTheLossIsCheckedUntilTheServerHasAnswered) {
    startAs("1005");
    const int coins = profile().coins();
    openCurrentMission();
    // The details stay open while the time runs out, and two more seconds go by, so a countdown
    // that went below zero would show here.
    runOutOfTime();
    play(2 * SECOND);
    EXPECT_EQ(textOf("txtTime"), durationText(0));

    // The check of the result fails first: the alert comes, with the details still in "_Loading"
    // beneath it. The server is up again before the alert is closed, and the answers are held
    // before the next wait, so that the check can be seen under way.
    server.isUp = false;
    tapOn("btnYes");
    waitForPopUp("AlertNoChoicePopUp");
    EXPECT_EQ(stateOf("missionStates"), "_Loading");
    server.isUp = true;
    closePopUp();
    web->hold();
    waitForState("_Loading");

    // The answer counts although its popup has been closed.
    closePopUp();
    // Closing the popup must not drop the check: the flag stays set until the answer is released
    // and has been handled.
    EXPECT_TRUE(game().getValidatingMission());
    web->release();
    settle();
    EXPECT_FALSE(game().getValidatingMission());
    waitForPopUp("MissionListPopUp");
    // Running out of time costs nothing, unlike giving up, which takes the price of the mission.
    EXPECT_EQ(profile().coins(), coins);
}

TEST_F(MissionsTest, AMissionThatEndsWhileTheGameIsClosedIsShownOnceOnReturn) {
    startGame();
    startMission("mission_1");
    // An hour passes with the game closed, longer than the run lasts, so its end is first seen on
    // return.
    restartGame(3600 * SECOND);
    waitForState("_Lose");
    tapOn("btnYes");

    startMission("mission_0");
    growBeets(2, 2);
    ASSERT_TRUE(missions().hasActiveMission()) << "the factory is still at work";
    closePopUps();
    const int coins = profile().coins();
    // Taken before the closure, so that the difference further down holds just the trophies earned
    // during it.
    const Texts before = earnedTrophies();
    restartGame(3600 * SECOND);
    waitForPopUp("SuccessPopUp");
    EXPECT_THAT(profile().achievements().getOfflineSuccess(), IsEmpty()) << "shown, and so seen, as the server has it";
    Texts shown;
    // Closes popups from the top until the named one is there, and leaves that one open. The comma
    // in the condition makes each turn wait for a fully shown popup before its name is compared.
    // If two trophies lie before "MissionDetailsPopUp", both names are noted in order and the loop
    // stops at the third popup.
    const auto closeUntil = [&](std::string_view name) {
        while (waitUntil([this] { return !popUps().empty() && sees(popUps().back() + "_inter"); }, name),
               popUps().back() != name) {
            if (popUps().back() == "SuccessPopUp") shown.push_back(textOf("TrophyTemplate"));
            closePopUp();
        }
    };
    closeUntil("MissionDetailsPopUp");
    waitForState("_Win");
    EXPECT_EQ(litStars("missionStates"), 3);
    EXPECT_EQ(profile().coins(), coins + 150 + 50 + 80);
    tapOn("btnYes");
    closeUntil("MissionListPopUp");
    // Each trophy earned while the game was closed shows once.
    Texts earned;
    // Keeps the names that are in the new list but not in the old. The comparison below ignores
    // order but not repeats, so a trophy shown twice fails it.
    std::ranges::set_difference(earnedTrophies(), before, std::back_inserter(earned));
    EXPECT_THAT(earned, testing::Not(IsEmpty()));
    EXPECT_THAT(shown, testing::UnorderedElementsAreArray(earned));

    restartGame();
    waitForPopUp("MissionListPopUp");
    EXPECT_EQ(profile().coins(), coins + 150 + 50 + 80);
}

// "Main verte" counts the beets delivered: the truck that brings the hundredth tonne arrives while the game is closed.
TEST_F(MissionsTest, ATrophyThatADeliveryEarnsWhileTheGameIsClosedIsShownOnReturn) {
    startAs("1005");
    growBeets(2, 2);
    // Goes on through the plot's steps until it is ready for transport and not deprecated; a
    // deprecated one goes round again.
    while (field(2, 3).step() != StepsMgr::STEP_TRANSPORT || field(2, 3).deprecated()) {
        orderStep(2, 3);
        finishStep(2, 3);
    }
    const double beets = profile().records().getProduct(ProfileRecords::PRODUCT_BETTERAVES);
    // The start and the end of the delivery must lie on different sides of the hundredth tonne, or
    // the trophy would prove nothing about the time the game was closed.
    ASSERT_LT(beets, 100);
    orderStep(2, 3, "choiceSucre");
    closePopUps();
    ASSERT_FALSE(profile().records().hasSuccess("betterave1"));

    restartGame(3600 * SECOND);
    Texts shown;
    // Waits for a fully shown popup before each comparison, then closes all that come ahead of the
    // mission's details and notes the trophies among them.
    while (waitUntil([this] { return !popUps().empty() && sees(popUps().back() + "_inter"); }, "the mission's end"),
           popUps().back() != "MissionDetailsPopUp") {
        if (popUps().back() == "SuccessPopUp") {
            shown.push_back(textOf("TrophyTemplate"));
            shoot("trophy-of-a-delivery-while-closed");
        }
        closePopUp();
    }
    EXPECT_EQ(profile().records().getProduct(ProfileRecords::PRODUCT_BETTERAVES), 100);
    EXPECT_THAT(shown, ElementsAre(HasSubstr("Main verte")));
}

TEST_F(MissionsTest, TheListShowsTheBestWinsHidesSpareLinesAndIgnoresTheCloseRequest) {
    launchParameters["DEV_FB_ID"] = "1004";
    startGame();
    goToMissionList();
    // Removes the full list, so that the one opened next, with just two missions, is the only one
    // there.
    engine().popups().getPopupMgr().removeAll();

    const auto offered = missions().getAvailableMissions();
    profile().host().openMissionList({offered.front(), offered.back()});
    waitForPopUp("MissionListPopUp");
    EXPECT_EQ(litStars("mcMission1/state_won"), 2);
    EXPECT_FALSE(sees("mcMission1/state_new"));
    EXPECT_FALSE(sees("mcMission2"));
    shoot("mission-list-short");

    tapOn("mcMission1/btnAccept");
    waitForState("_Start");
    // The request closes the details on top but must leave the list beneath them.
    GUIDispatcher::getInstance().dispatchEvent(GUIGameEvent(GUIGameEvent::CLOSE_DIALOG));
    play(SECOND);
    EXPECT_THAT(popUps(), ElementsAre("MissionListPopUp"));
}

// The player ploughs on and taps a plot as fast as a person does, which lies where the tip's "Compris !" comes.
TEST_F(MissionsTest, ATipThatOpensBetweenTwoTapsTakesNeitherAndOneTapClosesIt) {
    startGame();
    closePopUps();
    startMission("mission_0");
    waitForPopUp("TutoPopUp");
    // Takes the button's place from a first tip, since the map must be moved before the tip under
    // test exists.
    const Point button = centerOf(*find("TutoPopUp/btnClose"));
    closePopUp();
    orderStep(2, 2);
    readLesson("IDS_TUTO_STEP0_ACTIVE", "Tuto_step0");

    // Worked out anew at each call, because dragging the map moves the plot on the screen.
    const auto plot = [] {
        return std::dynamic_pointer_cast<CellDalle>(game().getField().getCellFieldAtIJ(3, 3))
            ->decor()
            ->localToGlobal({});
    };
    // Moves the map so that the plot comes to lie where the button of the next tip will be.
    drag(plot(), button, 10);
    constexpr int FRAMES_DOWN = 2;
    // Down for two frames and up for two. The place is read once, so press and release hit the
    // same point.
    const auto tapThePlot = [&] {
        const Point at = plot();
        press(at);
        stepFrames(FRAMES_DOWN);
        release(at);
        stepFrames(FRAMES_DOWN);
    };
    // Taps until some popup comes, with a quarter of a second between taps; the limit of 1000
    // turns makes a missing tip fail instead of hang.
    for (int count = 0; popUps().empty(); ++count) {
        ASSERT_LT(count, 1000) << "no tip came";
        tapThePlot();
        advance(SECOND / 4);
    }
    // Keeping the pointer lets the last check ask the tip itself whether it has left the stage.
    const PopUpPtr tip = engine().popups().getPopupMgr().currentPopUps().back();
    ASSERT_EQ(tip->getAssetId(), "TutoPopUp");

    // Through its opening, and the first taps once its button shows: a person cannot yet have read it.
    const auto isShown = [&] { return tip->touchable() && tip->suffix() == Module::LABEL_INTER; };
    // Taps go on through the opening, but count only once the tip is shown and touchable. The loop
    // ends after two such taps, or after 100 in all, which the check of the count then reports.
    int tapsOnTheShownTip = 0;
    for (int count = 0; count < 100 && tapsOnTheShownTip < 2; ++count) {
        if (isShown()) {
            ++tapsOnTheShownTip;
            // If the plot were not under the button, the taps would miss it and the test would
            // pass for the wrong reason.
            ASSERT_TRUE(find("TutoPopUp/btnClose")->boundsIn(stage()).contains(plot()));
        }
        tapThePlot();
    }
    EXPECT_EQ(tapsOnTheShownTip, 2);
    EXPECT_TRUE(isShown()) << "a tap meant for the plot closed the tip";
    shoot("tutorial-tip-between-taps");

    // After this pause the tip must accept a tap, and a single one has to close it.
    play(SECOND);
    tapOn("TutoPopUp/btnClose");
    play(SECOND);
    EXPECT_FALSE(tip->stage()) << "one tap of its button left the tip open";
}

}  // namespace
}  // namespace vostrane
