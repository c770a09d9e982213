// The real client against the real server and the shipped data.
#include "ScriptedPlayer.h"
#include "platform/core/Convert.h"
#include "platform/core/Random.h"

namespace server {
namespace {

using testing::IsEmpty;

/// All that client and server must agree on, a line for each thing so that a failure shows which.
std::string describe(Profile& profile) {
    // Writes both profiles with the same code, so equal text means equal state. Amounts are fixed
    // at six decimals, which hides smaller differences in floating-point sums.
    GameMgr& game = profile.gameMgr();
    std::string text = fmt::format("coins {}\ntickets {}\nxp {}\n", profile.coins(), profile.ticket(), game.xp());
    for (const auto& [id, item] : game.getGame().getStock().getAllItem()) {
        // Empty entries are left out, since one side may keep an item at zero where the other has
        // no entry at all.
        if (item.nb != 0) text += fmt::format("stock {} {:.6f}\n", id, item.nb);
    }
    for (const auto& [id, made] : profile.records().getProducts()) {
        if (made != 0) text += fmt::format("record {} {:.6f}\n", id, made);
    }
    for (const auto& field : game.getField().getAllFieldDatas()) {
        text += fmt::format("field {} step {} click {} from {} to {} with {} {}\n", field->id(), field->step(),
                            field->click(), field->start(), field->end(), field->state().choice.toObject().toText(),
                            field->deprecated() ? "deprecated" : "");
    }
    for (const Product product : PRODUCTS) {
        const Factory& factory = game.getGame().getFactories().getFactory(product);
        text += fmt::format("{} level {} beets {:.6f} made {:.6f}\n", factory.type(), factory.upgrade(),
                            factory.getAllBetteraves(), factory.getProduct());
    }
    return text;
}

class CampaignTest : public support::WorldTest {
public:
    CampaignTest() { player.logIn(); }

    // Rebuilds a second profile from what the server has stored, using the client's own
    // catalogues, and compares the two descriptions. The refusals are checked as well, because a
    // refused call might leave the states alike by chance.
    void expectAgreement() {
        Profile stored;
        stored.initialize(server.call(ScriptedPlayer::UID, "GetProfile", ScriptedPlayer::UID),
                          player.game().catalogues());
        EXPECT_EQ(describe(player.profile()), describe(stored));
        EXPECT_THAT(server.refusals, IsEmpty());
    }

    // A login must change nothing the player can see: whatever the client holds at this moment has
    // to come back from the server.
    void logInAgain() {
        const std::string before = describe(player.profile());
        player.logIn();
        EXPECT_EQ(describe(player.profile()), before);
    }

    // Does not stop when a mission ends. Callers that need the exact end pass 1 and test
    // isOnMission() after each second.
    void play(int seconds) {
        for (int second = 0; second < seconds; ++second) {
            player.work();
            player.tick();
        }
    }

    // Declared before `player`, which takes it by reference; members are built in this order, and
    // the constructor's logIn() needs both.
    support::LocalServer server{clock};
    ScriptedPlayer player{*this, server};
};

TEST_F(CampaignTest, ANewPlayerWinsEveryMissionInTurnAndTheServerAlwaysAgrees) {
    constexpr int SECONDS_PER_LOGIN = 200;
    // A fixed seed keeps the logins and purchases at the same seconds in each run, so a failure
    // can be repeated.
    Random chance(7);
    const Xml missions = player.game().catalogues()->missions;
    for (const Xml& mission : missions.children("mission")) {
        SCOPED_TRACE(mission.attribute("id"));
        player.buyUpgrades();
        ASSERT_TRUE(player.startMission(mission.attribute("id")));
        for (play(1); player.isOnMission(); play(1)) {
            // A chance of 1 in 200 each second, so a mission of 600 seconds sees about three
            // logins at unplanned moments.
            if (chance.below(SECONDS_PER_LOGIN) == 0) logInAgain();
            if (chance.below(SECONDS_PER_LOGIN) == 0) player.buyUpgrades();
        }
        fmt::print("{:<11} {:>4} s for {:>4}, {} stars, then level {} with {} coins\n", player.lastRun->getId(),
                   player.lastRun->getCurrentDuration(), player.lastRun->getDurationMin(), player.lastRun->getNbStars(),
                   player.game().level(), player.profile().coins());
        EXPECT_GE(player.lastRun->getNbStars(), 2);
        expectAgreement();
        // Each mission starts from the state the last one left, so the first disagreement ends the
        // test before it spreads to later missions.
        ASSERT_FALSE(HasFailure());
        advance(20'000);
    }
}

TEST_F(CampaignTest, AMissionGivenUpOrLeftToRunOutEndsAlikeOnBothSides) {
    ASSERT_TRUE(player.startMission("mission_1"));
    play(200);
    player.game().giveUpMission();
    player.tick();
    expectAgreement();

    ASSERT_TRUE(player.startMission("mission_2"));
    // After 40 seconds the player stops working and only the clock goes on, so this mission ends
    // by running out of time. Together with the one given up, that makes two losses.
    play(40);
    while (player.isOnMission()) player.tick();
    EXPECT_EQ(player.game().getMissionMgr().getNbMissionLose(), 2);
    expectAgreement();
}

TEST_F(CampaignTest, GivingUpWithoutTheCoinsOrTooLateIsNotSent) {
    ASSERT_TRUE(player.startMission("mission_0"));
    // The ticket and the first give-up together use up the coins, which the check for 0 below
    // confirms. The second give-up then cannot be paid, so the mission has to go on.
    player.profile().buyItem(player.game().catalogues()->items.getItemDesc("TICKET").value());
    settle();
    player.game().giveUpMission();
    player.tick();
    ASSERT_FALSE(player.isOnMission());

    ASSERT_TRUE(player.startMission("mission_0"));
    ASSERT_EQ(player.profile().coins(), 0);
    player.game().giveUpMission();
    player.tick();
    EXPECT_TRUE(player.isOnMission());
    expectAgreement();

    // The time runs out between the last tick and the player's word.
    player.profile().gainCode(server.call(ScriptedPlayer::UID, "CodePromo", "SUCRE")["gains"].toInt());
    // The remaining seconds, times 1000 for milliseconds, pass without a tick, so the client has
    // not yet noticed the end. The coins then stay at the 250 from the code, which shows that the
    // late give-up cost nothing.
    advance(Milliseconds{player.game().getMissionMgr().getMaxTime() - player.profile().getDayTimeSec()} * 1000);
    player.game().giveUpMission();
    player.tick();
    EXPECT_EQ(player.profile().coins(), 250);
    expectAgreement();
}

TEST_F(CampaignTest, AMissionWonWhileTheClientSleepsPaysNothingThatCameAfterTheWin) {
    ASSERT_TRUE(player.startMission("mission_0"));
    while (!player.game().getGame().getFactories().getFactory(Product::Sugar).hasBetteraves()) play(1);
    // Far more ploughing than the tractor can do before the beets are sugar.
    for (int j = 0; j < FieldMgr::NB_WIDHT_FIELD; ++j) player.game().getField().nextStep(5, j, {});
    settle();

    // One tick of 300 seconds in which the win falls somewhere in the middle. Ploughing that would
    // have been done after it must not count on either side.
    player.tick(300'000);
    EXPECT_GT(player.lastRun->getNbStars(), 0);
    expectAgreement();
}

// The server settles a run as soon as it is over; the game once the player sees its result. A friend's sugar that
// arrives in between joins the stock after the result on both sides, whether the run was won or lost.
TEST_F(CampaignTest, ProductsGivenBetweenTheEndOfARunAndItsResultAreKept) {
    // The request id is made from the sender's name, so the gifts from "1002" and "1003" count as
    // two separate requests.
    const auto receiveSugar = [this](const char* from) {
        const Value gift = Value::map({{"idRequest", fmt::format("sugar from {}", from)},
                                       {"from", from},
                                       {"to", ScriptedPlayer::UID},
                                       {"type", "sucre"}});
        server.call(from, "RegisterGifts", Value::List{gift});
    };
    // The game takes the gift through `take`, then the player sees the result.
    const auto confirmAfterSugarFrom = [&](const char* from, void (ScriptedPlayer::*take)()) {
        // The order matters: the gift reaches the server after the run is over, the client takes
        // it, and only then does the player confirm the result.
        receiveSugar(from);
        (player.*take)();
        player.confirming = true;
        player.tick();
    };
    // Holds back the player's confirmation, which opens the gap between the end of the run and its
    // result.
    player.confirming = false;
    ASSERT_TRUE(player.startMission("mission_0"));
    for (play(1); player.isOnMission(); play(1)) continue;
    confirmAfterSugarFrom("1002", &ScriptedPlayer::update);
    ASSERT_TRUE(std::dynamic_pointer_cast<MissionDatasWon>(player.lastRun));
    expectAgreement();

    player.confirming = false;
    ASSERT_TRUE(player.startMission("mission_1"));
    play(100);
    player.game().giveUpMission();
    player.tick();
    // The won run takes its gift through update() and the lost one through fetchGifts(), so both
    // ways in are covered.
    confirmAfterSugarFrom("1003", &ScriptedPlayer::fetchGifts);
    ASSERT_TRUE(std::dynamic_pointer_cast<MissionDatasLose>(player.lastRun));
    expectAgreement();
}

TEST_F(CampaignTest, ASubFieldLeftTooLongIsPloughedAgainOnBothSides) {
    const auto isDeprecated = [&] { return player.game().getField().getFieldDatas(0, 0)->deprecated(); };
    player.startMission("mission_0");
    play(1);
    // Only ticks pass, with no work done, until the sub-field is spoiled; up to three runs are
    // allowed for it. The loop step starts a mission after the last pass too, so the ploughing
    // below happens during a mission.
    for (int run = 0; run < 3 && !isDeprecated(); ++run, player.startMission("mission_0")) {
        while (player.isOnMission() && !isDeprecated()) player.tick();
    }
    ASSERT_TRUE(isDeprecated());
    // The spoiled state is part of describe(), so this also shows that it survives a login.
    logInAgain();
    play(5);
    EXPECT_FALSE(isDeprecated());
    expectAgreement();
}

TEST_F(CampaignTest, APlayerWithNoCoinsAndNoSuppliesStillWins) {
    const ItemDesc ticket = player.game().catalogues()->items.getItemDesc("TICKET").value();
    player.profile().buyItem(ticket);
    settle();
    player.startMission("mission_0");
    player.game().giveUpMission();
    player.tick();
    ASSERT_EQ(player.profile().coins(), 0);
    // The stock is emptied in the client alone, so the test looks at the stars and the refusals
    // and does not compare the two sides.
    player.game().getGame().getStock().initialize({});

    ASSERT_TRUE(player.startMission("mission_1"));
    while (player.isOnMission()) play(1);
    EXPECT_GT(player.lastRun->getNbStars(), 0);
    EXPECT_THAT(server.refusals, IsEmpty());
}

TEST_F(CampaignTest, AClientWhoseTicksDriftAndDropIsNeverRefused) {
    Random chance(3);
    for (const char* id : {"mission_0", "mission_1", "mission_2", "mission_3"}) {
        // Moves the clock by a part of a second, so logins do not fall on whole seconds.
        advance(chance.below(1000));
        player.logIn();
        player.buyUpgrades();
        ASSERT_TRUE(player.startMission(id));
        while (player.isOnMission()) {
            // Less than 900 ms go by before the work, then the tick is given 500 to 999 ms. A draw
            // of 700 and 100 makes a gap of 700 and a tick of 600, so client and server never
            // share an even beat.
            advance(chance.below(900));
            player.work();
            player.tick(500 + chance.below(500));
        }
        EXPECT_GT(player.lastRun->getNbStars(), 0) << id;
        expectAgreement();
    }
}

}  // namespace
}  // namespace server
