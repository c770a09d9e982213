/*
 * Hides itself on systems other than iOS; on iOS it lays a shade strip behind the text and moves
 * the text down.
 */
#include "vostrane/gui/notices/AppleWarningContainer.h"

#include "ostrel/system/UtilsDevice.h"
#include "vostrane/gui/base/Shade.h"

namespace vostrane {

namespace {

constexpr double TEXT_SHIFT = 20;

}  // namespace

void AppleWarningContainer::bindSlots(Slots& slots) {
    GUIContainer::bindSlots(slots);
    slots.bind("txtApple", txtApple);
}

void AppleWarningContainer::initialize() {
    if (!UtilsDevice::isiOS()) return setVisible(false);
    const auto strip = createShadeStrip(APPLE_BG_HEIGHT);
    // The pivot becomes the middle of the strip's lower edge.
    strip->setPivotX(strip->width() / 2);
    strip->setPivotY(APPLE_BG_HEIGHT);
    // Index 0 puts the strip beneath the text that is already there.
    addChildAt(strip, 0);
    txtApple->setY(txtApple->y() + TEXT_SHIFT);
}

}  // namespace vostrane
