/*
 * Checks the grid lines and circles, the angle and intersection helpers, and the matrix functions
 * against values worked out by hand. Many cases sit on a boundary, such as a half-way rounding, a
 * shared end point, a NaN or a size of zero, because callers depend on the exact answer there.
 */
#include "ostrel/math/Geometry.h"

#include "ostrel/math/Segment.h"
#include "ostrel/math/UtilsMatrix.h"
#include "support/WorldTest.h"

namespace ostrel {
namespace {

TEST(Segment, GivesTheSameCellsFromEitherEnd) {
    // At x 1 the exact height is 0.5 and the cell taken is y 0. Rounding such ties by direction of
    // travel would give other cells on the way back, which the reversed comparison rules out.
    const std::vector<GridCells> lines{{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}},
                                       {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}},
                                       {{0, 0}, {1, 0}, {2, -1}},
                                       {{0, 0}, {0, -1}, {1, -2}},
                                       {{0, 0}, {1, 0}, {2, 0}, {3, 0}},
                                       {{0, 0}, {1, 1}},
                                       {{-3, 5}}};
    for (const GridCells& line : lines) {
        EXPECT_EQ(Segment::getSegment(line.front(), line.back()), line);
        EXPECT_EQ(Segment::getSegment(line.back(), line.front()), GridCells(line.rbegin(), line.rend()));
    }
}

TEST(Segment, CirclesRepeatCellsWhereOctantsMeet) {
    // Cells are counted with repetitions: radius 0 lists the centre 8 times, and radius 2 gives 16
    // entries for 12 cells. A caller that needs distinct cells has to filter them.
    for (const auto& [radius, count, distinct] : {std::tuple(0, 8, 1), {1, 8, 4}, {2, 16, 12}}) {
        const GridCells cells = Segment::getCircle(radius, 10, 20);
        std::set<std::pair<int, int>> seen;
        for (const GridCell cell : cells) seen.emplace(cell.x, cell.y);
        EXPECT_EQ(std::ssize(cells), count);
        EXPECT_EQ(std::ssize(seen), distinct);
        EXPECT_EQ(cells.front(), (GridCell{10, 20 + radius}));
    }
}

using GeometryTest = support::WorldTest;

TEST_F(GeometryTest, AnglesLinesAndChance) {
    using namespace Geometry;
    // The difference is the turn from the first angle to the second, counted upwards, so the
    // reverse order gives 270 and not -90.
    EXPECT_EQ(angleDiffD(270, 0), 90);
    EXPECT_EQ(angleDiffD(0, 270), 270);
    EXPECT_DOUBLE_EQ(atan2D(1, -1), 135);
    EXPECT_EQ(lineIntersectLine({0, 0}, {2, 2}, {2, 2}, {4, 0}), (Point{2, 2}));
    EXPECT_FALSE(lineIntersectLine({0, 0}, {1, 1}, {2, 2}, {4, 0}));
    // With false the segments are extended to full lines, which meet at (2, 2), outside both.
    // Parallel lines still give no point.
    EXPECT_EQ(lineIntersectLine({0, 0}, {1, 1}, {3, 1}, {4, 0}, false), (Point{2, 2}));
    EXPECT_FALSE(lineIntersectLine({0, 0}, {1, 1}, {0, 1}, {1, 2}, false));
    EXPECT_TRUE(std::isnan(clamp(std::nan(""), 0, 1)));
    EXPECT_EQ(sign(std::nan("")), 0);
    EXPECT_EQ(map(15, 0, 10, 0, 100), 150);

    std::set<int> drawn;
    // Both bounds can be drawn. The chance that 100 draws miss one of the four values is about 1
    // in 10^12.
    for (int draw = 0; draw < 100; ++draw) drawn.insert(randomInt(-1, 2));
    EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1, 2));
}

TEST(UtilsMatrix, KeepsTheOrderOfTransforms) {
    using namespace UtilsMatrix;
    const Matrix matrix{1, 2, 3, 4, 5, 6};
    // The inner scale multiplies a and b by 2, and c and d by 10; the delta scale multiplies a and
    // c by 2, and b and d by 10. Both keep the translation.
    EXPECT_EQ(innerScale(matrix, 2, 10), (Matrix{2, 4, 30, 40, 5, 6}));
    EXPECT_EQ(deltaScale(matrix, 2, 10), (Matrix{2, 20, 6, 40, 5, 6}));
    Matrix skewed = matrix;
    // Changes its argument in place and moves the translation too: 5 + 6 * tan 45° = 11.
    skew(skewed, 45, 0);
    EXPECT_NEAR(skewed.tx, 11, 1e-9);
    EXPECT_NEAR(deltaSkew(matrix, 45, 0).a, 3, 1e-9);
    EXPECT_NEAR(innerSkew(matrix, 45, 0).c, 4, 1e-9);
    // Looks at the first and last factors with a tolerance, so the two 9s do not count.
    EXPECT_TRUE(hasNoScale({1.05, 9, 9, 0.95}));
    EXPECT_FALSE(hasNoScale({1, 0, 0, 1.2}));
    // A width of 2.5 is stretched to 3, a factor of 1.2. A height of 0 keeps the factor 1, as
    // there is nothing to divide by.
    EXPECT_EQ(stretchedToWholePixels(Matrix(), 2.5, 0), (Matrix{1.2, 0, 0, 1}));
}

}  // namespace
}  // namespace ostrel
