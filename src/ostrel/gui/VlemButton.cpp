/*
 * Turns touches into looks, sounds and a tap callback. The first arrival on the stage swaps the
 * hit zone for its bare content and starts listening, unless the button is disabled. From then on
 * handleTouches sends each phase to its own handler, and the handlers call the ask methods, which
 * pick the state child to show. The look is itself part of the logic: on release the current
 * suffix decides whether the touch was a tap. Selected and disabled are separate marks, and each
 * setter also turns touches off.
 */
#include "ostrel/gui/VlemButton.h"

#include "ostrel/sound/AGUIButtonSoundStateMgr.h"
#include "platform/display/TouchEvent.h"

namespace ostrel {
namespace {

constexpr std::string_view HIT_ZONE_NAME = "hit";

}  // namespace

VlemButton::VlemButton(std::string assetId) : GUILabelContainer(std::move(assetId)) {}

VlemButton::~VlemButton() = default;

void VlemButton::bindSlots(Slots& slots) {
    GUILabelContainer::bindSlots(slots);
    slots.bindOptional("btnLabel", btnLabel);
}

void VlemButton::onBuilt() {
    GUILabelContainer::onBuilt();
    _hit = getChildByName(HIT_ZONE_NAME);
    askUp();
    if (const auto& makeSoundStates = AGUIButtonSoundStateMgr::currentClass()) _soundStates = makeSoundStates();
}

void VlemButton::added() {
    // The mark is set on the first arrival and also lets switchLabel raise the caption from then
    // on.
    if (std::exchange(_hasArrived, true)) return;
    GUILabelContainer::added();
    setUseHandCursor(true);
    if (!_isDisabled) {
        askUp();
        addListeners();
    }
    adoptHitZone();
    raiseCaption();
}

void VlemButton::adoptHitZone() {
    const auto zone = findChild(HIT_ZONE_NAME);
    const DisplayObjectPtr area = zone ? zone->content() : nullptr;
    if (!area) return;
    _hit = area;
    area->setAlpha(0);
    area->setTouchable(true);
    // Index 0 puts the area beneath the looks and the caption. It has to leave the zone before the
    // zone is destroyed below.
    addChildAt(area, 0);
    // The zone has not yet heard of its own arrival, so its removal would not destroy it.
    zone->destroy();
    removeChild(*zone);
}

void VlemButton::switchLabel(std::string_view suffix) {
    GUILabelContainer::switchLabel(suffix);
    if (_hasArrived) raiseCaption();
}

void VlemButton::raiseCaption() {
    // A label switch can put a new look above the caption, so the caption goes back to the last
    // index. The parent is checked because only a direct child has an index here.
    if (btnLabel && btnLabel->parent() == this) setChildIndex(*btnLabel, numChildren() - 1);
}

void VlemButton::addListeners() {
    setUseHandCursor(true);
    addEventListener(TouchEvent::TOUCH, this, &VlemButton::handleTouches);
}

void VlemButton::removeListeners() {
    setUseHandCursor(false);
    removeEventListener(TouchEvent::TOUCH, this, &VlemButton::handleTouches);
}

void VlemButton::handleTouches(TouchEvent& event) {
    switch (event.touch.phase) {
        case TouchPhase::Began: return onPress(event.touch);
        case TouchPhase::Moved: return onMove(event.touch);
        case TouchPhase::Ended: return onRelease();
        case TouchPhase::Cancelled: return onCancel();
        case TouchPhase::Hover: return;
    }
}

void VlemButton::onPress(const Touch& touch) {
    _pressPosition = touch.position;
    _pressTimer.startOnce(CANCEL_CLICK_THRESHOLD, {this, &VlemButton::clearClick});
    _isReleaseOffButton = false;
    askDown(&touch);
    _isDown = true;
}

void VlemButton::onMove(const Touch& touch) {
    // The distance is measured from the start of the press, not from the last move: an offset of
    // 12 by 16 is exactly 20 and still a click, while 15 by 20 is 25 and ends it.
    if ((touch.position - _pressPosition).length() > CANCEL_CLICK_DISTANCE) clearClick();
    if (hitTest(touch.locationIn(*this))) return;
    // Going back to the up look is what cancels the tap, since onRelease reads the suffix; sliding
    // back onto the button does not restore the down look.
    askUp();
    _isReleaseOffButton = true;
}

void VlemButton::onRelease() {
    if (_isDown && suffix() != LABEL_UP) {
        askMouseUp();
    } else {
        askUp();
    }
    clearClick();
}

void VlemButton::onCancel() {
    _isDown = false;
    askUp();
    clearClick();
}

void VlemButton::askUp() {
    // The resting look depends on the selected mark, so callers can ask for it without knowing
    // which one applies.
    if (_isSelected) {
        askSelected();
    } else {
        switchLabel(LABEL_UP);
    }
}

void VlemButton::askDown(const Touch* touch) {
    if (_isSelected) return;
    // Without a touch, as when code asks for the down look, no sound is played.
    if (touch && _soundStates) _soundStates->askDown();
    if (containsLabel(LABEL_DOWN)) switchLabel(LABEL_DOWN);
}

void VlemButton::askMouseUp() {
    // The look is restored before the callback, so a look that the callback chooses is not
    // overwritten.
    if (!_isSelected) askUp();
    if (!_onTap) return;
    onTapped();
    _onTap(*this);
    if (_tapOnce) _onTap = nullptr;
}

void VlemButton::askDisable() {
    if (containsLabel(LABEL_DISABLE)) switchLabel(LABEL_DISABLE);
    _isDisabled = true;
    removeListeners();
    setTouchable(false);
}

void VlemButton::askEnable() {
    // Enabling a button that is not disabled changes nothing, so a selected one stays untouchable.
    if (!_isDisabled) return;
    askUp();
    addListeners();
    _isDisabled = false;
    setTouchable(true);
}

void VlemButton::askSelected() {
    switchLabel(LABEL_SELECTED);
    setTouchable(false);
}

void VlemButton::askUnselected() {
    // On a disabled button only the mark changes; the look and the touches wait for askEnable,
    // whose askUp reads the new mark.
    if (_isDisabled) return;
    setTouchable(true);
    askUp();
}

void VlemButton::select() {
    _isSelected = true;
    askSelected();
}

void VlemButton::unselect() {
    _isSelected = false;
    askUnselected();
}

bool VlemButton::switchSelect() {
    if (_isSelected) {
        unselect();
    } else {
        select();
    }
    return _isSelected;
}

void VlemButton::setSoundMode(std::string_view mode) {
    if (_soundStates) _soundStates->setMode(mode);
}

void VlemButton::destroy() {
    GUILabelContainer::destroy();
    removeListeners();
    // Leaving the stage keeps the sound states and the touch area; only an explicit destroy ends them.
    if (isLeavingStage()) return;
    if (const auto soundStates = std::exchange(_soundStates, nullptr)) soundStates->destroy();
    _hit.reset();
}

}  // namespace ostrel
