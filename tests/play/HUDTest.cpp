// The head-up display: its counters, its buttons and its place on screens of every shape.
#include "ostrel/assets/AssetInstance.h"
#include "ostrel/gui/VlemButton.h"
#include "ostrel/system/Config.h"
#include "support/Robot.h"
#include "vostrane/gui/hud/XpGUIMgr.h"
#include "vostrane/gui/session/CreditsPopUp.h"
#include "vostrane/map/CellDalleField.h"
#include "vostrane/map/DalleDecorAgrishop.h"
#include "vostrane/map/DalleDecorFactory.h"
#include "vostrane/map/LvlDParser.h"
#include "vostrane/meta/QuizzMgr.h"
#include "vostrane/model/GameMgr.h"
#include "vostrane/player/MyProfile.h"
#include "vostrane/shell/EngineMap.h"
#include "vostrane/shell/EnginePopups.h"
#include "vostrane/shell/EngineRoutes.h"
#include "vostrane/shell/VostraneEngine.h"
#include "vostrane/shell/VostraneGameEngine.h"

namespace vostrane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class HUDTest : public support::Robot {
protected:
    // The id is set here, but the launch is left to each test, because the screen tests have to
    // open their screen first.
    HUDTest() { launchParameters["DEV_FB_ID"] = "1002"; }

    static GameMgr& game() { return profile().gameMgr(); }

    static std::shared_ptr<CellDalleField> cellAt(int i, int j) {
        return std::dynamic_pointer_cast<CellDalleField>(game().getField().getCellFieldAtIJ(i, j));
    }

    int frameOf(std::string_view gauge) { return get<GUIContainer>(gauge)->getAsset()->currentFrame(); }
};

TEST_F(HUDTest, TheCountersFollowTheModel) {
    startFarming();
    EXPECT_EQ(textOf("coinCounter"), std::to_string(profile().coins()));
    EXPECT_EQ(textOf("levelCounter"), std::to_string(game().level()));
    // The gauges move one frame for every 4 per cent, in whole numbers: 60% gives frame 15. At 0%
    // the mission's gauge stays on frame 1.
    EXPECT_EQ(frameOf("xpCounter/mcBar"), game().prossOnLevel() / 4);
    EXPECT_EQ(textOf("mcMission/txtProgress"), "0%");
    EXPECT_EQ(frameOf("mcMission/mcBar"), 1);

    profile().setCoins(123'456);
    profile().setTicket(2);
    EXPECT_EQ(textOf("coinCounter"), "123456");
    EXPECT_EQ(textOf("ticketCounter"), "2x");

    StockMgr& stock = game().getGame().getStock();
    for (const Product product : PRODUCTS) {
        // Just short of every goal: 99.9% must read as 99% and not be rounded up to 100%, which
        // puts the gauge on 99 / 4 = 24. Reaching the goals could also end the mission.
        stock.add(namesOf(product).id, game().getMissionMgr().getCurrentMissing(product) * 0.999);
    }
    skip(0);
    EXPECT_EQ(textOf("sugarCounter"), game().getTotalSugarTxt());
    EXPECT_EQ(textOf("e85Counter"), game().getTotalE85Txt());
    EXPECT_EQ(textOf("mcMission/txtProgress"), "99%");
    EXPECT_EQ(frameOf("mcMission/mcBar"), 24);

    XpGUIMgr& texts = *VostraneEngine::getInstance().getXpGUIMgr();
    texts.displayXp(*cellAt(2, 2), 15);
    // A gain of zero still gets its own text, and it does not replace the one already floating.
    texts.displayXp(*cellAt(2, 2), 0);
    EXPECT_EQ(findAll("XpTextHolder").size(), 2U);
    EXPECT_EQ(textOf("XpTextHolder"), "+0XP");
    tapOn("btnGift");
    EXPECT_FALSE(sees("XpTextHolder"));
    closePopUp();

    // The gain that reaches the last level is the last to show as a number.
    game().addXp(game().catalogues()->params.ALL_LEVEL.back() + 1 - game().xp());
    EXPECT_EQ(textOf("xpCounter"), std::to_string(game().xp()));
    game().addXp(1);
    EXPECT_EQ(textOf("xpCounter"), "Niveau max");
    texts.displayXp(*cellAt(2, 2), 1);
    EXPECT_FALSE(sees("XpTextHolder"));
    closePopUps();
    shoot("hud-full");
}

TEST_F(HUDTest, EveryButtonLeadsSomewhere) {
    startFarming();
    const std::pair<const char*, const char*> routes[]{
        {"btnProfile", "PopUpMyProfile"},
        {"btnGift", "GiftMenuPopUp"},
        {"btnCoins", "PopUpReals"},
        {"btnCredits", "CreditsPopUp"},
        {"mcMission/btnMore", "MissionDetailsPopUp"},
    };
    for (const auto& [button, popup] : routes) {
        tapOn(button);
        waitForPopUp(popup);
        // Each pop-up is closed before the next button is tried, as it would otherwise lie over
        // the HUD.
        closePopUp();
    }

    tapOn("btnHelp");
    EXPECT_THAT(openedPages, ElementsAre(Config::text("helpURL")));
    Config::set("helpURL", "");
    tapOn("btnHelp");
    EXPECT_THAT(analytics(), Contains(HasSubstr("Error occured on navigate to help Url")));

    // Without any quiz there is no way to earn coins; the button only learns of that at a launch.
    QuizzMgr::getInstance().initialize(std::make_shared<QuizzStep>(), 0);
    tapOn("btnCoins");
    EXPECT_THAT(textOf("AlertNoChoicePopUp"), HasSubstr("arrivent bientôt"));
    closePopUp();
    // Setting the HUD up again makes it look at the quizzes afresh, as a launch does, and only
    // then is the button greyed.
    get<GUIContainer>("hudContainer")->initialize();
    EXPECT_FALSE(get<VlemButton>("btnCoins")->isEnabled());
}

// Runs each of its tests once for every width and height listed at the end, in that order within
// the pair.
class HUDScreenTest : public HUDTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    /// Then closes the menu.
    void expectUncovered(std::initializer_list<const char*> parts) {
        // Works on the menu box that is showing now. Whatever lies topmost at the centre of each
        // part must belong to that box, so a part hidden under the HUD fails, even though it
        // exists and is visible in itself.
        const auto box = get<GUILabelContainer>("menuStates")->label();
        for (const char* part : parts) {
            const DisplayObject* top = stage().hitTest(centerOf(*box->child(part)), true);
            EXPECT_TRUE(top && top->isWithin(*box)) << part;
        }
        tap(*box->child("btnClose"));
    }

    /// The top of the shop's building, in map units, and the plots of the farm's lowest rows.
    static constexpr double SIGN_HEIGHT = 88;
    static constexpr int MOST_PLOTS_A_DRAG_AWAY = 6;

    // Walks the map tile by tile and returns the first shop. Empty cells give a null decor, which
    // the cast passes on as null; a town without a shop is an error rather than a null result.
    static std::shared_ptr<DalleDecorAgrishop> shopTile() {
        const SpritesMgr& view = engine().map().LvlD()->getSpMgr();
        for (int a = 0; a < view.diagMapWidth(); ++a) {
            for (int b = 0; b < view.diagMapHeight(); ++b) {
                const auto cell =
                    view.getCellAtIJ(CellDalle::ijDiag2ij({static_cast<double>(a), static_cast<double>(b)}));
                if (const auto shop = std::dynamic_pointer_cast<DalleDecorAgrishop>(cell ? cell->decor() : nullptr))
                    return shop;
            }
        }
        throw Error("the town has no shop");
    }

    // Measured between two points one map unit apart, so the scrolling cancels out: if they land
    // at 100 and 102.5 on the stage, the scale is 2.5.
    static double pixelsPerUnit() {
        const SpritesMgr& view = engine().map().LvlD()->getSpMgr();
        return view.localToGlobal({0, 1}).y - view.localToGlobal({0, 0}).y;
    }

    // Throws if the factory has no place on the map. The result is null if what stands there is
    // not a factory.
    static std::shared_ptr<DalleDecorFactory> factoryTile(Product product) {
        const Point place = game().getGame().getFactories().getFactoryIJ(namesOf(product).factoryType).value();
        const auto cell = engine().map().LvlD()->getSpMgr().getCellAtIJ(CellDalle::ijDiag2ij(place));
        return std::dynamic_pointer_cast<DalleDecorFactory>(cell->decor());
    }
};

TEST_P(HUDScreenTest, LeavesTheFarmAndItsMenusInView) {
    const auto [width, height] = GetParam();
    openScreen(width, height);
    startFarming();
    shoot(fmt::format("hud-{}x{}", width, height));

    const Rect screen{0, 0, static_cast<double>(width), static_cast<double>(height)};
    for (const DisplayObjectPtr& part : get<GUIContainer>("hudContainer")->children()) {
        // Only the centre of each part has to be on the screen, so a part may reach over the edge.
        EXPECT_TRUE(screen.contains(centerOf(*part))) << part->name();
    }

    // Every sub-field, with the largest box, and every factory, tapped where they stand when the game opens. Where the
    // screen is too squat for the whole farm beside the shop's sign, the lowest plots are a drag away.
    SpritesMgr& view = engine().map().LvlD()->getSpMgr();
    // The opening view, noted before anything scrolls. Each round returns to it, so every plot is
    // judged from where the player first sees the farm.
    const Point start{view.midX(), view.midY()};
    int underTheBar = 0;
    for (const auto& field : game().getField().getAllFieldDatas()) {
        SCOPED_TRACE(field->id());
        // Ploughed and with its work already over, the sub-field offers the fertilisers, whose box
        // is the largest.
        field->fix({.step = 1, .end = profile().getDayTimeSec()});
        const auto plot = cellAt(field->i(), field->j())->decor();
        const DisplayObject* hit = stage().hitTest(plot->localToGlobal({}), true);
        // The plot shows if the topmost thing at its centre belongs to the map. Otherwise it is
        // under the interface or off the stage: it is counted, and tapField() is left to reach it.
        if (hit && hit->isWithin(*engine().map().LvlD())) {
            tap(plot->localToGlobal({}));
        } else {
            ++underTheBar;
            tapField(field->i(), field->j());
        }
        expectUncovered({"mcPicto", "btnClose", "choiceItem1", "choiceItem4"});
        view.scrollTo(start);
    }
    EXPECT_LE(underTheBar, MOST_PLOTS_A_DRAG_AWAY);
    // The shape is compared in whole numbers: 1024x768 gives 3072 on both sides and must show the
    // whole farm, while 480x320 gives 1280 against 1440 and may hide a few plots.
    if (height * 4 >= width * 3) {
        EXPECT_EQ(underTheBar, 0) << "on a screen of 4:3 or taller the whole farm shows";
    }

    for (const Product product : PRODUCTS) {
        SCOPED_TRACE(namesOf(product).key);
        tap(*factoryTile(product)->hitArea());
        tapOn("btnUpgrade");
        expectUncovered({"mcItem", "btnClose", "btnBuy"});
    }

    // The shop's sign, at the top of the building, is clear of the counters and opens the shop.
    const Rect shop = shopTile()->hitArea()->boundsIn(stage());
    // Halfway down the sign. At 2 pixels per unit the sign is 176 pixels high and the point lies
    // 88 below the top; a building only 100 pixels high is used whole, which gives 50.
    const Point sign{shop.center().x, shop.top() + std::min(shop.height, SIGN_HEIGHT * pixelsPerUnit()) / 2};
    const DisplayObject* top = stage().hitTest(sign, true);
    EXPECT_TRUE(top && top->isWithin(*shopTile())) << "the shop's sign lies under the interface";
    tap(sign);
    waitForPopUp("PopUpShop");
}

// The popups lie above the HUD, so where the screen is short they come down to clear its counters.
TEST_P(HUDScreenTest, APopUpsRibbonLiesBelowTheCounters) {
    const auto [width, height] = GetParam();
    openScreen(width, height);
    startFarming();
    // Ends up as the lowest bottom edge of the three counters, the line that a pop-up's top may
    // not cross.
    double counters = 0;
    for (const char* counter : {"sugarCounter", "e10Counter", "e85Counter"}) {
        counters = std::max(counters, find(counter)->boundsIn(stage()).bottom());
    }
    const auto expectBetweenCountersAndBottom = [&](const char* popup) {
        waitForPopUp(popup);
        // The box is measured only after a second, once the pop-up has had time to reach its final
        // place.
        play(1000);
        shoot(fmt::format("{}-{}x{}", popup, width, height));
        const Rect box = find(popup)->boundsIn(stage());
        EXPECT_GE(box.top(), counters) << popup;
        EXPECT_LE(box.bottom(), height) << popup;
    };
    tapOn("mcMission/btnMore");
    expectBetweenCountersAndBottom("MissionDetailsPopUp");
    // The first pop-up is taken away, so that the shop is not left waiting behind it.
    engine().popups().getPopupMgr().removeAll();
    engine().routes().openShopScreen("");
    expectBetweenCountersAndBottom("PopUpShop");
}

// The credits' strip keeps to the screen's bottom edge, which a popup lowered or made smaller would take it from.
TEST_P(HUDScreenTest, APopUpThatKeepsToAnEdgeStaysWhereItIs) {
    const auto [width, height] = GetParam();
    openScreen(width, height);
    startFarming();
    const auto credits = create<CreditsPopUp>();
    engine().popups().addPopUp(credits, true, true);
    waitForPopUp("CreditsPopUp");
    play(1000);
    // Both coordinates must still be zero: any lowering or centring would show here.
    EXPECT_EQ(credits->y(), 0);
    EXPECT_EQ(credits->x(), 0);
}

// Only the first of these is 4:3 or taller; the other three are wider, where lowered pop-ups and
// hidden plots matter most.
INSTANTIATE_TEST_SUITE_P(Screens, HUDScreenTest,
                         testing::Values(std::pair{1024, 768}, std::pair{480, 320}, std::pair{1136, 640},
                                         std::pair{2340, 1080}));

}  // namespace
}  // namespace vostrane
