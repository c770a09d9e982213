/*
 * Turns touches into a highlight and a click. They arrive in two ways: `onTouch` is handed them
 * and runs the highlight, while art prepared by `catchTouches` receives them itself, passes them
 * to the map and only acts on the end of a tap. Subclasses supply the overlay and the action.
 */
#include "vostrane/map/DalleDecorInteractive.h"

#include "platform/core/Log.h"
#include "vostrane/map/LvlDParser.h"

namespace vostrane {

void DalleDecorInteractive::onTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        setMouseOverEffect(true);
    } else if (touch.phase == TouchPhase::Ended) {
        // The highlight goes before the action, so that whatever a click opens finds the tile in
        // its normal state. A cancelled touch drops the highlight without acting.
        setMouseOverEffect(false);
        askClick(touch);
    } else if (touch.phase == TouchPhase::Cancelled) {
        setMouseOverEffect(false);
    }
}

void DalleDecorInteractive::destroy() {
    removeOverlay();
    DalleDecorUpdate::destroy();
}

void DalleDecorInteractive::setMouseOverEffect(bool on) {
    if (on) {
        addOverlay(LABEL_ASSET_SELECTED);
    } else {
        removeOverlay();
    }
}

void DalleDecorInteractive::askClick(const Touch& /*touch*/) {
    log::debug("DalleDecorInteractive::askClick");
}

bool DalleDecorInteractive::checkClickOnTarget(Point position) const {
    const auto area = hitArea();
    return area && area->hitTestGlobal(position);
}

void DalleDecorInteractive::catchTouches() {
    const auto area = hitArea();
    // An asset without the marker "mcHit" is left as it is and gets no listener.
    if (!area) return;
    asset()->templateLayer()->setVisible(true);
    asset()->templateLayer()->setAlpha(0);
    area->setTouchable(true);
    asset()->setTouchable(true);
    setTouchable(true);
    setTouchChildren(true);
    addEventListener(TouchEvent::TOUCH, this, &DalleDecorInteractive::onArtTouch);
}

void DalleDecorInteractive::freeAsset() {
    // There may be no asset yet, as `update` frees before it builds.
    if (asset()) asset()->setTouchable(false);
    DalleDecorUpdate::freeAsset();
}

void DalleDecorInteractive::onArtTouch(TouchEvent& event) {
    // The map sees the touch in each phase because its call stands first in the condition. A click
    // needs both its consent and the end of the touch.
    if (spMgr().builder().onTouch(event) && event.touch.phase == TouchPhase::Ended) askClick(event.touch);
}

}  // namespace vostrane
