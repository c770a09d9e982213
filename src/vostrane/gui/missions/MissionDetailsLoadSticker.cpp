/*
 * Slides each product's bar between two positions that `initialize` measures from the layout. It
 * has to run before the first `updateBar`, as the limits are 0 until then.
 */
#include "vostrane/gui/missions/MissionDetailsLoadSticker.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Convert.h"
#include "vostrane/gui/missions/MissionGoalTexts.h"

namespace vostrane {
namespace {

/// How far a full bar goes past its end marker.
constexpr double OVERRUN = 5;

}  // namespace

void MissionDetailsLoadSticker::bindSlots(Slots& slots) {
    GUIContainer::bindSlots(slots);
    bindPerProduct(slots, "mcBar", mcBar);
    bindPerProduct(slots, "mcEmpty", mcEmpty);
}

void MissionDetailsLoadSticker::initialize() {
    for (const Product product : PRODUCTS) {
        // Once a bar has moved, measuring again would take its new place for the start.
        _limits[product] = {.minX = toInt32(mcBar[product]->x()), .maxX = toInt32(mcEmpty[product]->x() + OVERRUN)};
    }
}

void MissionDetailsLoadSticker::updateBar(Product product, int percent) {
    const Limits& limits = _limits[product];
    // With limits of 10 and 110, 25 percent puts the bar at 35, and 150 percent stops at 110.
    mcBar[product]->setX(std::lerp(limits.minX, limits.maxX, std::clamp(percent / 100.0, 0.0, 1.0)));
}

}  // namespace vostrane
