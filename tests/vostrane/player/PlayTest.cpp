#include <algorithm>

#include "ostrel/loader/VlemLoader.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "support/PlayerTest.h"
#include "vostrane/net/RemoteClient.h"

namespace vostrane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

/// Whole missions and single orders, from the player's model to the server's and back.
class PlayTest : public support::PlayerTest {
public:
    FieldMgr& farm() const { return game().getField(); }
    FieldDatas& field(int i = 0, int j = 0) const { return *farm().getFieldDatas(i, j); }

    void start(std::string_view id = "mission_0") {
        logIn();
        game().startMission(support::missionOf(player, id));
        exchange();
    }

    /// Orders the next step of the first sub-field, and waits until it can take another.
    void work(const FieldChoiceDatas& choice = {}) {
        farm().nextStep(0, 0, choice);
        exchange();
        for (int second = 0; second < 200 && (field().isWaiting() || field().inProgress()); ++second) play(1);
    }

    /// What the mission details popup does with a run that has just ended.
    void checkResult() {
        const auto onAnswer = [this, run = host->details](const Value& answer) {
            const auto check = MissionCheck::fromObject(answer, *player.catalogues());
            run->fix(check.mission);
            if (const auto won = std::dynamic_pointer_cast<MissionDatasWon>(run)) {
                game().onConfirmWonMission(*won, check);
            } else {
                game().onConfirmFailMission(dynamic_cast<MissionDatasLose&>(*run), check);
            }
        };
        RemoteClient::getInstance().call("DisplayMission", game().getCheckRequest(*host->details, true),
                                         {this, onAnswer});
        exchange();
    }

    void expectAgreement() {
        const auto state = [](const Profile& profile) {
            const Xml document = profile.toDocument().child("profile");
            return document.child("datas").toString() + document.child("inventory").child("stock").toString() +
                   document.child("inventory").child("factories").toString() +
                   document.child("inventory").child("field").text();
        };
        EXPECT_EQ(state(player), state(account));
        EXPECT_EQ(player.ticket(), account.ticket());
        EXPECT_EQ(player.records().getProducts(), account.records().getProducts());
    }

    /// Has the server's account start with the first sub-field ready to be sown.
    void prepareSowing() { account.gameMgr().getField().getFieldDatas(0, 0)->fix({.step = 2, .end = now()}); }
};

TEST_F(PlayTest, AMissionIsWonAndPaidOnceTheServerConfirmsIt) {
    start();
    work();
    work({.engrais = "engrais_0"});
    work({.semence = "semence_0"});
    work();
    work();
    work({.factoryTarget = "factory_sucre"});
    host->take();
    takeEvents();
    play(49);
    EXPECT_THAT(host->take(), IsEmpty());
    play(1);
    EXPECT_THAT(host->take(), ElementsAre("details mission_0_0"));
    EXPECT_EQ(player.coins(), 80);

    checkResult();
    checkResult();
    EXPECT_EQ(toJson(arguments["DisplayMission"]["goals"]), R"({"sugar":10,"E10":0})");
    EXPECT_THAT(takeEvents(), ElementsAre("UPDATE_XP_PLAYER", "UPDATE_TICKET 6", "UPDATE_COINS 130"));
    EXPECT_EQ(game().xp(), 16 + 30);
    EXPECT_EQ(stock().count("semence_0"), 7);
    EXPECT_EQ(game().getGame().getFactories().getFactory(Product::Sugar).getAllBetteraves(), 5);
    expectAgreement();
}

TEST_F(PlayTest, AMissionIsLostAtItsLimitAndPaysNothing) {
    account.gameMgr().getGame().getStock().addSugar(3);
    start();
    work();
    clock->advance(2'000'000);
    play(1);
    checkResult();
    EXPECT_EQ(std::dynamic_pointer_cast<MissionDatasLose>(host->details)->getCurrentDuration(), 1200);
    EXPECT_EQ(std::pair(player.coins(), game().getTotalSugar()), std::pair(80, 3.0));
    expectAgreement();
}

TEST_F(PlayTest, GivingUpCostsTheGainAndTheFarmResumesWhereItStopped) {
    start();
    farm().nextStep(0, 0, {});
    exchange();
    play(40);
    game().giveUpMission();
    game().giveUpMission();
    EXPECT_EQ(player.coins(), 30);
    EXPECT_EQ(game().getValidatingMission()->getCurrentDuration(), 1200);
    checkResult();
    expectAgreement();

    clock->advance(9'000'000);
    game().startMission(support::missionOf(player, "mission_0"));
    exchange();
    EXPECT_EQ(field().end(), now() + 60);
    EXPECT_THAT(takeCalls(),
                ElementsAre("StartMission", "FieldAskNextStep", "GiveUpMission", "DisplayMission", "StartMission"));
}

// The game has played the second in which the player starts a mission before the mission began, and the server plays
// the mission from that second on: an order that waited for a mission starts in its first second on both sides.
TEST_F(PlayTest, AnOrderThatWaitedForAMissionStartsInItsFirstSecond) {
    account.gameMgr().getField().getFieldDatas(0, 0)->fix({.step = 0, .counter = 1, .click = now() - 100});
    logIn();
    play(1);
    game().startMission(support::missionOf(player, "mission_0"));
    EXPECT_EQ(field().start(), now());
    exchange();
    profileAnswer();
    expectAgreement();
}

// The farm moves on between the moment an order is offered and the tap: an order that the rules refuse at the tap's
// second, as the server would, is not sent, and changes nothing.
TEST_F(PlayTest, AnOrderThatTheRulesRefuseAtItsSecondIsNotSent) {
    account.gameMgr().getField().getFieldDatas(0, 0)->fix({.step = 2, .end = now() - 100'000});
    start();
    takeCalls();
    const FieldState before = field().state();
    farm().nextStep(0, 0, {.semence = "semence_0"});
    exchange();
    EXPECT_THAT(takeCalls(), IsEmpty());
    EXPECT_EQ(field().state(), before);
    EXPECT_EQ(stock().count("semence_0"), 9);
}

TEST_F(PlayTest, TheTickOffersTheListTheTutorialAndAnUncheckedResult) {
    logIn();
    play(1);
    EXPECT_THAT(host->take(), IsEmpty());
    game().readyToDisplay();
    play(3);
    EXPECT_THAT(host->take(), ElementsAre("list mission_0"));

    host->popUpShown = false;
    play(1);
    player.interpolate();
    EXPECT_THAT(host->take(), IsEmpty()) << "the list comes back one second later";
    play(1);
    EXPECT_THAT(host->take(), ElementsAre("list mission_0"));

    game().startMission(support::missionOf(player, "mission_0"));
    host->popUpShown = false;
    play(3);
    EXPECT_THAT(host->take(), ElementsAre("tuto plough"));

    game().giveUpMission();
    play(3);
    EXPECT_THAT(host->take(), ElementsAre("details mission_0_0"));
    web->failNext();
    checkResult();
    host->popUpShown = false;
    play(3);
    EXPECT_THAT(host->take(), ElementsAre("details mission_0_0")) << "and no list while it is unchecked";

    EXPECT_ERROR(MissionCheck::fromObject(parseJson(R"({"mission": {}})"), *player.catalogues()), "\"factories\"");
    checkResult();
    play(1);
    EXPECT_THAT(host->take(), ElementsAre("list mission_0"));
}

TEST_F(PlayTest, AnUpdateBetweenAWinAndItsCheckDoesNotPayItTwice) {
    account.gameMgr().getGame().getStock().add("sucre", 10);
    start();
    play(2);
    ASSERT_TRUE(game().getValidatingMission());

    account.addCoins(7);
    account.records().updateGamingTime(500);
    Value answer = profileAnswer();
    answer.set("gains", Value::map({{"dailybase", 7}}));
    player.update(answer);
    EXPECT_EQ(player.records().getGamingTime(), 500) << "the session counts anew from the server's total";
    checkResult();
    EXPECT_EQ(player.coins(), account.coins());
    EXPECT_EQ(player.ticket(), account.ticket());
}

// The farm here has not played the delivery yet when the records that count it arrive.
TEST_F(PlayTest, AnUpdateAfterTheServerHasSettledARunThatGoesOnHereDoesNotPayItTwice) {
    start();
    account.gameMgr().getGame().getStock().add("sucre", 10);
    player.update(profileAnswer());
    ASSERT_FALSE(game().getValidatingMission());
    // The next order learns that the mission is won.
    scripted["FieldAskNextStep"] = parseJson(R"({"warning": "mission already won"})");
    farm().nextStep(0, 0, {});
    exchange();
    play(2);
    checkResult();
    EXPECT_FALSE(game().getValidatingMission());
    EXPECT_EQ(player.coins(), account.coins());
    EXPECT_EQ(player.ticket(), account.ticket());
}

// The server applies machines and factory levels bought while a result awaits its check to the farm and the factories
// as the run left them, which its result gives: the game applies them to those again, in their order.
TEST_F(PlayTest, MachinesAndLevelsBoughtWhileAResultAwaitsItsCheckActAsOnTheServer) {
    account.setCoins(500);
    start();
    farm().nextStep(0, 0, {});
    exchange();
    play(5);
    game().giveUpMission();
    ASSERT_TRUE(game().getValidatingMission());
    for (const char* id : {"tractor_1", "fact_E10_1"}) player.buyItem(support::itemOf(player, id));
    exchange();
    play(3);
    checkResult();
    EXPECT_FALSE(game().getValidatingMission());
    expectAgreement();
}

// The server settles the run before it takes the gift, and its result knows nothing of the beets.
TEST_F(PlayTest, BeetsSentToAFactoryWhileAResultAwaitsItsCheckStay) {
    account.gameMgr().getGame().getStock().add("sucre", 10);
    start();
    play(2);
    ASSERT_TRUE(game().getValidatingMission());
    profileAnswer();
    for (Profile* each : std::initializer_list<Profile*>{&player, &account}) {
        each->gameMgr().getGame().getFactories().addGiftBetteraves(Factory::TYPE_SUCRE, 10, now());
    }
    checkResult();
    EXPECT_FALSE(game().getValidatingMission());
    EXPECT_EQ(game().getGame().getFactories().getFactory(Product::Sugar).getAllBetteraves(), 10);
    expectAgreement();
}

// The server pays them, then lets them expire with the month in which the run ended.
TEST_F(PlayTest, AWinConfirmedInALaterMonthPaysNoTickets) {
    account.gameMgr().getGame().getStock().add("sucre", 10);
    start();
    play(2);
    ASSERT_TRUE(game().getValidatingMission());

    clock->advance(Milliseconds{40} * 86'400'000);
    play(1);
    checkResult();
    EXPECT_FALSE(game().getValidatingMission());
    EXPECT_EQ(player.ticket(), 0);
    EXPECT_GT(player.coins(), 80) << "the rest is paid";
}

TEST_F(PlayTest, AnUpdateAfterADeliveryThatTheFarmHasYetToPlayCountsItOnce) {
    const Xml successes = Xml::parse(R"(<s><success id="betterave1" rule="15" gain="20"/></s>)");
    account.achievements().readCatalogue(successes);
    account.gameMgr().getField().getFieldDatas(0, 0)->fix({.step = StepsMgr::STEP_TRANSPORT, .end = now()});
    account.gameMgr().addXp(1);
    start("m1");
    player.achievements().readCatalogue(successes);
    farm().nextStep(0, 0, {.factoryTarget = "factory_sucre"});
    play(1);
    ASSERT_TRUE(field().inProgress());

    clock->advance(60'000);
    player.update(profileAnswer());
    ASSERT_EQ(account.records().getProduct("betterave"), 10);
    play(1);
    EXPECT_EQ(player.records().getProduct("betterave"), 10);
    EXPECT_EQ(player.records().getNbFields(), 1);
    EXPECT_FALSE(player.records().hasSuccess("betterave1"));
    EXPECT_EQ(player.coins(), account.coins());
    EXPECT_FALSE(game().getValidatingMission());
}

TEST_F(PlayTest, AnUpdateKeepsWhatTheFactoriesHaveMadeInTheProductTotals) {
    account.gameMgr().addXp(1);
    start("m1");
    for (Profile* each : std::initializer_list<Profile*>{&player, &account}) {
        each->gameMgr().getGame().getFactories().addGiftBetteraves(Factory::TYPE_SUCRE, 10, now());
    }
    play(30);
    const ProfileRecords::Products made = player.records().getProducts();
    ASSERT_GT(made.at("sucre"), 0);

    player.update(profileAnswer());
    EXPECT_EQ(player.records().getProducts(), made);
    expectAgreement();
}

// The server plays the account up to the present second before it hands over the products of gifts. Gifts that
// complete the run come after the step that starts in that second there, and its experience, here as well.
TEST_F(PlayTest, GiftsAreTakenOnceTheGameHasPlayedTheSecondInWhichTheServerHandedThemOver) {
    start();
    farm().nextStep(0, 0, {});
    exchange();
    advance(1000);
    Value answer = profileAnswer();
    ASSERT_TRUE(account.gameMgr().getField().getFieldDatas(0, 0)->inProgress());
    account.gameMgr().getGame().getStock().addSugar(10);
    Value profile = answer["profile"];
    profile.set("profile", account.toDocument().toString());
    answer.set("profile", profile);

    player.updateGifts(answer);
    play(1);
    ASSERT_TRUE(game().getValidatingMission());
    checkResult();
    expectAgreement();
}

// The server starts a confirmed order at the second after the order's, and its answer may come after that second.
TEST_F(PlayTest, AConfirmedOrderTakesTheServersCounterAndClickThoughItsAnswerComesLate) {
    prepareSowing();
    start();
    const ServerTime ordered = player.getDayTimeSec();
    scripted["FieldAskNextStep"] = Value::map({{"counter", 42}, {"click", ordered + 1}, {"i", 0}, {"j", 0}});
    web->hold();
    farm().nextStep(0, 0, {.semence = "semence_0"});
    advance(2500);
    player.interpolate();
    web->release();
    exchange();
    play(1);
    EXPECT_EQ(field().start(), ordered + 1);
    EXPECT_EQ(player.toDocument().child("profile").child("inventory").child("field").attribute("counter"), "42");
}

TEST_F(PlayTest, AnOrderThatIsNotConfirmedIsUndone) {
    const struct {
        const char* answer;
        double sugar;
        bool isError;
    } cases[] = {{R"({"warning": "won", "counter": 3, "i": 0, "j": 0})", 10, false},
                 {R"({"counter": 0})", 0, false},
                 {"null", 0, true},
                 {R"({"counter": 3, "i": 9, "j": 0})", 0, true}};
    prepareSowing();
    start();
    for (const auto& each : cases) {
        logIn();
        const FieldState before = field().state();
        scripted["FieldAskNextStep"] = parseJson(each.answer);
        farm().nextStep(0, 0, {.semence = "semence_0"});
        EXPECT_EQ(stock().count("semence_0"), 7);
        exchange();

        EXPECT_EQ(field().state(), before) << each.answer;
        EXPECT_EQ(stock().count("semence_0"), 9) << each.answer;
        EXPECT_EQ(game().getTotalSugar(), each.sugar) << each.answer;
        const auto asked = host->take();
        EXPECT_THAT(asked, Contains(StartsWith("close"))) << each.answer;
        EXPECT_EQ(std::ranges::count(asked, "network error"), each.isError ? 1 : 0) << each.answer;
    }
}

TEST_F(PlayTest, OnlyTheOrderWhoseCallFailedIsUndoneAndOnlyOnce) {
    prepareSowing();
    start();
    web->failNext();
    farm().nextStep(0, 0, {.semence = "semence_0"});
    farm().nextStep(0, 1, {});
    exchange();
    farm().undoFieldStep();
    farm().undoFieldStep();
    EXPECT_FALSE(field(0, 0).isWaiting());
    EXPECT_EQ(stock().count("semence_0"), 9);
    EXPECT_TRUE(field(0, 1).isValidated(now()));
    EXPECT_THAT(host->take(), ElementsAre("wait 1", "wait 2", "close 1", "close 2"));
}

TEST_F(PlayTest, AnOrderUndoneWhileTheServerAcceptedItStands) {
    prepareSowing();
    start();
    farm().nextStep(0, 0, {.semence = "semence_0"});
    farm().undoFieldStep();
    exchange();
    EXPECT_EQ(field().state(), account.gameMgr().getField().getFieldDatas(0, 0)->state());
    EXPECT_EQ(stock().count("semence_0"), 7);
}

TEST_F(PlayTest, TheAutopilotResetsADeprecatedSubFieldAndSkipsWhatItCannotSow) {
    FieldMgr& stored = account.gameMgr().getField();
    stored.getFieldDatas(0, 0)->fix({.step = 2});
    stored.getFieldDatas(0, 1)->fix({.step = 4, .end = now() - 4000});
    stored.getFieldDatas(0, 2)->fix({.step = 1});
    stored.getFieldDatas(0, 3)->fix({.step = 6});
    auto files = support::smallGameFiles();
    VlemLoader::setContent("steps.xml", replaceAll(files["steps.xml"], "<semence>2", "<semence>1"), true);
    account.useItem("semence_0", 9);
    start("m1");
    host->autoPilot = true;

    const auto nextOrder = [this] {
        play(2);
        game().askNewAction();
        game().askNewAction();
        exchange();
        return arguments["FieldAskNextStep"];
    };
    const Value reset = nextOrder();
    EXPECT_THAT((std::array{reset["j"], reset["reset"], reset["step"], reset["subfield"]["step"],
                            reset["subfield"]["deprecated"]}),
                ElementsAre(1, true, 0, 4, true));
    EXPECT_EQ(toJson(nextOrder()["choice_items"]), R"({"engrais":"engrais_0"})");
    EXPECT_EQ(toJson(nextOrder()["choice_items"]), R"({"factoryTarget":"factory_E10"})");
}

}  // namespace
}  // namespace vostrane
