/*
 * Plays the farm through touches on the shipped town, and reads the outcome from the tiles'
 * overlays, the notes of the fake shell and the pixels on screen. Changes to the model go in
 * through setStep() and buy(), or straight to the field, the factories or the vehicles; the tests
 * then look at the cell's decor, its vehicle container and the last cell that asked for a menu.
 * The fixture builds the town for a new player before each test. takeCalls() empties the notes, so
 * a check sees just what happened since the last one.
 */
#include "MapTest.h"
#include "ostrel/assets/AssetInstanceSkeletal.h"
#include "vostrane/map/CellDalleField.h"
#include "vostrane/map/DalleDecorFactory.h"
#include "vostrane/map/DalleDecorField.h"

namespace vostrane {
namespace {

using testing::ElementsAre;

struct FarmTest : MapTest {
    FarmTest() { buildTown(); }

    std::shared_ptr<CellDalleField> fieldCell(int row, int column) const {
        return std::dynamic_pointer_cast<CellDalleField>(game->getField().getCellFieldAtIJ(row, column));
    }

    // Dereferences without a check: the place must hold a sub-field whose decor exists, which a
    // cell that is clipped out does not have.
    DalleDecorField& tile(int row, int column) const {
        return dynamic_cast<DalleDecorField&>(*fieldCell(row, column)->decor());
    }

    Point middleOf(int row, int column) const { return onScreen(fieldCell(row, column)->diagonalPosition()); }
    std::vector<std::string> takeCalls() const { return std::exchange(*shell->calls, {}); }
};

TEST_F(FarmTest, ATouchThatStaysWithinTwentyPixelsIsATapAndAnyOtherADrag) {
    const Point start = middleOf(2, 3);
    press(start);
    EXPECT_EQ(tile(2, 3).overlay(), "_selected");
    // Exactly 20 pixels is still a tap, so the release asks for the menu.
    moveTo(start + Point{20, 0});
    release(start + Point{20, 0});
    EXPECT_THAT(takeCalls(), ElementsAre("clearMapOverlays", "switchPause false", "askMenuClick"));
    EXPECT_EQ(shell->map->lastMenuCell, fieldCell(2, 3));
    EXPECT_EQ(tile(2, 3).overlay(), "_idle");

    const double before = view().localToGlobal({}).x;
    press(start);
    // One pixel more makes it a drag: the game pauses while the town scrolls, the release resumes
    // it, and no menu is asked for.
    moveTo(start + Point{21, 0});
    EXPECT_TRUE(map->isScrolling());
    release(start + Point{21, 0});
    EXPECT_THAT(takeCalls(), ElementsAre("switchPause true", "switchPause false"));
    EXPECT_NEAR(view().localToGlobal({}).x, before + 21, 1) << "the town moves with the finger";
    EXPECT_EQ(tile(2, 3).overlay(), "_idle");
}

// The town moves with the finger, so a tap that slips stays on the sub-field that it began on.
TEST_F(FarmTest, ATapThatSlipsTakesTheTownAlongAndLeavesNoHighlightBehind) {
    // The finger goes from 3 pixels before the border to 15 past it. That is 18 in all, still a
    // tap, and the town slides along by as much, so the finger is still over (2, 2).
    const Point border = (middleOf(2, 2) + middleOf(2, 3)) * 0.5;
    press(border - Point{3, 0});
    moveTo(border + Point{15, 0});
    release(border + Point{15, 0});
    EXPECT_EQ(shell->map->lastMenuCell, fieldCell(2, 2));
    EXPECT_EQ(tile(2, 2).overlay(), "_idle");
    EXPECT_EQ(tile(2, 3).overlay(), "_idle");
}

TEST_F(FarmTest, ASubFieldThatWaitsOrIsWorkedIgnoresTaps) {
    // Column 0 waits for its next step and column 1 is being worked. A press must leave both
    // overlays as they are instead of turning them to "_selected".
    game->getField().getFieldDatas(0, 0)->askNextStep({}, 1000);
    fieldCell(0, 0)->update(true);
    setStep(0, 1, 0, true);
    for (const auto& [column, overlay] : {std::pair(0, "_waiting"), {1, "_idle"}}) {
        press(middleOf(0, column));
        EXPECT_EQ(tile(0, column).overlay(), overlay);
        release(middleOf(0, column));
        EXPECT_EQ(tile(0, column).overlay(), overlay);
    }
    EXPECT_FALSE(shell->map->lastMenuCell);
}

TEST_F(FarmTest, EverySubFieldAndBuildingAnswersItsOwnTapAtEveryLevel) {
    for (const int upgrade : {0, 1, 2}) {
        for (const std::string product : {"sucre", "E10", "E85"}) {
            buy(fmt::format("fact_{}_{}", product, upgrade));
            const auto cell = cellAt(game->getGame().getFactories().getFactoryIJ("factory_" + product).value());
            // Upgrades count from 0 and pictures from 1: "fact_sucre_0" shows an asset whose id
            // ends in 1.
            EXPECT_TRUE(cell->decorAssetId().ends_with(std::to_string(upgrade + 1)));
            tap(*dynamic_cast<DalleDecorFactory&>(*cell->decor()).hitArea());
            // Taking the cell out leaves null behind, so a tap that misses cannot pass on the
            // strength of an earlier one.
            EXPECT_EQ(std::exchange(shell->map->lastMenuCell, nullptr), cell) << cell->decorAssetId();
        }
        // The buildings have just changed their pictures, so the sub-fields are tapped again at
        // each level to show that no building takes their taps.
        for (const auto& field : game->getField().getAllFieldDatas()) {
            takeCalls();
            tap(middleOf(field->i(), field->j()));
            EXPECT_EQ(takeCalls().back(), "askMenuClick") << field->id();
            EXPECT_EQ(shell->map->lastMenuCell, fieldCell(field->i(), field->j()));
        }
    }
    const auto shop = std::dynamic_pointer_cast<DalleDecorInteractive>(cellAt({22, 19})->decor());
    tap(*shop->hitArea());
    EXPECT_EQ(takeCalls().back(), "openShopScreen");

    const double before = view().localToGlobal({}).y;
    // A drag that begins on the shop scrolls the town and must not open the shop.
    drag(centerOf(*shop->hitArea()), centerOf(*shop->hitArea()) + Point{0, 100});
    EXPECT_NEAR(view().localToGlobal({}).y, before + 100, 1);
    EXPECT_EQ(takeCalls().back(), "switchPause false");
}

TEST_F(FarmTest, GrowthShowsFourStages) {
    FieldDatas& field = *game->getField().getFieldDatas(0, 0);
    setStep(0, 0, StepsMgr::STEP_GROWTH, true);
    // The seconds below are chosen for a growth of 60 s. The stages are not equal quarters: stage
    // 1 is there at 10 s and still at 30 s, while stage 3 has come by 46 s.
    ASSERT_EQ(field.end() - field.start(), 60);
    for (const auto& [second, stage] : {std::pair(0, 0), {8, 0}, {10, 1}, {30, 1}, {45, 2}, {46, 3}}) {
        field.updateProgress(field.start() + second, game->getGame().getVehicles());
        fieldCell(0, 0)->update();
        EXPECT_EQ(tile(0, 0).asset()->desc().id(), fmt::format("dalleDecorField_pousse{}", stage)) << second;
    }
}

TEST_F(FarmTest, AWorkedSubFieldShowsOneVehicleThatKeepsMoving) {
    // Gives null for an empty container, but needs the container itself to exist, which is so only
    // while the sub-field is worked.
    const auto vehicle = [&] {
        const auto& container = tile(1, 1).getTractorContainer();
        EXPECT_LE(container->numChildren(), 1);
        return container->numChildren() == 0
                   ? nullptr
                   : std::dynamic_pointer_cast<AssetInstanceSkeletal>(container->getChildAt(0));
    };
    for (const auto& [step, asset] : {std::pair(0, "tractor"), {2, "tractor"}, {4, "harvester"}, {5, "cleaner"}}) {
        setStep(1, 1, step, true);
        EXPECT_EQ(vehicle()->desc().id(), asset);
    }
    // Two pictures taken 5 frames apart, long after the start, must differ: the animation may not
    // run out and leave the vehicle standing.
    stepFrames(20 * EventLoop::FRAMES_PER_SECOND);
    const Bitmap muchLater = screenshot();
    stepFrames(5);
    EXPECT_FALSE(screenshot() == muchLater);

    // The cleaner of step 5 is still on show, and takes its new animation without another
    // setStep().
    buy("veh_step5_2");
    EXPECT_EQ(vehicle()->exportSkeletal()->animation().current()->name, "_3");
    setStep(1, 1, StepsMgr::STEP_TRANSPORT, true);
    EXPECT_EQ(vehicle(), nullptr);
    setStep(1, 1, 0, false);
    EXPECT_FALSE(tile(1, 1).getTractorContainer());
}

TEST_F(FarmTest, AMenusPictureStandsStillAndLeavesNoTraceOnThePooledVehicle) {
    const auto holder = show<Sprite>();
    holder->setPosition(500, 400);
    const auto vehicles = game->getGame().getVehicles().getVehicles(0);
    Tractor picture;
    picture.initMenu(vehicles, view(), *holder);
    const DisplayObjectPtr pooled = holder->getChildAt(0);
    const Rect frozen = pooled->bounds();
    const Bitmap plain = screenshot();
    stepFrames(7);
    EXPECT_TRUE(screenshot() == plain);

    // The pooled vehicle is soiled on purpose, with another list, a tint and a shift. The second
    // destroy() must do no harm.
    picture.initMenu({vehicles.front()}, view(), *holder);
    picture.applyTint(0x666666);
    pooled->setY(-30);
    picture.destroy();
    picture.destroy();
    EXPECT_EQ(holder->numChildren(), 0);

    picture.initMenu(vehicles, view(), *holder);
    // The pool hands out the same object again, so any tint or shift left on it would show in the
    // bounds or the picture.
    EXPECT_EQ(holder->getChildAt(0), pooled);
    EXPECT_EQ(pooled->bounds(), frozen);
    EXPECT_TRUE(screenshot() == plain);
}

TEST_F(FarmTest, LevelsThatTheCatalogueLacksKeepTheirBuildingAndShowTheFirstVehicle) {
    const auto beyondTheCatalogue = [this](std::string_view itemId) {
        ItemDesc item = game->catalogues()->items.getItemDesc(itemId).value();
        item.upgrade = 9;
        return item;
    };
    // The factory is first raised above its lowest level, so that keeping its building can be told
    // from falling back to the first one.
    buy("fact_sucre_1");
    Factories& factories = game->getGame().getFactories();
    const auto cell = cellAt(factories.getFactoryIJ("factory_sucre").value());
    const std::string building = cell->decorAssetId();
    factories.upgradeFactory(beyondTheCatalogue("fact_sucre_1"), 0);
    EXPECT_EQ(factories.getFactory(Product::Sugar).upgrade(), 9);
    // Clipping out and in makes the cell build its decor anew from the asset id, with the model
    // now at level 9.
    cell->clipOut();
    cell->clipIn();
    EXPECT_EQ(cell->decorAssetId(), building);
    EXPECT_EQ(cell->decor()->asset()->desc().id(), building);
    tap(*dynamic_cast<DalleDecorFactory&>(*cell->decor()).hitArea());
    EXPECT_EQ(shell->map->lastMenuCell, cell);

    Vehicles& vehicles = game->getGame().getVehicles();
    vehicles.addVehicle(beyondTheCatalogue("tractor_2"), 0);
    vehicles.addVehicle(beyondTheCatalogue("veh_step0_2"), 0);
    setStep(1, 1, 0, true);
    const auto& container = tile(1, 1).getTractorContainer();
    ASSERT_EQ(container->numChildren(), 1);
    const auto shown = std::dynamic_pointer_cast<AssetInstanceSkeletal>(container->getChildAt(0));
    EXPECT_EQ(shown->desc().id(), "tractor");
    EXPECT_EQ(shown->exportSkeletal()->animation().current()->name, "_1");
}

}  // namespace
}  // namespace vostrane
