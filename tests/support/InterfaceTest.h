/// The base of tests of the game's screens: the shipped interface on a screen, with a stand-in for the engine.
#pragma once

#include "ostrel/gui/VlemButton.h"
#include "support/FakeShell.h"
#include "support/ScreenTest.h"
#include "vostrane/gui/base/MyPopupMgr.h"

namespace support {

/// Register the classes that the test builds, then call `loadInterface`. A text that does not fit its box makes the
/// drawing throw.
class InterfaceTest : public ScreenTest {
public:
    using ScreenTest::ScreenTest;
    using ScreenTest::tap;

    /// Loads the package's configuration, texts, fonts, sheets and GUI, and installs the shell and its popup layer.
    void loadInterface();

    /// Also gives the shell the map's catalogue, for screens that borrow its pictures.
    void loadMapAssets();

    /// Makes a popup, gives it its data, shows it as a top, modal one, and waits until it takes taps.
    template <class Popup, class... Data>
    std::shared_ptr<Popup> open(Data&&... data) {
        auto popup = platform::create<Popup>();
        popup->initialize(std::forward<Data>(data)...);
        shell->popups->addPopUp(popup, true, true, nullptr);
        finishTransitions();
        waitUntilItTakesTaps(*popup);
        return popup;
    }

    void finishTransitions();
    /// Or, at the most, for as long as a transition lasts.
    void waitUntilItTakesTaps(const ostrel::PopUp& popup);

    /// The topmost node of that name on the stage; "row2/btnGo" looks for each name below the one before. Throws when
    /// there is none.
    std::shared_ptr<ostrel::GUIContainer> node(std::string_view path) const;
    void tap(std::string_view path) { tap(*node(path)); }
    std::string textOf(std::string_view path) const;

    FakeShell* shell = nullptr;
    std::shared_ptr<vostrane::MyPopupMgr> popups;

private:
    void fitDesignSpace();
    void loadPackageFiles();
    void loadSheets(const std::vector<std::string>& groups);
    void installShell();
};

}  // namespace support
