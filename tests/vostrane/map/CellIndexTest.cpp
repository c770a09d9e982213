#include <gtest/gtest.h>

#include <map>

#include "vostrane/map/CellIndex.h"

namespace vostrane {
namespace {

// Enough places, on both sides of zero, for the table to grow several times, with neighbours and far-off keys that
// share their low bits.
TEST(CellIndexTest, FindsEveryPlaceItWasGivenAndNoOtherThroughItsGrowth) {
    std::map<std::pair<int, int>, CellIndex::Cell> cells;
    CellIndex index;
    for (int i = -40; i < 40; ++i) {
        for (const int j : {-70'000, -3, 0, 1, 65'536, 70'000}) {
            const CellIndex::Cell& cell = cells[{i, j}];
            index.insert(i, j, cell);
            ASSERT_EQ(index.find(i, j), &cell);
        }
    }
    EXPECT_EQ(index.size(), cells.size());
    for (const auto& [place, cell] : cells) EXPECT_EQ(index.find(place.first, place.second), &cell);
    for (const auto& [i, j] : {std::pair{40, 0}, {-41, 1}, {0, 2}, {0, 65'537}, {1 << 20, 0}}) {
        EXPECT_EQ(index.find(i, j), nullptr) << i << "," << j;
    }

    index.clear();
    EXPECT_EQ(index.find(0, 0), nullptr);
    EXPECT_EQ(index.size(), 0U);
}

}  // namespace
}  // namespace vostrane
