/*
 * Checks how ShelfPacker hands out rectangles on a 100 by 100 page: which shelf a rectangle joins,
 * what is refused, and how freed room is joined up again. Every test but the first ends by placing
 * a rectangle of the whole page, which succeeds only if no shelf or split stretch is left behind.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "platform/display/ShelfPacker.h"

namespace platform {
namespace {

constexpr int SIDE = 100;

bool overlap(const PixelRect& a, const PixelRect& b) {
    // Rectangles that merely share an edge do not overlap, as neighbours on a shelf do.
    return !a.intersection(b).empty();
}

TEST(ShelfPacker, SimilarHeightsShareAShelfAndOthersOpenTheirOwn) {
    ShelfPacker packer(SIDE, SIDE);
    EXPECT_EQ(packer.place(40, 20), (PixelRect{0, 0, 40, 20}));
    EXPECT_EQ(packer.place(40, 18), (PixelRect{40, 0, 40, 18})) << "a little lower";
    EXPECT_EQ(packer.place(30, 20), (PixelRect{0, 20, 30, 20})) << "no room left beside them";
    EXPECT_EQ(packer.place(10, 5), (PixelRect{0, 40, 10, 5})) << "far lower: the row would be mostly waste";
    // Returns to the first shelf, where x 80 to 100 was still free.
    EXPECT_EQ(packer.place(10, 20), (PixelRect{80, 0, 10, 20}));
    EXPECT_EQ(packer.place(10, 55), (PixelRect{0, 45, 10, 55})) << "the rows left";
    // No rows are left, and the widest stretch on any shelf is 90.
    EXPECT_EQ(packer.place(95, 1), std::nullopt);
    EXPECT_FALSE(packer.empty());
}

TEST(ShelfPacker, RefusesWhatCannotFit) {
    ShelfPacker packer(SIDE, SIDE);
    for (const auto& [width, height] : {std::pair{SIDE + 1, 1}, {1, SIDE + 1}, {0, 10}, {10, -1}}) {
        EXPECT_EQ(packer.place(width, height), std::nullopt) << width << "x" << height;
    }
    // A refusal must not open a shelf.
    EXPECT_TRUE(packer.empty());
    EXPECT_EQ(packer.place(SIDE, SIDE), (PixelRect{0, 0, SIDE, SIDE}));
}

TEST(ShelfPacker, FreedRoomJoinsItsNeighboursAndAnEmptyShelfGivesItsRowsBack) {
    ShelfPacker packer(SIDE, SIDE);
    const auto left = packer.place(30, 50);
    const auto middle = packer.place(30, 50);
    const auto right = packer.place(40, 50);
    const auto below = packer.place(SIDE, 50);
    // The results are dereferenced below, so an empty one has to end the test here.
    ASSERT_TRUE(left && middle && right && below);
    EXPECT_EQ(packer.place(1, 1), std::nullopt);

    packer.free(*left);
    packer.free(*middle);
    EXPECT_EQ(packer.place(60, 45), (PixelRect{0, 0, 60, 45})) << "two freed stretches make one";
    packer.free({0, 0, 60, 45});
    packer.free(*right);
    // On the old 50 high shelf, a height of 10 would have been far too low to join.
    EXPECT_EQ(packer.place(SIDE, 10), (PixelRect{0, 0, SIDE, 10})) << "any height, now that the shelf is gone";
    packer.free({0, 0, SIDE, 10});
    packer.free(*below);
    EXPECT_TRUE(packer.empty());
    EXPECT_EQ(packer.place(SIDE, SIDE), (PixelRect{0, 0, SIDE, SIDE}));
}

/// Texts come and go in every order: whatever is held never overlaps, and all of it comes back.
TEST(ShelfPacker, ManyPlacingsAndFreeingsNeverOverlapAndLeaveThePageWhole) {
    ShelfPacker packer(SIDE, SIDE);
    // A fixed seed and plain remainders give the same sequence on every run.
    std::mt19937 chance(7);
    std::vector<PixelRect> held;
    int placed = 0;
    for (int step = 0; step < 5000; ++step) {
        if (!held.empty() && chance() % 3 == 0) {
            const std::size_t which = chance() % held.size();
            packer.free(held[which]);
            held.erase(held.begin() + static_cast<std::ptrdiff_t>(which));
            continue;
        }
        const auto rect = packer.place(1 + static_cast<int>(chance() % 40), 1 + static_cast<int>(chance() % 30));
        // A full page may refuse; later freeings make room again.
        if (!rect) continue;
        ++placed;
        ASSERT_TRUE((PixelRect{0, 0, SIDE, SIDE}).contains(*rect));
        for (const PixelRect& other : held) ASSERT_FALSE(overlap(*rect, other)) << step;
        held.push_back(*rect);
    }
    // Rectangles average about 318 pixels, so the 10000 of the page hold some thirty at once. A
    // thousand placings need room to be reused.
    EXPECT_GT(placed, 1000) << "freed room must be found again";
    for (const PixelRect& rect : held) packer.free(rect);
    EXPECT_TRUE(packer.empty());
    EXPECT_EQ(packer.place(SIDE, SIDE), (PixelRect{0, 0, SIDE, SIDE}));
}

}  // namespace
}  // namespace platform
