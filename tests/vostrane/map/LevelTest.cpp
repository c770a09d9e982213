/*
 * Checks the map from its arithmetic up to its sprites: conversions between cells, diagonals and
 * pixels, the camera's limits, the reading of a level over several frames, ids that are refused,
 * road borders and scrolling. The first two tests need no screen. The others build a small
 * generated level or the shipped town through the fixture, then question the cells, the log or a
 * screenshot. Places given to cellAt() are diagonal (a, b), while the view's own methods take (i,
 * j).
 */
#include "MapTest.h"
#include "ostrel/loader/VlemLoader.h"
#include "vostrane/map/DalleBase.h"
#include "vostrane/map/DalleRoad.h"

namespace vostrane {
namespace {

using LevelTest = MapTest;

TEST(MapCoordinates, CellsDiagonalsAndMapUnitsAgreeAndHalvesRoundUp) {
    EXPECT_EQ(CellDalle::ijDiag2xy({1, 0}), (Point{140, -67.5}));
    // With i = a + b and j = b - a, the cell (5, -3) has a = (5 + 3) / 2 = 4 and b = (5 - 3) / 2 =
    // 1.
    EXPECT_EQ(CellDalle::ij2ijDiag({5, -3}), (Point{4, 1}));
    EXPECT_EQ(CellDalle::xy2ijDiagRound(CellDalle::ijDiag2xy({7, -2})), (Point{7, -2}));
    // A tile reaches 140 to either side of its centre, so 139 is still inside. The points after it
    // are corners: (-140, 0) is a = b = -0.5, which rounds up to 0, and (140, 0) is a = b = 0.5,
    // which rounds up to 1 and so gives i = 2, j = 0.
    EXPECT_EQ(CellDalle::xy2ijRound({140 + 139, 67.5}), (Point{1, 1}));
    EXPECT_EQ(CellDalle::xy2ijRound({-140, 0}), (Point{0, 0}));
    EXPECT_EQ(CellDalle::xy2ijRound({140, 0}), (Point{2, 0}));
}

TEST(MapCamera, StopsAtTheLevelsEdgesAndGlidesToARest) {
    MapCamera camera({0, 0}, {35, 35});
    const Point middle{2264 * 2.6, 103 * 2.6};
    EXPECT_EQ(camera.checkAndLimitXYScreenPos(middle), middle);
    // The limit holds for the screen's corners, not its centre, hence the half screen taken off or
    // added. They may go three cells beyond the level along b.
    const Point first = CellDalle::xy2ijDiag(camera.checkAndLimitXYScreenPos({-9000, 0}) - MapCamera::HALF_SCREEN);
    const Point last = CellDalle::xy2ijDiag(camera.checkAndLimitXYScreenPos({90000, 0}) + MapCamera::HALF_SCREEN);
    EXPECT_NEAR((first - Point{0, -3}).length(), 0, 1e-9);
    EXPECT_NEAR((last - Point{35, 38}).length(), 0, 1e-9);

    const Point target = middle - Point{1000, 0};
    // glide() returns a step to add, not a place. From 1000 away the first step is 8, and the
    // camera comes to rest within 200 of the target, where the step is zero.
    Point centre = middle + camera.glide(middle, target);
    EXPECT_NEAR(centre.x, middle.x - 8, 1e-9);
    for (int step = 0; step < 200; ++step) centre = centre + camera.glide(centre, target);
    EXPECT_LT((centre - target).length(), 200);
    EXPECT_EQ(camera.glide(centre, target), Point{});
}

TEST_F(LevelTest, TenCellsAreReadEachFrameAndTheMapIsAnnouncedOnTheNext) {
    loadPackage();
    map = create<LvlDParser>(levelOf(std::vector<std::string>(5, "....t")), *assets);
    bool generated = false;
    map->addEventListener(LvlDParserEvent::LVLDPARSER_MAP_GENERATE, this, [&] { generated = true; });
    // Two frames read 20 of the 25 cells, four rows of five: (4, 3) is the 20th and (0, 4) the
    // 21st. The third frame reads the last five, and the fourth announces the map.
    stepFrames(2);
    EXPECT_TRUE(cellAt({4, 3}));
    EXPECT_FALSE(cellAt({0, 4}));
    stepFrames();
    EXPECT_FALSE(generated);
    stepFrames();
    EXPECT_TRUE(generated);
    EXPECT_EQ(cellAt({4, 0})->decor()->getDalleMatterVarId(), "Forest_normal");
    // One cell off the left edge comes round to the other end of the same row, -1 + 5 = 4.
    EXPECT_EQ(cellAt({-1, 2}), cellAt({4, 2}));

    const auto copy = create<SpritesMgr>(*assets, *map);
    copy->parseLvlD(Xml::parse(view().toXMLString()));
    EXPECT_EQ(copy->toXMLString(), view().toXMLString());
}

TEST_F(LevelTest, IdsThatDoNotFitAreRefusedByName) {
    build(levelOf({"t."}));
    const Point wood{0, 0};
    // These attempts log a message and leave the cell alone, as its XML shows afterwards; the
    // unknown ids further down raise an error instead.
    const std::pair<std::function<void()>, std::string_view> refusals[] = {
        {[&] { view().addDalleBase("dalleBasePlain_pave", wood); },
         "id de DalleBase déjà défini:dalleBasePlain_normal"},
        {[&] { view().addDalleDecor("dalleBasePlain_pave", wood); }, "i=0 j=0 x=0 y=0:n'est pas une DalleDecor"},
        {[&] {
             view().addDalleBase("dalleBaseField_normal", {1, 1});
         },
         "hors level design : i=1 j=1 x=140 y=67.5"},
        {[&] { view().setDalleDecorVar("dalleRiver_normal_0101", wood); },
         "incompatibilité de dalleDecorForest_normal"},
        {[&] { view().addMeteo("dalleIce_1", wood); }, "asset non Meteo"},
    };
    for (const auto& [attempt, trace] : refusals) {
        attempt();
        EXPECT_TRUE(wasLogged(trace)) << trace;
    }
    view().setDalleDecorVar("dalleDecorForest_normal2", wood);
    EXPECT_EQ(view().getCellAtIJ(wood)->toXMLString(),
              "<cell><i>0</i><j>0</j><base>dalleBasePlain_normal</base><decor>dalleDecorForest_normal2</decor></cell>");

    EXPECT_ERROR(view().addDalleDecor("dalleCastle", wood), "no asset \"dalleCastle\" in assets.xml");
    EXPECT_ERROR(view().addDalleDecor("Car1_up", wood), "\"Car1_up\" has the unknown tile class");
    Xml crooked = levelOf({"t."});
    // A cell needs i and j both even or both odd. Here i = 0 and j = 1 would give a = -0.5.
    crooked.child("cells").child("cell").child("j").setText("1");
    EXPECT_ERROR(create<LvlDParser>(crooked, *assets), "lvlD.xml:1: (0, 1) is no cell");
}

TEST_F(LevelTest, RoadTilesKnowTheirOpenBordersAndEachTileLiesInTheLayerOfItsKind) {
    Xml level = levelOf({"+-t"});
    // The four digits say whether borders 1 to 4 are open. 1100 joins 1 and 2, so entering by 1
    // leads to 2; the straight 1010 joins 1 and 3.
    level.child("cells").child("cell").child("decor").setText("dalleRoad_normal_1100");
    build(level);
    const auto bend = std::dynamic_pointer_cast<DalleRoad>(cellAt({0, 0})->decor());
    const auto straight = bend->getNextRoad(1);
    ASSERT_EQ(straight, cellAt({1, 0})->decor());
    EXPECT_EQ(bend->getDestBorder(1), 2);
    EXPECT_EQ(straight->getDestBorder(1), 3);
    EXPECT_NEAR(straight->getDir(3).x, -straight->getDir(3).y, 0.5) << "north-east, in a space where tiles are square";

    const int segments = bend->getNbSeg(1, 2);
    // Both directions share one curve: point 1 counted from border 1 is the last but one counted
    // from border 2.
    EXPECT_EQ(bend->getSegPt(1, 1, 2, segments), bend->getSegPt(segments - 1, 2, 1, segments));

    const MySprite& inTheMiddle = *cellAt({1, 0})->base();
    EXPECT_EQ(straight->seekRoadBorder(inTheMiddle), 1);
    EXPECT_EQ(bend->seekRoadBorder(inTheMiddle), -1);
    EXPECT_EQ(straight->getEnvFrotOn(inTheMiddle), DalleRoad::ROAD_FROT);
    EXPECT_EQ(bend->getEnvFrotOn(inTheMiddle), Dalle::ENV_FROT_VERY_LOW);
    EXPECT_EQ(straight->getPastBorderDist(inTheMiddle, 1, 1), -1);

    // The ground below the roads, and the roads below the decor.
    EXPECT_EQ(inTheMiddle.parent(), view().getChildAt(0).get());
    EXPECT_EQ(bend->parent(), view().getChildAt(1).get());
    EXPECT_EQ(cellAt({2, 0})->decor()->parent(), view().getChildAt(2).get());
}

TEST_F(LevelTest, ScrollingKeepsSpritesNearTheScreenOnlyAndComesBackToTheSamePicture) {
    buildTown();
    const Point start{view().midX(), view().midY()};
    const auto tour = [&] {
        for (const Point corner : {Point{0, 0}, Point{35, 0}, Point{35, 35}, Point{0, 35}}) {
            view().scrollTo(CellDalle::ijDiag2xy(corner));
        }
        view().scrollTo(start);
    };
    view().scrollTo({});
    const auto wilds = cellAt({0, -3});
    const std::string wildsId = wilds->decorAssetId();
    EXPECT_THAT(wildsId, testing::StartsWith("dalleIce_"));
    EXPECT_FALSE(cellAt({18, 23})->isClipIn());
    EXPECT_FALSE(cellAt({18, 23})->decor());
    // This tour brings the corners' sprites in once, so that the count taken after it has settled.
    // A second tour that changes the count or the picture keeps or loses something.
    tour();
    const Bitmap town = screenshot();
    const int nodes = liveNodeCount();

    tour();
    EXPECT_TRUE(screenshot() == town);
    EXPECT_EQ(liveNodeCount(), nodes);
    view().scrollTo({});
    EXPECT_EQ(wilds->decor()->asset()->desc().id(), wildsId) << "what fills the land beyond the level is chosen once";
}

}  // namespace
}  // namespace vostrane
