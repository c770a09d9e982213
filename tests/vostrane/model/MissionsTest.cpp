/*
 * Checks levels, stars, the order of offered missions, progress towards goals and the results
 * shown at login. Most tests begin a mission, end it through the mission manager and read the
 * records that this leaves behind. A win counts as played at once, but changes the mission's rank
 * only when the server's confirmation is passed in.
 */
#include "RulesTest.h"

namespace vostrane {
namespace {

using testing::ElementsAre;

class MissionsTest : public RulesTest {
public:
    std::vector<std::string> offered() const {
        std::vector<std::string> ids;
        for (const auto& mission : missions().getAvailableMissions()) ids.push_back(mission->getId());
        return ids;
    }

    // Ends the mission as won whether or not its goals are met, so a test can choose the duration
    // freely.
    std::shared_ptr<MissionDatasWon> win(std::string_view id, int seconds) const {
        begin(id, 1000);
        return missions().validMission(1000 + seconds);
    }
};

// Level 1 starts at 101 and level 2 at 251, so 175 points leave 251 - 175 = 76 to go. The last
// point of a level already shows 100 percent, and at level 99 nothing is left to reach.
TEST_F(MissionsTest, LevelsFollowTheThresholds) {
    const struct {
        int xp, level, percent, toNext;
    } cases[] = {{50, 0, 50, 51}, {100, 0, 100, 1}, {101, 1, 0, 150}, {175, 1, 50, 76}, {2'000'000'000, 99, 100, 0}};
    for (const auto& each : cases) {
        game().addXp(each.xp - game().xp());
        EXPECT_THAT((std::array{game().level(), game().prossOnLevel(), game().getXpToNextLevel()}),
                    ElementsAre(each.level, each.percent, each.toNext));
    }
}

// The limits belong to the lower rating: 599 s still earn 3 stars, 600 s only 2, and 800 s only 1.
// Each star brings 2 tickets.
TEST_F(MissionsTest, StarsComeFromTheShareOfTheReferenceDuration) {
    for (const auto& [seconds, stars] : {std::pair(599, 3), {600, 2}, {799, 2}, {800, 1}}) {
        const auto won = win("mission_0", seconds);
        EXPECT_EQ(std::pair(won->getNbStars(), won->getGainsTickets()), std::pair(stars, 2 * stars)) << seconds;
    }

    const auto history = missions().findDoneMission("mission_0");
    EXPECT_EQ(history->getCounts(), (MissionCounts{4, 4, 1, 3, 1}));
    begin("mission_0", 5000);
    // The failure adds a play and clears the latest stars, while the other counts stay. It is
    // dated before the start, yet the duration reads 0 and not a negative number. The history
    // fetched earlier shows the change, as it is the live record.
    missions().failMission(4000);
    EXPECT_EQ(history->getCounts(), (MissionCounts{4, 5, 1, 3, 0}));
    EXPECT_THAT((std::array{history->getNbStars(), history->getGainsTickets(), history->getCurrentDuration()}),
                ElementsAre(0, 0, 0));
    EXPECT_EQ(missions().getNbMissionLose(), 1);
}

TEST_F(MissionsTest, ARecordReadsItsCatalogueEntry) {
    const MissionDatas first = support::missionOf(profile, "mission_0");
    // A goal of 0 and a goal that is not set differ: the 0 for E10 still gets a text, the missing
    // E85 gets none.
    EXPECT_EQ(first.getGoals(), (MissionGoals{10, 0, std::nullopt}));
    const auto texts = first.getGoalsTxt();
    EXPECT_EQ(texts.sugar->text + "|" + texts.sugar->nb + "|" + texts.E10->text, "10 t|10|0 hL");
    EXPECT_FALSE(texts.E85);
    EXPECT_EQ(first.getMaxTickets(), 6);
    EXPECT_EQ(support::missionOf(profile, "m1").getDurationMaxText(), "3h 0m 0s ");

    const MissionDatas empty;
    EXPECT_EQ(empty.getGoals(), MissionGoals());
    EXPECT_EQ(empty.getMaxTime(), 0);
}

TEST_F(MissionsTest, TheListPutsTheLeastAccomplishedFirst) {
    game().addXp(251);
    EXPECT_THAT(offered(), ElementsAre("m2", "m1", "mission_0")) << "and stops at the first that is too high";

    // Afterwards the mission never played comes first, then the lost one, then the won one. The
    // win moves m1 only once onRemoteValidMission has run.
    begin("m2", 1000);
    missions().failMission(2000);
    const auto won = win("m1", 10);
    EXPECT_EQ(missions().getMissionRankById("m1"), MissionsMgr::NEVER_PLAYED) << "until the server confirms";
    missions().onRemoteValidMission(*won);
    EXPECT_THAT(offered(), ElementsAre("mission_0", "m2", "m1"));
}

// Sugar stands at 40 of 100, and E10 is past its goal and capped at 1, so the mean is (0.4 + 1) /
// 2 = 0.7. E85 has no goal: it reads as 1 but stays out of the mean, which would otherwise be 0.8.
TEST_F(MissionsTest, ProgressIsTheMeanOverTheGoalsThatAreSet) {
    stock().fix({40, 99, 60});
    EXPECT_EQ(missions().getCurrentTotalProgression(), 0);
    begin("m1", 1000);
    EXPECT_THAT((std::array{missions().getCurrentProgressionSugar(), missions().getCurrentProgressionE10(),
                            missions().getCurrentProgressionE85(), missions().getCurrentTotalProgression(),
                            missions().getCurrentMissingSugar(), missions().getCurrentMissingE85()}),
                ElementsAre(0.4, 1, 1, 0.7, 60, 0));

    stock().fix({12.3456, 0.0004, 0});
    EXPECT_EQ(game().getTotalSugarTxt() + ", " + game().getTotalE10Txt(), "12.34 t, 0 hL");
}

TEST_F(MissionsTest, OnlyTheFirstUnseenResultIsShownAtLogin) {
    const auto host = std::make_shared<support::RecordingHost>();
    profile.setHost(host);
    // Only the value 1 marks a result as displayed. The text true does not, so m2 is the first
    // unseen result, and m5 behind it is not shown. The counter of 17 numbers the next win, and
    // each win raises it by one.
    missions().refresh(Xml::parse(R"(<missions counter="17"><done>
        <a><id>m1</id><unique>m1_1</unique><displayed>1</displayed></a>
        <a><id>m2</id><unique>m2_2</unique><displayed>true</displayed></a>
        <a><id>m5</id><unique>m5_3</unique></a>
    </done></missions>)"));
    missions().askDisplayEndMissionInInterSession();
    EXPECT_THAT(host->take(), ElementsAre("details m2_2"));

    EXPECT_EQ(win("m1", 1)->getUnique(), "m1_17");
    EXPECT_EQ(win("m1", 1)->getUnique(), "m1_18");
}

TEST_F(MissionsTest, ATimeJumpActsLikeWaiting) {
    begin("m1", 5000);
    field(0, 0).fix({.counter = 1, .start = 5000, .click = 5000, .end = 5100});
    factories().addGiftBetteraves(Factory::TYPE_SUCRE, 30, 5000);
    // The clock stays at 5000 and the farm's past moves back by 100 s instead. The step that was
    // due at 5100 is over, ten beets have become 20 t, and the mission's time limit counts from
    // 4900.
    game().jumpTime(100);
    game().interpolate(5000);
    EXPECT_EQ(field(0, 0).step(), 1);
    EXPECT_DOUBLE_EQ(game().getTotalSugar(), 20);
    EXPECT_EQ(missions().getMaxTime(), 4900 + 10'800);
}

}  // namespace
}  // namespace vostrane
