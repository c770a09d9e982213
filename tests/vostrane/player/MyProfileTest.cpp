/*
 * Follows the player's profile through login, updates, gifts, purchases and the passing of time.
 * Two profiles are in play: "account" is the server's side, from which profileAnswer() makes its
 * answers, and "player" is the one under test. A change to the account reaches the player only
 * through an answer that is handed over. Commands wait until exchange() lets them be answered, so
 * what a test checks before that call is what the player sees meanwhile. Bus events and the host's
 * dialogs are taken as lists, which fixes their order.
 */
#include "ostrel/loader/VlemLoader.h"
#include "ostrel/system/Config.h"
#include "platform/core/Json.h"
#include "support/PlayerTest.h"

namespace vostrane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using MyProfileTest = support::PlayerTest;

constexpr Milliseconds HOUR = 3'600'000;

/// Every friend's profile asks for the registry's catalogues: the same files and mode give the same catalogues, and a
/// file that changes or goes, or another mode, gives new ones.
TEST_F(MyProfileTest, TheRegistrysCataloguesAreReadAgainOnlyWhenAFileOrTheModeHasChanged) {
    // The comparisons are of the shared object itself: an unchanged registry hands out the same
    // catalogues, not an equal copy.
    const SharedCatalogues first = Catalogues::fromRegistry();
    EXPECT_EQ(Catalogues::fromRegistry(), first);

    VlemLoader::setContent("gains.xml", R"(<gains><code value="40"/><welcome value="300"/></gains>)", true);
    const SharedCatalogues changed = Catalogues::fromRegistry();
    EXPECT_NE(changed, first);
    EXPECT_EQ(changed->gains.code, 40);
    EXPECT_EQ(Catalogues::fromRegistry(), changed);

    Config::set("lite", true);
    const SharedCatalogues lite = Catalogues::fromRegistry();
    EXPECT_TRUE(lite->lite);
    // Catalogues handed out earlier stay as they were, so a profile that holds them does not
    // change mode halfway.
    EXPECT_FALSE(changed->lite);

    // A missing file raises an error; the catalogues read before are not handed out in its place.
    VlemLoader::removeContent("items.xml");
    EXPECT_ERROR(Catalogues::fromRegistry(), "items.xml: the data file is missing");
}

TEST_F(MyProfileTest, LoginIsSilentOnTheBusAndSetsTheClock) {
    int ready = 0;
    player.addEventListener(MyProfileEvent::READY, this, [&] { ++ready; });
    Value answer = profileAnswer();
    answer.set("tick", 1'700'000'000);
    answer.set("gains", parseJson(R"({"dailybase": 10, "dailyfan": 5, "isFan": true})"));
    answer.set("rulesAndNews", parseJson(R"({"rules": 1, "news": 0})"));
    player.initialize(answer);

    EXPECT_EQ(ready, 1);
    EXPECT_THAT(takeEvents(), IsEmpty());
    // The 80 coins of the document already contain the daily gains, so the coins before the
    // session are 80 - 10 - 5 = 65.
    EXPECT_THAT((std::array{player.coins(), player.beforeSessionCoins(), player.getWelcomeGain()}),
                ElementsAre(80, 65, 300));
    EXPECT_TRUE(player.isFan() && player.hasAcceptedRules() && !player.hasAcceptedNewsletter());
    // Seconds are rounded to the nearest: 1499 ms after the tick is still second 1, and 1500 ms is
    // second 2. The reading in milliseconds is not rounded.
    clock->advance(1499);
    EXPECT_EQ(player.getDayTimeSec(), 1'700'000'001);
    clock->advance(1);
    EXPECT_EQ(player.getDayTimeSec(), 1'700'000'002);
    EXPECT_EQ(player.getDayTimeMs(), 1'700'000'001'500);
}

TEST_F(MyProfileTest, AFriendsProfileLeavesThePlayerAlone) {
    logIn();
    // The experience is added after the player has logged in, so only the profile read afterwards
    // has it: that one is on level 3, the player stays on 0.
    account.gameMgr().addXp(500);
    Profile other;
    other.initialize(profileAnswer());
    other.setCoins(1);
    other.gameMgr().addXp(1);
    EXPECT_EQ(other.gameMgr().level(), 3);
    EXPECT_EQ(game().level(), 0);
    EXPECT_THAT(takeEvents(), IsEmpty());
}

TEST_F(MyProfileTest, AMalformedAnswerChangesNothing) {
    logIn();
    const std::string before = player.toDocument().toString();
    // The account now differs from the player, so an answer that was taken in part before its
    // error would show up as 999 coins or 3 more sugar.
    account.setCoins(999);
    account.gameMgr().getGame().getStock().addSugar(3);
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"profile", "null", "no profile document"}, {"profile", R"({"profile": "<a><b/></a>"})", "has no <profile>"},
        {"tick", R"("noon")", "\"tick\""},          {"quiz", R"({"current": "<quiz"})", "the quiz"},
        {"gifts", R"({"sent": [4]})", "a gift"},
    };
    for (const auto& [key, json, error] : cases) {
        Value answer = profileAnswer();
        answer.set(key, parseJson(json));
        // Both ways in are tried with the same answer, since each has to check all of it before it
        // changes anything.
        EXPECT_ERROR(player.update(answer), error);
        EXPECT_ERROR(player.initialize(answer), error);
    }
    VlemLoader::setContent("steps.xml", "<steps", true);
    EXPECT_ERROR(logIn(), "steps.xml");
    EXPECT_EQ(player.toDocument().toString(), before);
    EXPECT_THAT(takeEvents(), IsEmpty());
}

TEST_F(MyProfileTest, AnUpdateIsDueFromMidnightUntilADailyGainArrives) {
    // The clock starts 15 hours before midnight. The login comes 600 seconds before it, the first
    // check one second before, and the second exactly at midnight.
    clock->advance(15 * HOUR - 600'000);
    logIn();
    clock->advance(599'000);
    EXPECT_FALSE(player.mustUpdateProfile());
    clock->advance(1000);
    EXPECT_TRUE(player.mustUpdateProfile());

    account.setCoins(130);
    account.gameMgr().addXp(500);
    account.gameMgr().getGame().getStock().addSugar(3);
    Value answer = profileAnswer();
    player.update(answer);
    // This answer had no daily gain in it, so the update stays due; only the one with "dailybase"
    // below settles it.
    EXPECT_TRUE(player.mustUpdateProfile());
    EXPECT_THAT(takeEvents(), ElementsAre("UPDATE_COINS 130", "UPDATE_TICKET 0"));
    EXPECT_EQ(std::pair(game().getTotalSugar(), game().xp()), std::pair(3.0, 0)) << "the stock, not the experience";

    answer.set("gains", parseJson(R"({"dailybase": 50})"));
    player.update(answer);
    EXPECT_FALSE(player.mustUpdateProfile());
}

// Each answer reads the server's clock again, down to its whole second, which may lie before one already played here.
TEST_F(MyProfileTest, ThePresentSecondNeverGoesBackBehindOneThatHasBeenPlayed) {
    logIn();
    clock->advance(600);
    player.interpolate();
    const ServerTime played = player.getDayTimeSec();
    ASSERT_EQ(played, now() + 1) << "the game's clock rounds to the nearest second";

    player.update(profileAnswer());
    EXPECT_EQ(player.getDayTimeSec(), played);
    clock->advance(1500);
    // Let S be the server's second. At S + 0.6 the game has played S + 1, and the answer then sets
    // the clock back to S. 1500 ms later it reads S + 1.5, which rounds to S + 2, one past the
    // second played.
    EXPECT_EQ(player.getDayTimeSec(), played + 1);
}

TEST_F(MyProfileTest, TicketsReceivedAsGiftsAreThePlayersAtOnce) {
    account.setTicket(3);
    logIn();
    account.addTickets(2);
    Value answer = profileAnswer();
    answer.set("gifts", parseJson(R"({"received": [
        {"idRequest": "r1", "from": "1002", "to": "1001", "type": "TICKET", "tick": 5, "nb": 2},
        {"idRequest": "r2", "from": "1003", "to": "1001", "type": "sucre", "tick": 5, "nb": 4}]})"));
    player.updateGifts(answer);
    // 3 + 2: the gift's two tickets are counted once, although both the account and the gift list
    // carry them, and the 4 of the other gift are no tickets.
    EXPECT_EQ(player.ticket(), 5);
}

TEST_F(MyProfileTest, TicketsExpireWithTheMonth) {
    account.setTicket(9);
    logIn();
    // Stops two seconds before the month ends. One second of play stays inside the month; the next
    // two cross its end, and the tickets go.
    clock->advance((20 * 24 + 15) * HOUR - 2000);
    play(1);
    EXPECT_EQ(player.ticket(), 9);
    play(2);
    EXPECT_THAT(takeEvents(), ElementsAre("UPDATE_TICKET 0"));
    EXPECT_TRUE(player.mustUpdateProfile());
}

TEST_F(MyProfileTest, EachPurchaseTakesEffectWithItsOwnAnswer) {
    account.setCoins(205);
    logIn();
    play(7);
    int bought = 0;
    for (const char* id : {"semence_1", "tractor_1", "fact_E10_1"}) {
        player.buyItem(support::itemOf(player, id), {this, [&] { ++bought; }});
    }
    // Asking costs nothing yet. The coins go down only as each answer arrives: by 5, by 100 and by
    // 100.
    EXPECT_EQ(player.coins(), 205);
    EXPECT_EQ(player.records().getGamingTime(), 7);
    exchange();

    EXPECT_EQ(bought, 3);
    // These are the arguments of the last purchase. They still say 205 because all three were
    // requested before any had been paid for.
    EXPECT_EQ(arguments["BuyItem"], Value::map({{"id", "fact_E10_1"}, {"time", now()}, {"coins", 205}}));
    EXPECT_THAT(host->take(), ElementsAre("wait 1", "wait 2", "wait 3", "close 1", "close 2", "close 3"));
    EXPECT_THAT(takeEvents(), ElementsAre("UPDATE_COINS 200", "UPDATE_COINS 100", "UPDATE_COINS 0"));
    EXPECT_EQ(stock().count("semence_1"), 1);
    EXPECT_EQ(game().getGame().getVehicles().getTractorUpgrade(), 1);
    EXPECT_EQ(game().getGame().getFactories().getFactory(Product::E10).upgrade(), 1);
}

TEST_F(MyProfileTest, AFailedPurchaseCostsNothingButAWarningIsAPurchase) {
    logIn();
    web->failNext();
    player.buyItem(support::itemOf(player, "sucre"));
    exchange();
    EXPECT_THAT(host->take(), ElementsAre("wait 1", "network error", "close 1"));
    EXPECT_THAT(takeEvents(), IsEmpty());

    // An error in the answer would refuse the purchase; a warning does not, so the item and the
    // coins are applied as usual.
    scripted["BuyItem"] = Value::map({{"warning", "odd"}});
    player.buyItem(support::itemOf(player, "sucre"));
    exchange();
    EXPECT_THAT(takeEvents(), ElementsAre("UPDATE_SUGAR", "UPDATE_COINS 80"));
}

TEST_F(MyProfileTest, ATicketIsGrantedAsSoonAsThePlayerAgrees) {
    setText("IDS_BUY_TICKET", "Un ticket ?");
    setText("IDS_NO_COINS", "Pas assez");
    account.setCoins(20);
    logIn();
    player.buyTicket();
    EXPECT_THAT(takeEvents(), IsEmpty());
    // The ticket does not wait for the server, unlike the other items: coins and ticket change on
    // the confirmation itself, before exchange() is called.
    host->confirm();
    EXPECT_THAT(takeEvents(), ElementsAre("UPDATE_COINS 0", "UPDATE_TICKET 1"));
    player.buyTicket();
    EXPECT_THAT(host->take(), ElementsAre("confirm Un ticket ?", "warning Pas assez"));
    exchange();
    // The request gives the coins as they were before the price was taken, although the player's
    // own count is already 0.
    EXPECT_EQ(arguments["BuyItem"]["coins"], 20);
}

// Where the server's clock, read again, stands behind a second already played, a game taken from the server still
// plays the present second at the next tick, so that what its factories made by then shows at once.
TEST_F(MyProfileTest, AGameTakenFromTheServerPlaysThePresentSecondEvenBehindTheServersClock) {
    logIn();
    game().startMission(support::missionOf(player, "mission_0"));
    exchange();
    const ServerTime delivered = now();
    play(30);
    clock->advance(600);
    player.interpolate();
    const ServerTime played = player.getDayTimeSec();
    player.update(profileAnswer());
    ASSERT_EQ(player.getDayTimeSec(), played);
    // Without this gap the test would prove nothing: a game played only up to the server's clock
    // has to differ from one played up to the present second.
    ASSERT_LT(now(), played) << "the server's clock stands behind the second played";

    // The beets are given to the account alone, so the sugar can reach the player only through the
    // state taken in the next step.
    account.gameMgr().getGame().getFactories().addGiftBetteraves(Factory::TYPE_SUCRE, 2, delivered);
    ASSERT_TRUE(player.resynchronise(profileAnswer()));
    player.interpolate();
    EXPECT_EQ(player.getDayTimeSec(), played);
    EXPECT_EQ(game().getTotalSugar(), 4) << "two beets of sugar, made long before the present second";
}

// The server plays an account up to a command's second before it acts on the command, and so does the game: a ticket
// bought in a new month's first second, before any tick has seen that month, outlives the old month's tickets.
TEST_F(MyProfileTest, ACommandActsOnceTheGameHasPlayedItsSecond) {
    account.setTicket(9);
    account.setCoins(20);
    logIn();
    clock->advance((20 * 24 + 15) * HOUR);
    const auto second = now();
    player.buyTicket();
    host->confirm();
    // The 9 old tickets expire first and the new one is added after. The other way round, all 10
    // would have expired together and left 0.
    EXPECT_EQ(player.ticket(), 1);
    play(1);
    EXPECT_EQ(player.ticket(), 1);
    exchange();
    EXPECT_EQ(arguments["BuyItem"]["time"], second);
}

TEST_F(MyProfileTest, GainsArePaidOnceAndInTicketsInLiteMode) {
    for (const bool lite : {false, true}) {
        Config::set("lite", lite);
        logIn();
        player.gainQuizz("q", 10, false);
        // The same quiz pays nothing the second time, even with a perfect result.
        player.gainQuizz("q", 10, true);
        player.gainCode(5);
        // The quiz pays 10 and the code 5. In normal mode that makes 80 + 15 = 95 coins; in lite
        // mode the coins stay at 80 and the 15 are tickets.
        EXPECT_EQ(std::pair(player.coins(), player.ticket()), lite ? std::pair(80, 15) : std::pair(95, 0));
    }
}

TEST_F(MyProfileTest, SeveralLevelsAtOnceAreAnnouncedOnce) {
    logIn();
    game().addXp(0);
    game().addXp(300);
    // Each addXp() announces the experience, even when it adds 0. The 300 pass several levels in
    // one call, and the level is announced once, after the experience.
    EXPECT_THAT(takeEvents(), ElementsAre("UPDATE_XP_PLAYER", "UPDATE_XP_PLAYER", "UPDATE_LVL_PLAYER"));
}

}  // namespace
}  // namespace vostrane
