/*
 * Plays a profile's rules without a network: documents written and read back, gifts, purchases,
 * records, achievements, commands and the tutorial. Each test starts from the fixture's profile,
 * read from a newly created document, and passes its seconds in as plain numbers, so game time
 * moves only where a test says so. Missions begun through begin() go straight to the game; the
 * command test instead goes through a server double, which keeps the answer callback until the
 * test calls it. Whole states are compared as document text, which covers everything a document
 * carries in one check.
 */
#include "RulesTest.h"
#include "platform/core/Text.h"

namespace vostrane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;
using ProfileTest = RulesTest;

// One mission is settled and a second is under way when the document is written, so it has to hold
// finished ranks, running orders, factory contents and an unused gift together.
TEST_F(ProfileTest, TheDocumentCarriesAGameInTheMiddleOfAMission) {
    profile.setCoins(1000);
    profile.gainQuizz("q1", 5, true);
    profile.gainSuccess("betterave1", 7, false);
    // The angle brackets in the request's id have to survive being written as XML and parsed
    // again; the last check reads them back unchanged.
    profile.unusedGifts().push_back({.idRequest = "r<1>", .from = "1002", .type = "betterave", .nb = 4});
    begin("mission_0", 1000);
    stock().addSugar(12);
    game().interpolate(1001);
    game().settleMission(1001);

    begin("m1", 2000);
    profile.applyPurchase(item("veh_step4_1"), 2000);
    factories().addGiftBetteraves(Factory::TYPE_E85, 30, 2000);
    farm().acceptOrder({3, 4}, 2000);
    game().catchUp(2000, 2033);
    // The factory is upgraded between two stretches of play, so the state saved at 2050 depends on
    // what happened both before and after the purchase.
    profile.applyPurchase(item("fact_E85_1"), 2033);
    game().catchUp(2033, 2050);

    Profile copy;
    copy.readDocument(Xml::parse(profile.toDocument().toString()), catalogues);
    // Both profiles play the same 70 seconds after the copy was read. Equal text then shows that
    // the copy also carries what later play depends on, not merely what could be seen at 2050.
    for (const Profile* each : {&profile, &copy}) each->gameMgr().catchUp(2050, 2120);
    EXPECT_EQ(copy.toDocument().toString(), profile.toDocument().toString());
    // The 50 comes from settling mission_0 and the 200 is the price of the two purchases, which
    // makes 862.
    EXPECT_EQ(copy.coins(), 1000 + 5 + 7 + 50 - 200);
    // The order was accepted at 2000 and ends at 2100, inside the stretch played only after the
    // copy was read.
    EXPECT_EQ(copy.gameMgr().getField().getFieldDatas(3, 4)->state(),
              (FieldState{.step = 1, .end = 2100, .reset = 1000}));
    EXPECT_EQ(copy.gameMgr().getField().acceptOrder({0, 0}, 2120), 2);
    EXPECT_EQ(copy.gameMgr().getMissionMgr().getMissionRankById("mission_0"), 3);
    EXPECT_DOUBLE_EQ(copy.records().getProduct("E85"), game().getTotalE85()) << "the output is counted once";
    EXPECT_FALSE(copy.records().isSuccessAlreadyDisplayed("betterave1"));
    EXPECT_EQ(copy.unusedGifts().at(0).idRequest, "r<1>");
}

TEST_F(ProfileTest, AMalformedDocumentIsNamedAndChangesNothing) {
    // 42 and 77 are marks that the replacements below look for in the text; changing them here
    // means changing those patterns too.
    profile.setCoins(42);
    stock().addSugar(77);
    const std::string good = profile.toDocument().toString(false);
    // Every "from" has to occur in the text of the good document, or nothing is broken and the
    // read raises no error. For example, turning "]]" into "],[]]" appends an empty row to the
    // farm, which is then refused for not having 6 rows.
    const struct {
        const char *from, *to, *error;
    } cases[] = {
        {"inventory>", "things>", "has no <inventory>"},
        {"[[{", "[{", "the farm"},
        {"]]", "],[]]", "the farm is not 6 rows"},
        {R"("i":5)", R"("i":4)", "sub-field 4_0 out of its place"},
        {R"("step":0)", R"("step":7)", "saved.xml: a sub-field is on step 7, which steps.xml lacks"},
        {R"("start":0)", R"("start":-1e12)", "\"start\" is not a time"},
        {R"("betterave":[])", R"("betterave":3)", "\"betterave\" is not a list"},
        {"<E10>{", "<E10>", "the factory <E10>"},
        {">77<", ">lots<", "the stock of \"sucre\""},
        {"<tractor><upgrade>0<", "<tractor><upgrade>9<", "\"tractor\" has the upgrade 9, for which items.xml has no"},
        {R"("upgrade":0)", R"("upgrade":-1)", "the factory \"sugar\" has the upgrade -1"},
    };
    for (const auto& each : cases) {
        // The coins are also changed from 42 to 1. A read that took the coins before it met the
        // broken part would leave 1 behind, and the comparison with the good text would show it.
        const Xml broken = Xml::parse(replaceAll(replaceAll(good, ">42<", ">1<"), each.from, each.to), "saved.xml");
        EXPECT_ERROR(profile.readDocument(broken, catalogues), each.error);
        EXPECT_EQ(profile.toDocument().toString(false), good);
    }
}

TEST_F(ProfileTest, TheProductTotalsCountWhatTheFactoriesHoldAsSoonAsTheDocumentIsRead) {
    profile.records().fix({{"sucre", 10}});
    begin("mission_0", 1000);
    factories().addGiftBetteraves(Factory::TYPE_SUCRE, 20, 1000);
    profile.applyPurchase(item("fact_sucre_1"), 1050);
    // The comparison below proves something only while the factory still holds output, so this has
    // to be true first.
    ASSERT_GT(factories().getFactory(Product::Sugar).getProduct(), 0);

    Profile copy;
    copy.readDocument(Xml::parse(profile.toDocument().toString()), catalogues);
    EXPECT_EQ(copy.records().getProducts(), profile.records().getProducts());
}

// A document read before a seen mark reached the server does not have it yet: the mark stays until its call is over,
// and from then on the server's word holds.
TEST_F(ProfileTest, ASeenMarkOnItsWayOutlivesTheRecordsReadBeforeItArrives) {
    const auto unseen = [] {
        return ProfileRecords(Xml::parse(R"(<records><successes><success id="betterave1" displayed="0"/></successes>)"
                                         R"(</records>)"),
                              false);
    };
    profile.takeRecords(unseen());
    // Marks are counted, so two marks need two arrivals. After the first arrival one is left and
    // still overrides the records read; after the second none is left, and the displayed="0" of
    // the document stands.
    profile.markSeen("betterave1");
    profile.markSeen("betterave1");
    profile.takeRecords(unseen());
    EXPECT_TRUE(profile.records().isSuccessAlreadyDisplayed("betterave1"));
    profile.markArrived("betterave1");
    profile.takeRecords(unseen());
    EXPECT_TRUE(profile.records().isSuccessAlreadyDisplayed("betterave1")) << "the other call is still on its way";
    profile.markArrived("betterave1");
    profile.takeRecords(unseen());
    EXPECT_FALSE(profile.records().isSuccessAlreadyDisplayed("betterave1"));
}

TEST_F(ProfileTest, AnUnusedGiftIsSentToItsFactoryOnce) {
    profile.unusedGifts().push_back({.idRequest = "r1", .from = "1002", .type = "betterave", .nb = 30});
    EXPECT_TRUE(profile.useGift("r1", Factory::TYPE_E85, 1000));
    // The first use took the gift off the list, so its id is no longer found. The second call
    // returns false and adds no batch: the factory keeps the single one of second 1000.
    EXPECT_FALSE(profile.useGift("r1", Factory::TYPE_E85, 1001));
    EXPECT_TRUE(profile.unusedGifts().empty());
    EXPECT_EQ(factories().getFactory(Product::E85).getWaitingBatches(), (std::vector<BeetBatch>{{1000, 30}}));
}

TEST_F(ProfileTest, ForbiddenPurchasesAreExplained) {
    game().addXp(101);
    // One coin short of the price of tractor_1, so that the price alone refuses it.
    profile.setCoins(99);
    for (const auto& [id, reason] : {std::pair("sucre", "not for sale"),
                                     {"tractor_0", "not the next"},
                                     {"veh_step1_2", "not the next"},
                                     {"fact_E10_0", "not the next"},
                                     {"semence_1", "needs level 2"},
                                     {"tractor_1", "costs 100"}}) {
        EXPECT_THAT(profile.checkPurchase(item(id)), Optional(HasSubstr(reason))) << id;
    }
    // The price bound is inclusive: exactly 100 coins are enough. An empty result means that
    // nothing forbids the purchase.
    profile.setCoins(100);
    for (const char* id : {"tractor_1", "fact_E10_1", "engrais_1", "TICKET"})
        EXPECT_FALSE(profile.checkPurchase(item(id)));
}

TEST_F(ProfileTest, RecordsKeepABaselineAndTheLiteQuizzesApart) {
    const Xml element = Xml::parse(R"(<records>
        <quizzs><normal><quizz id="a" perfect="1"/><quizz id="b" perfect="true"/></normal><lite><quizz id="c"/></lite></quizzs>
        <products><product id="sucre" nb="100"/></products><totaltime>50</totaltime>
    </records>)");
    ProfileRecords records(element);
    // The amount is a total on top of the baseline of 100, not an increment: giving 12 twice
    // yields 112 and not 124.
    records.addProduct("sucre", 12, true);
    records.addProduct("sucre", 12, true);
    EXPECT_EQ(records.getProduct("sucre"), 112);
    // Fixing sets a new baseline and drops the 12 counted on the old one, so a following total of
    // 1 gives 121.
    records.fix({{"sucre", 120}});
    records.addProduct("sucre", 1, true);
    EXPECT_EQ(records.getProduct("sucre"), 121);
    EXPECT_EQ(records.getNbCheckedQuizz(), 1);

    // The same element read in lite mode takes its quizzes from the other list, and neither mode
    // sees those of the other.
    const ProfileRecords lite(element, true);
    EXPECT_THAT((std::array{records.hasQuizz("a"), records.hasQuizz("c"), lite.hasQuizz("a"), lite.hasQuizz("c")}),
                ElementsAre(true, false, false, true));
}

TEST_F(ProfileTest, AchievementsEarnedWhileAwayArePaidAndWaitToBeShown) {
    profile.achievements().readCatalogue(Xml::parse(R"(<s>
        <success id="winallsuccess" gain="100"/><success id="betterave1" rule="10" gain="20"/>
        <success id="mission_extra_sugar_1" rule="2" gain="5"/><success id="waiting_field"/>
    </s>)"));
    // The rule asks for 10: 9.9 pays nothing, the next 0.1 reaches it and pays 20, and the 50
    // after that pay nothing more.
    game().addProduct("betterave", 9.9);
    EXPECT_EQ(profile.coins(), 0);
    game().addProduct("betterave", 0.1);
    game().addProduct("betterave", 50);
    EXPECT_EQ(profile.coins(), 20);

    begin("mission_0", 1000);
    stock().addSugar(12);
    game().interpolate(1001);
    game().settleMission(1001);
    std::vector<std::string> unseen;
    for (const auto& achievement : profile.achievements().getOfflineSuccess()) unseen.push_back(achievement.id());
    // The order is not that of earning, since betterave1 came first; here it is the catalogue's
    // order reversed. The entry waiting_field, which has neither rule nor gain, is not earned and
    // does not hold back winallsuccess.
    EXPECT_THAT(unseen, ElementsAre("mission_extra_sugar_1", "betterave1", "winallsuccess"));
    EXPECT_EQ(profile.coins(), 20 + 5 + 100 + 50);
}

/// Takes the player's commands at a fixed second and keeps them, unanswered.
class HeldServer final : public ServerHost {
public:
    ServerTime now() const override { return 500; }
    void askNextStep(Value request, Answer onAnswer) override {
        sent.push_back(request);
        // Only the latest callback is kept, so a test has to answer one order before it sends the
        // next if it needs both answers.
        answer = std::move(onAnswer);
    }
    void startMission(Value request) override { sent.push_back(std::move(request)); }
    void giveUpMission(ServerTime time) override { sent.push_back(time); }

    std::vector<Value> sent;
    Answer answer;
};

TEST_F(ProfileTest, CommandsTakeTheirSecondFromTheServerAndGoThroughIt) {
    // Without a server a command throws before it changes anything: no mission becomes active and
    // the field stays on step 0.
    EXPECT_ERROR(game().startMission(support::missionOf(profile, "mission_0")), "no server");
    EXPECT_ERROR(farm().nextStep(0, 0, {}), "no server");
    EXPECT_FALSE(missions().hasActiveMission());
    EXPECT_EQ(field(0, 0).step(), 0) << "a profile without a server takes no command";

    const auto server = std::make_shared<HeldServer>();
    profile.setServer(server);
    profile.setCoins(1000);
    game().startMission(support::missionOf(profile, "mission_0"));
    EXPECT_EQ(missions().getCurrentMission()->getStart(), 500);
    farm().nextStep(0, 0, {});
    EXPECT_TRUE(field(0, 0).isWaiting());
    // The answer names the field by i and j and repeats the second of the order, 500, which is
    // what the double's now() gave.
    server->answer(Value::map({{"counter", 1}, {"click", 500}, {"i", 0}, {"j", 0}}));
    EXPECT_TRUE(field(0, 0).isValidated(500)) << "the answer reaches the order";
    game().giveUpMission();

    ASSERT_EQ(server->sent.size(), 3U);
    EXPECT_EQ(server->sent[0]["id"].toText() + " " + server->sent[0]["start"].toText(), "mission_0 500");
    EXPECT_EQ(server->sent[1]["i"].toInt(), 0);
    EXPECT_EQ(server->sent[2].toInt(), 500);
    EXPECT_FALSE(missions().hasActiveMission());
}

TEST_F(ProfileTest, TheTutorialOffersOneOpenStepAtATime) {
    TutorialMgr& tutorial = game().getTutoMgr();
    const auto next = [&] {
        const auto step = tutorial.askNewTuto();
        return step ? step->getThumb() : "-";
    };
    EXPECT_EQ(next(), "plough") << "the first step lacks its prerequisite";
    profile.records().addSuccess("step0_active");
    profile.records().addSuccess("step1_available");
    // The step already offered counts as open, so nothing new is offered until reset(), even
    // though the records now allow the next one.
    EXPECT_EQ(next(), "-");
    tutorial.reset();
    EXPECT_EQ(next(), "spread");

    profile.records().addSuccess("step1_active");
    tutorial.reset();
    EXPECT_EQ(next(), "-");
    // Empty records are what let the first call offer a step, so an answer of "-" now shows that
    // the end of the tutorial is remembered apart from them.
    profile.records() = ProfileRecords();
    EXPECT_EQ(next(), "-") << "finished for good";
}

}  // namespace
}  // namespace vostrane
