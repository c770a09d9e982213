/*
 * Runs a dotted saving text from the selection until the tick is reported as recorded. settle only
 * leaves a flag; addDot, called by the timer, acts on it when a round of dots ends, and
 * finishSaving then restores the box's own text.
 */
#include "vostrane/gui/missions/RemoteCheckBox.h"

#include "ostrel/system/GUIDispatcher.h"
#include "vostrane/model/GUIGameEvent.h"
#include "vostrane/model/GameTexts.h"

namespace vostrane {
namespace {

constexpr Milliseconds DOT_INTERVAL = 100;
constexpr std::size_t MAX_DOTS = 3;

}  // namespace

void RemoteCheckBox::setText(std::string text) {
    _text = std::move(text);
    show(_text);
}

void RemoteCheckBox::show(std::string text) {
    _shown = std::move(text);
    redecorate();
}

void RemoteCheckBox::askSelected() {
    showSaving();
    DecoratedButton::askSelected();
    _dotTimer.startRepeating(DOT_INTERVAL, {this, &RemoteCheckBox::addDot});
}

void RemoteCheckBox::addDot() {
    // The dots go 1, 2, 3 and back to 0, so a round takes four ticks, or 400 ms. A settle during a
    // round waits for this return to 0.
    if (++_dots > MAX_DOTS) {
        _dots = 0;
        if (_mustSettle) return finishSaving();
    }
    showSaving();
}

void RemoteCheckBox::showSaving() {
    show(localise("IDS_SAVE_SETTINGS").append(_dots, '.'));
}

void RemoteCheckBox::hide() {
    setVisible(false);
    _dotTimer.stop();
}

void RemoteCheckBox::settle() {
    // Without a running timer no round would ever end, so the call has no effect.
    if (_dotTimer.running()) _mustSettle = true;
}

void RemoteCheckBox::finishSaving() {
    _dotTimer.stop();
    show(_text);
    GUIDispatcher::getInstance().dispatchEvent(GUIGameEvent(GUIGameEvent::HIDE_HOME_CHECKBOX));
}

void RemoteCheckBox::destroy() {
    _dotTimer.stop();
    DecoratedButton::destroy();
}

}  // namespace vostrane
