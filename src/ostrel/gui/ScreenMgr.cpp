/*
 * Keeps at most one screen displayed and one waiting. createScreen stores the waiting screen and
 * calls nextScreen, which asks the displayed screen to close or, when there is none, shows the
 * waiting one. The CLOSE event brings control to closeScreen, which empties the display and calls
 * nextScreen again to finish the switch.
 */
#include "ostrel/gui/ScreenMgr.h"

#include "platform/core/Log.h"

namespace ostrel {

ScreenMgr::ScreenMgr(Sprite& container, Point position) : _container(shared(&container)) {
    setPosition(position);
}

void ScreenMgr::onCreated() {
    _container.lock()->addChild(shared(this));
}

void ScreenMgr::setDefaultSwitchStageQuality(std::string_view interfaceQuality, std::string_view transitionQuality) {
    _defaultUIQuality = interfaceQuality;
    _defaultTransitionQuality = transitionQuality;
}

void ScreenMgr::createScreen(std::shared_ptr<Screen> screen) {
    // A screen replaced before it was shown no longer concerns the switch.
    if (_next) _next->removeEventListeners(this);
    _next = std::move(screen);
    _next->addEventListener(ModuleEvent::CLOSE, this, &ScreenMgr::closeScreen);
    nextScreen();
}

void ScreenMgr::closeCurrentScreen() {
    if (_displayed) _displayed->close();
}

void ScreenMgr::previousScreen(const Value& data) {
    log::debug("previousScreen:{}", _previousScreenClass);
    if (!_previousScreenClass.empty()) createScreen(ScreenClasses::getInstance().create(_previousScreenClass, data));
}

void ScreenMgr::closeScreen(ModuleEvent& event) {
    auto& screen = static_cast<Screen&>(*event.target());
    screen.removeEventListeners(this);
    removeChild(screen);
    if (&screen == _displayed.get()) _displayed.reset();
    nextScreen();
}

void ScreenMgr::nextScreen() {
    if (_displayed) {
        Screen& shown = *_displayed;
        // Noted only when a screen is asked to make room, so closing one with nothing waiting
        // leaves the earlier name in place.
        _previousScreenClass = className(typeid(shown));
        launchClose(shown);
    } else if (const auto screen = std::exchange(_next, nullptr)) {
        addChild(screen);
        // Set before launch, so that a screen that closes while launching is recognised in
        // closeScreen.
        _displayed = screen;
        if (!screen->HasQualityAlreadyDefined()) screen->setQualitySwitch(_defaultUIQuality, _defaultTransitionQuality);
        screen->launch();
    }
}

void ScreenMgr::destroy() {
    // Both fields are emptied before the loop body runs, so code called from here already finds no
    // screen.
    for (const auto& screen : {std::exchange(_displayed, nullptr), std::exchange(_next, nullptr)}) {
        if (!screen) continue;
        removeChild(*screen);
        screen->removeEventListeners(this);
        screen->destroy();
    }
}

}  // namespace ostrel
