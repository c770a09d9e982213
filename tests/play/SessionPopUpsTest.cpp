// The daily gain, the credits, and the shipped texts in the popups that show them.
#include "ostrel/gui/VlemButton.h"
#include "ostrel/loader/VlemLoader.h"
#include "ostrel/sound/SoundManager.h"
#include "ostrel/system/Config.h"
#include "support/Robot.h"
#include "vostrane/gui/missions/MissionDetailsPopUp.h"
#include "vostrane/gui/missions/MissionListPopUp.h"
#include "vostrane/gui/profile/PopUpMyProfile.h"
#include "vostrane/gui/profile/ProfileModuleAchievementsEntry.h"
#include "vostrane/gui/session/CreditsPopUp.h"
#include "vostrane/gui/session/GainDailyPopUp.h"
#include "vostrane/gui/session/SuccessPopUp.h"
#include "vostrane/gui/session/TutoPopUp.h"
#include "vostrane/meta/QuizzMgr.h"
#include "vostrane/meta/VostraneAchievements.h"
#include "vostrane/player/MyProfile.h"
#include "vostrane/shell/DebugTools.h"
#include "vostrane/shell/EnginePopups.h"
#include "vostrane/shell/Routing.h"
#include "vostrane/shell/VostraneGameEngine.h"

namespace vostrane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// One day in milliseconds, 24 × 60 × 60 × 1000, in the unit that the robot's clock and
// `restartGame` take.
constexpr Milliseconds DAY = 86'400'000;

class SessionPopUpsTest : public support::Robot {
protected:
    std::string stateOf(std::string_view path) { return get<GUILabelContainer>(path)->suffix(); }

    /// Shows the popup alone and at once.
    void showOnly(const PopUpPtr& popup) {
        // Many paths given to `find` and `textOf` name no popup, so one left standing could answer
        // for the popup under test.
        engine().popups().getPopupMgr().removeAll();
        engine().popups().getPopupMgr().addPopUp(popup, {.isCut = true, .isTop = true, .center = false});
    }

    /// Drawing throws for a text that does not fit its box.
    void expectWhole(const std::string& path, const std::string& what) {
        // An empty text would fit any box, so the check of the fit means something only once there
        // is a text to draw.
        EXPECT_THAT(textOf(path), testing::AllOf(Not(IsEmpty()), Not(HasSubstr("#")))) << what;
        // `errorOf` turns what drawing throws into a string. With EXPECT instead of ASSERT, one
        // bad text is reported under `what` and the loop goes on to the next entry.
        EXPECT_EQ(support::errorOf([this] { draw(); }), "") << what;
    }
};

// Each gain is 50 for the day plus 25 for the fan, 75 in all, so the coins are checked against the
// starting figure plus 75 and then plus 150. The tickets must outlive the first day and be gone
// after the thirty that follow.
TEST_F(SessionPopUpsTest, ANewDayBringsTheDailyGainAndANewMonthEmptiesTheTickets) {
    launchParameters["DEV_FB_ID"] = "1005";
    startGame();
    goToMissionList();
    const int coins = profile().coins();
    const std::string tickets = textOf("ticketCounter");
    // Without a ticket at the start, the zero expected further down would prove nothing.
    ASSERT_GT(profile().ticket(), 0);

    restartGame(DAY);
    waitForPopUp("GainDailyPopUp");
    EXPECT_EQ(textOf("baseTxt"), "50");
    EXPECT_EQ(textOf("fanTxt2"), "25");
    EXPECT_EQ(textOf("totalTxt"), "75");
    EXPECT_EQ(stateOf("mcTickFan2"), "_yes");
    EXPECT_TRUE(sees("mcQuizz"));
    EXPECT_EQ(profile().coins(), coins + 75);
    EXPECT_EQ(textOf("ticketCounter"), tickets);
    shoot("daily-gain");
    goToMissionList();

    // This time the game stays open, and refreshes itself when its last popup closes.
    setActive(false);
    // The clock moves while the game is inactive, so the game finds out only on waking. Thirty
    // days end in another month unless they begin on the 1st of a month of 31 days, so the clock's
    // starting date matters here.
    clock->advance(30 * DAY);
    setActive(true);
    play(500);
    // The profile is already emptied while a popup is still open; the counter on the screen is
    // compared only after the refresh.
    EXPECT_EQ(profile().ticket(), 0);
    closePopUp();
    waitForPopUp("GainDailyPopUp");
    // Thirty days away bring one gain and not thirty: 75 from the first day and 75 now.
    EXPECT_EQ(profile().coins(), coins + 150);
    EXPECT_EQ(profile().ticket(), 0);
    EXPECT_NE(textOf("ticketCounter"), tickets);

    // This player gets no fan part, so the total stays at 50 + 0.
    launchParameters["DEV_FB_ID"] = "1002";
    restartGame(DAY);
    waitForPopUp("GainDailyPopUp");
    EXPECT_EQ(textOf("fanTxt2"), "0");
    EXPECT_EQ(textOf("totalTxt"), "50");
    EXPECT_EQ(stateOf("mcTickFan2"), "_no");
}

TEST_F(SessionPopUpsTest, TheCreditsLinkToTheMakersAndTheAutopilotSkipsRewards) {
    launchParameters["DEV_FB_ID"] = "1002";
    startFarming();
    tapOn("btnCredits");
    waitForPopUp("CreditsPopUp");
    EXPECT_EQ(textOf("versionLabel"), "Version: " + Config::version());
    EXPECT_FALSE(sees("CreditsPopUp/txtApple"));
    shoot("credits");

    // Press and release are sent apart, so that the background can be read while the finger is
    // down: 0.3 at rest, 0.5 when held. The two together still count as a tap and open the first
    // page.
    EXPECT_DOUBLE_EQ(find("btnKorvel/mcBG")->alpha(), 0.3);
    const Point link = centerOf(*find("btnKorvel"));
    press(link);
    EXPECT_DOUBLE_EQ(find("btnKorvel/mcBG")->alpha(), 0.5);
    release(link);
    tapOn("btnDramwell");
    EXPECT_THAT(openedPages, ElementsAre(Config::text("korvelUrl"), Config::text("dramwellUrl")));
    tapOn("btnOk");
    waitUntilGone("CreditsPopUp");

    // The autopilot has to be on before the rewards come. Of the level gained, the trophy popup
    // and `waitingField`, only the level may leave a popup, and that one must close untouched.
    engine().debugTools().setAutoPilot(true);
    profile().gameMgr().addXp(1000);
    engine().popups().addPopUp(makePopUp<SuccessPopUp>(profile().achievements().getListAchievementDatas().front()));
    profile().achievements().waitingField();
    ASSERT_THAT(popUps(), ElementsAre("LevelUpPopUp"));
    waitUntil([] { return !engine().popups().hasAnyPopUp(); }, "the popups to close by themselves");
}

TEST_F(SessionPopUpsTest, EveryShippedMissionLessonAndTrophyFitsItsPopUp) {
    launchParameters["DEV_FB_ID"] = "1006";
    startFarming();
    Config::set("dev", true);
    // Set before the first `draw`, because the check of the fit in `expectWhole` relies on drawing
    // to complain; ShopTest does the same in its `SetUp`.
    Config::set("debugTextField", true);
    MissionsMgr& missions = profile().gameMgr().getMissionMgr();
    const auto offered = missions.getAvailableMissions();
    // The loop covers what this player is offered, so the count is compared with the catalogue
    // first. Otherwise a mission that is not offered would go unchecked without a word.
    ASSERT_EQ(offered.size(), VlemLoader::getXml("missions.xml").children("mission").size());
    for (const auto& mission : offered) {
        // In a list of one, the mission is sure to stand at place 0.
        showOnly(makePopUp<MissionListPopUp>(MissionList{mission}));
        expectWhole("mcMission0", mission->getId());
        showOnly(makePopUp<MissionDetailsPopUp>(mission));
        expectWhole("txtSummary", mission->getId());
        // The same popup built from the done mission shows another text, `txtFinal`, so this
        // player needs a done entry for every mission of the catalogue.
        showOnly(makePopUp<MissionDetailsPopUp>(missions.findDoneMission(mission->getId())));
        expectWhole("txtFinal", mission->getId());
    }

    for (const Xml& step : VlemLoader::getXml("tutorial.xml").children("step")) {
        showOnly(TutoPopUp::createFor(StepTutoDatas(step.child("popup"))));
        expectWhole("TutoPopUp/txt", step.child("require").text());
    }

    for (const Xml& success : VlemLoader::getXml("success.xml").children("success")) {
        const AchievementDatas achievement(success);
        // A displayable achievement has a lesson popup with a picture; another one that is not a
        // tutorial has the success popup and a place in the profile. A tutorial achievement that
        // is not displayable has no popup to check and falls through both branches.
        if (achievement.isDisplayable()) {
            showOnly(TutoPopUp::createFor(achievement));
            EXPECT_GT(find("mcItem")->width(), 0) << achievement.id();
            expectWhole("TutoPopUp/txt", achievement.id());
            shoot("achievement-" + achievement.export_thumb());
        } else if (!achievement.isTutorial()) {
            showOnly(makePopUp<SuccessPopUp>(achievement));
            expectWhole("txtInfos", achievement.id());

            // The same trophy as the profile shows it: won, still to win, and selected.
            const auto trophy = get<ProfileModuleAchievementsEntry>("TrophyTemplate");
            // One entry, found in the popup just shown, is filled again for each case. The order
            // matters: `false` comes last, so the selection after the loop acts on a trophy still
            // to win, whose description is then checked.
            for (const bool isWon : {true, false}) {
                trophy->initialize({.descr = achievement, .isWon = isWon});
                expectWhole("TrophyTemplate/txtName", achievement.id());
            }
            trophy->labelAs<VlemButton>()->select();
            expectWhole("TrophyTemplate/txtDescript", achievement.id());
        }
    }
}

// Unlike an achievement's, it is never a picture to load, whatever its name holds.
TEST_F(SessionPopUpsTest, ATutorialStepShowsTheAssetThatEndsItsPicturesName) {
    startGame();
    // The name is cut at its last dot: `lessons.png.Tuto_touch0` gives the node `Tuto_touch0`, and
    // the `.png` in the middle must not turn it into a file to load.
    const Xml popup = Xml::parse(R"(<popup><export>net.korvel.vostrane.gui.TutoPopUp</export>
        <msg>IDS_TUTO_STEP_0</msg><thumb>lessons.png.Tuto_touch0</thumb></popup>)");
    showOnly(TutoPopUp::createFor(StepTutoDatas(popup)));
    EXPECT_TRUE(sees("TutoPopUp/mcItem/Tuto_touch0"));
}

TEST_F(SessionPopUpsTest, WhatHasNothingToOfferIsHiddenOrBlank) {
    // The device is chosen before the start, and decides whether the credits show `txtApple`; the
    // credits test above expects it hidden.
    device = Device::Ios;
    startFarming();
    // What follows is staged, and must not reach the server.
    web->hold();

    showOnly(create<CreditsPopUp>());
    EXPECT_TRUE(sees("CreditsPopUp/txtApple"));
    shoot("credits-ios");

    // Once the current quiz has been played, the daily gain has none to offer and hides `mcQuizz`.
    profile().gainQuizz(QuizzMgr::getInstance().getCurrentQuizId().value(), 0, false);
    // Silence first, so that `_gainCoins` can only come from the popup created next.
    SoundManager::getInstance().stopAllSounds();
    showOnly(create<GainDailyPopUp>());
    EXPECT_FALSE(sees("mcQuizz"));
    EXPECT_TRUE(SoundManager::getInstance().isPlaying("_gainCoins"));

    // A mission that the catalogue no longer holds has no address to read more at.
    const auto retired = std::make_shared<MissionDatasDone>();
    retired->fromObject(Value::map({{"id", "retired"}}), profile().catalogues());
    // One won game is enough for the `_Win` state, although the catalogue knows nothing of the
    // mission.
    retired->addWonGame(1);
    showOnly(makePopUp<MissionDetailsPopUp>(retired));
    EXPECT_EQ(stateOf("missionStates"), "_Win");
    EXPECT_FALSE(sees("btnAbout"));

    // The spare places of a short list must not show the pooled texts of the full one.
    const auto showTrophies = [this] {
        showOnly(create<PopUpMyProfile>());
        tapOn("btnSuccess");
    };
    // The full list comes first, to put a text in place 9. Only then does the emptied catalogue
    // show whether that text is cleared when the place is used again.
    showTrophies();
    EXPECT_THAT(textOf("mcPos9/txtName"), Not(IsEmpty()));
    VostraneAchievements::getInstance().initialize(Xml::create("successes"));
    showTrophies();
    EXPECT_EQ(textOf("mcPos9/txtName"), "");
}

// A desktop has no social network: its share buttons show where they work, and a tap on them does nothing.
TEST_F(SessionPopUpsTest, ADesktopsShareButtonIsDisabledForGood) {
    launchParameters["DEV_FB_ID"] = "1005";
    startFarming();
    profile().gameMgr().addXp(1000);
    waitForPopUp("LevelUpPopUp");
    const auto share = get<VlemButton>("LevelUpPopUp/btnPublish");
    EXPECT_EQ(share->suffix(), VlemButton::LABEL_DISABLE);
    share->askEnable();
    EXPECT_FALSE(share->isEnabled()) << "nothing enables it";
    tap(*share);
    // Time for a popup or a tracked event to turn up, since the checks below expect neither.
    play(500);
    shoot("level-up-desktop");
    EXPECT_THAT(popUps(), ElementsAre("LevelUpPopUp"));
    EXPECT_THAT(analytics(), Not(testing::Contains("trackEvent::Social::Publish::levelup")));
    tapOn("LevelUpPopUp/btnClose");
    waitUntilGone("LevelUpPopUp");
    EXPECT_EQ(get<VlemButton>("btnAll")->suffix(), VlemButton::LABEL_DISABLE) << "the friends bar's invitation";
}

TEST_F(SessionPopUpsTest, OneTrophyStillToWinIsSelectedAtATime) {
    launchParameters["DEV_FB_ID"] = "1005";
    startFarming();
    tapOn("btnProfile");
    tapOn("btnSuccess");
    const auto lookOf = [this](const char* place) {
        return get<GUILabelContainer>(place)->labelAs<VlemButton>()->suffix();
    };
    EXPECT_TRUE(sees("mcPos0/btnShare"));
    // Two trophies are selected one after the other; the second must put the first back to `_up`.
    tapOn("mcPos4");
    tapOn("mcPos8");
    EXPECT_EQ(lookOf("mcPos4"), "_up");
    EXPECT_EQ(lookOf("mcPos8"), "_selected");
    // Place 8 shows entry 8 of the achievements, so the places follow the order of that list.
    EXPECT_EQ(textOf("mcPos8/txtDescript"), VostraneAchievements::getInstance().getListAchievementDatas()[8].ids());
    shoot("trophies");

    // The selection goes with its list.
    tapOn("btnStat");
    tapOn("btnSuccess");
    EXPECT_EQ(lookOf("mcPos8"), "_up");
    // The new list must accept a selection of its own, and the popup must close while one is
    // standing.
    tapOn("mcPos4");
    closePopUp();
}

}  // namespace
}  // namespace vostrane
