/*
 * Shows how far a running step has come, as a bar and a number that each `update` refreshes.
 */
#include "vostrane/gui/menu/MenuSubFieldStateProgress.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "ostrel/assets/AssetInstance.h"
#include "platform/core/Convert.h"

namespace vostrane {
namespace {

constexpr double PERCENT_PER_FRAME = 2;

}  // namespace

void MenuSubFieldStateProgress::bindSlots(Slots& slots) {
    MenuSubFieldStateType::bindSlots(slots);
    slots.bind("progressBar", progressBar);
    slots.bind("txtProgress", txtProgress);
}

void MenuSubFieldStateProgress::fill() {
    // It comes unasked, so it lets touches through to the sub-fields that it covers.
    setTouchable(false);
    update();
}

void MenuSubFieldStateProgress::update() {
    // Never below 1, so the first call differs from the initial `_shownPercentage` of 0 and writes
    // the text.
    const int percentage = std::max(1, toInt32(field().progress() * 100));
    // A progress of 0.5 gives 50 percent and frame 25; 1 percent gives 0.5, which rounds up to
    // frame 1.
    progressBar->getAsset()->setCurrentFrame(toInt32(roundHalfUp(percentage / PERCENT_PER_FRAME)));
    if (std::exchange(_shownPercentage, percentage) != percentage) txtProgress->setText(fmt::format("{}%", percentage));
    // Tests the progress itself, as `percentage` cannot reach 0.
    if (field().progress() == 0) closeMenu();
}

}  // namespace vostrane
