/*
 * Both shades are the same black quad at half opacity. The screen shade is a strip given the
 * needed height, then moved from the origin to the screen's own corner.
 */
#include "vostrane/gui/base/Shade.h"

#include <algorithm>

#include "ostrel/system/Constants.h"

namespace vostrane {
namespace {

constexpr double LEAST_WIDTH = 2424;
constexpr double LEAST_SCREEN_HEIGHT = 1536;
constexpr std::uint32_t BLACK = 0x000000;
constexpr double OPACITY = 0.5;

}  // namespace

// The larger width wins: a screen 2000 wide gets a strip of 2424, one 3000 wide gets 3000.
std::shared_ptr<Quad> createShadeStrip(double height) {
    auto shade = create<Quad>(std::max(LEAST_WIDTH, Constants::getInstance().screenBounds().width), height, BLACK);
    shade->setAlpha(OPACITY);
    return shade;
}

std::shared_ptr<Quad> createScreenShade() {
    const Rect screen = Constants::getInstance().screenBounds();
    auto shade = createShadeStrip(std::max(LEAST_SCREEN_HEIGHT, screen.height));
    shade->setPosition(screen.x, screen.y);
    return shade;
}

}  // namespace vostrane
