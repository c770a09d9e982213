/// A module made for one use, which PopUpMgr shows and destroys.
#pragma once

#include <optional>

#include "ostrel/gui/Module.h"
#include "platform/core/Clock.h"

namespace ostrel {

/// Built from the GUI asset that bears the name of its class. Sends ModuleEvent::CLOSE when it has closed.
///
/// Its controls take no finger that lands before a person could have seen them: for `SETTLING_TIME` after the content
/// shows, a finger that lands on the popup reaches the popup itself and nothing on it. So a popup that opens by itself
/// while the player taps what it covers, as the tutorial's do, takes none of those taps for an answer.
///
/// A popup never stays on the screen because a step of its own failed: when its opening, its content or its closing
/// throws, the error is reported and the popup is gone at once, as if it had closed.
class PopUp : public Module {
public:
    /// A person's quickest answer to what appears.
    static constexpr Milliseconds SETTLING_TIME = 300;

    PopUp() = default;

    void launch() override;
    void close() override;
    /// Sends CLOSE, then tells the manager as a plain call: a listener that fails cannot leave it shown.
    void hide() override;
    void ready() override;
    DisplayObject* hitTest(Point point, bool forTouch = false) override;
    /// Whether a finger that lands now reaches its controls: its content shows, takes touches and has settled.
    bool takesTaps() const;

    /// The manager's own hook, told once.
    void setOnClosed(Callback<> onClosed) { _onClosed = std::move(onClosed); }

    /// Told by the manager that takes the popup, to queue it or to show it: from here on it is the player's. Until
    /// then it may be built, even built ahead, but it is nobody's yet.
    virtual void taken() {}

    /// Work of the popup or of anything on it threw: its content may be half built, its buttons unwired. A shown or
    /// queued popup leaves on the next turn of the loop, as if it had closed, outside the work that failed.
    void onOwnWorkFailed() override;

    /// Whether the popup was shown at once rather than queued.
    bool isTop() const { return _isTop; }
    void setIsTop(bool top) { _isTop = top; }
    bool isModal() const { return _isModal; }
    void setIsModal(bool modal) { _isModal = modal; }
    bool mustBeCentered() const { return _mustBeCentered; }
    void setMustBeCentered(bool centered) { _mustBeCentered = centered; }
    /// Whether the manager's popup scale applies.
    bool isScalable() const { return _isScalable; }
    void setIsScalable(bool scalable) { _isScalable = scalable; }

protected:
    std::string defaultAssetId() const override { return className(typeid(*this)); }
    /// An opening transition that replaces the content would throw away a content built with the popup.
    bool defersFirstLabel() const override { return true; }
    void enterContent() override;

private:
    /// Runs one step; if it throws, reports it under the popup's class and that step, and leaves.
    template <class Step>
    void runOrLeave(std::string_view stepName, Step&& step);

    Callback<> _onClosed;
    /// When the content last showed, on the loop's clock.
    std::optional<Milliseconds> _shownAt;
    /// A leave is on its way: it is logged once.
    bool _isLeaving = false;
    bool _isTop = false;
    bool _isModal = false;
    bool _mustBeCentered = false;
    bool _isScalable = true;
};

using PopUpPtr = std::shared_ptr<PopUp>;

/// Stands for a class of popups and its subclasses: `popUpClass<AlertPopUp>`.
using PopUpClass = bool (*)(const PopUp&);

template <class T>
bool popUpClass(const PopUp& popup) {
    return dynamic_cast<const T*>(&popup) != nullptr;
}

}  // namespace ostrel
