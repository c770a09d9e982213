/*
 * Checks where a menu box of 400 by 300 goes around an anchor, and which way its arrow turns. A
 * side is chosen first, by sidesFor, positionFor or uncovered, and pose then turns it into an
 * offset from the anchor. The expected numbers put the box's x at its middle and its y at its
 * bottom edge.
 */
#include "vostrane/gui/menu/MenuPlacement.h"

#include <gtest/gtest.h>

namespace vostrane {
namespace {

constexpr Rect AREA{0, 0, 2000, 1500};
constexpr MenuPlacement BOX{.width = 400, .height = 300};

void expectPose(const MenuPose& pose, const MenuPose& expected) {
    EXPECT_EQ(pose.box.x, expected.box.x);
    EXPECT_EQ(pose.box.y, expected.box.y);
    EXPECT_EQ(pose.arrowAngle, expected.arrowAngle);
}

// Beside or above the anchor the gap is 68, and at a corner it is 34 along both axes. At y 368 the
// box above just fits, as 368 - 68 - 300 = 0; at 367 it goes to the right. At x 1533 the right
// side would end at 1533 + 268 + 200 = 2001, past 2000, so it goes left. At y 149 a box centred
// beside the anchor would start at -1, so it goes below.
TEST(MenuPlacement, ASubFieldsBoxTurnsAwayFromTheEdges) {
    const struct {
        const char* where;
        Point anchor;
        MenuPose pose;
    } cases[]{
        {"middle", {1000, 700}, {{0, -68}, 0}},
        {"just clear of the top", {1000, 368}, {{0, -68}, 0}},
        {"left edge", {199, 700}, {{268, 150}, 90}},
        {"right edge", {1801, 700}, {{-268, 150}, -90}},
        {"near the top", {1000, 367}, {{268, 150}, 90}},
        {"near the top, no room on the right", {1533, 200}, {{-268, 150}, -90}},
        {"top edge", {1000, 149}, {{0, 368}, 180}},
        {"top left corner", {100, 100}, {{234, 334}, 135}},
        {"top right corner", {1900, 100}, {{-234, 334}, -135}},
        {"near the bottom", {1000, 1200}, {{268, 150}, 90}},
        {"bottom edge", {1000, 1351}, {{0, -68}, 0}},
        {"bottom left corner", {100, 1400}, {{234, -34}, 45}},
        {"bottom right corner", {1900, 1400}, {{-234, -34}, -45}},
    };
    for (const auto& [where, anchor, pose] : cases) {
        SCOPED_TRACE(where);
        expectPose(BOX.pose(BOX.sidesFor(anchor, AREA)), pose);
    }
}

// The offsets count from the chosen anchor, and x is shifted by 12 on all sides: 268 becomes 280
// and -268 becomes -256. In the area 800 wide the right side is kept although the box ends at 600
// + 280 + 200 = 1080. Where nothing fits, the box stays above.
TEST(MenuPlacement, AFactorysBoxTakesTheFirstAnchorWithRoom) {
    const struct {
        const char* where;
        Point centre;
        Rect area;
        MenuPose pose;
    } cases[]{
        {"middle", {1000, 700}, AREA, {{12, -68}, 0}},
        {"near the top", {1000, 300}, AREA, {{280, 150}, 90}},
        {"near the top right", {1700, 300}, AREA, {{-256, 150}, -90}},
        {"no room on either side", {400, 300}, {0, 0, 800, 1500}, {{280, 150}, 90}},
        {"top edge", {1000, 100}, AREA, {{12, 368}, 180}},
        {"no room at all", {1000, 100}, {0, 0, 2000, 400}, {{12, -68}, 0}},
    };
    for (const auto& [where, centre, area, pose] : cases) {
        SCOPED_TRACE(where);
        const FactoryAnchors anchors{centre + Point{0, -150}, centre + Point{200, 0}, centre + Point{0, 100},
                                     centre + Point{-200, 0}};
        expectPose(BOX.pose(BOX.positionFor(anchors, area)), pose);
    }
}

TEST(MenuPlacement, ABoxLeavesItsUsualPlaceOnlyWhereTheInterfaceWouldCoverIt) {
    // The first covering rectangle is a panel at the top left, the second a bar at the bottom. For
    // the anchor 500, 450 the box above would span 300 to 700 by 82 to 382 and meet the panel, so
    // it goes right. For 300, 300 the right side spans 150 to 450 in height and meets it too, so
    // it goes below. At 1000, 1200 the right side would reach down to 1350, into the bar at 1260,
    // so it goes above.
    const MenuView view{AREA, {{0, 0, 600, 250}, {300, 1260, 1400, 240}}};
    const struct {
        const char* where;
        Point anchor;
        MenuPose pose;
    } cases[]{
        {"as high as the panel, but beside it", {1000, 400}, {{0, -68}, 0}},
        {"under the panel", {500, 450}, {{268, 150}, 90}},
        {"under the panel, too high for its side", {300, 300}, {{0, 368}, 180}},
        {"over the bar", {1000, 1200}, {{0, -68}, 0}},
    };
    for (const auto& [where, anchor, pose] : cases) {
        SCOPED_TRACE(where);
        expectPose(BOX.pose(BOX.uncovered(BOX.sidesFor(anchor, AREA), anchor, view)), pose);
    }
}

}  // namespace
}  // namespace vostrane
