/// Shows one screen at a time: a new screen waits until the shown one has closed.
#pragma once

#include "ostrel/gui/Screen.h"
#include "platform/core/ClassRegistry.h"

namespace ostrel {

/// The screens to which `previousScreen` can go back, under their short class names.
using ScreenClasses = ClassRegistry<Screen, const Value&>;

class ScreenMgr : public Sprite {
public:
    static constexpr std::string_view DEFAULT_QUALITY = "high";

    /// Adds itself to the container.
    explicit ScreenMgr(Sprite& container, Point position = {});

    void setDefaultSwitchStageQuality(std::string_view interfaceQuality = DEFAULT_QUALITY,
                                      std::string_view transitionQuality = DEFAULT_QUALITY);

    /// Replaces the screen that is still waiting, if any.
    virtual void createScreen(std::shared_ptr<Screen> screen);
    virtual void launchClose(Screen& screen) { screen.close(); }
    void closeCurrentScreen();

    /// Opens a new screen of the class that last made room for another.
    void previousScreen(const Value& data = {});

    /// Hooks for a game that knows its screens by id.
    virtual void createScreenById(std::string_view /*screenId*/, bool /*doTransitionEnd*/ = false,
                                  const Value& /*data*/ = {}) {}
    virtual void gotoPreviousScreen(std::string_view /*defaultBackId*/) {}

    bool hasNextScreen() const { return _next != nullptr; }
    bool hasScreen() const { return _displayed || _next; }
    const std::shared_ptr<Screen>& getCurrentScreen() const { return _displayed; }
    const std::shared_ptr<Screen>& getNextScreen() const { return _next; }

    virtual void destroy();

protected:
    void onCreated() override;
    virtual void closeScreen(ModuleEvent& event);
    virtual void nextScreen();

private:
    std::shared_ptr<Screen> _displayed;
    std::shared_ptr<Screen> _next;
    std::weak_ptr<Sprite> _container;
    std::string _defaultUIQuality{DEFAULT_QUALITY};
    std::string _defaultTransitionQuality{DEFAULT_QUALITY};
    std::string _previousScreenClass;
};

}  // namespace ostrel
