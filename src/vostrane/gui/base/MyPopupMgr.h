/// The game's popup layer: it adds the shade that lies beneath the newest modal popup.
#pragma once

#include <vector>

#include "ostrel/gui/PopUpMgr.h"
#include "vostrane/gui/base/Shade.h"

namespace vostrane {

/// Unlike its base, it sends MODAL_OFF at the close of every modal popup, and it centres nothing. On a screen too short
/// for a popup between the HUD's counters and the bottom edge, as the widest phones are, it lowers the popups so that
/// their ribbons clear the counters.
class MyPopupMgr final : public PopUpMgr {
public:
    using PopUpMgr::PopUpMgr;

    /// The engine's answer to MODAL_ON and MODAL_OFF: lifts the shade to the top, or puts it back where it was.
    void setModal(bool modal);
    /// The value last given to `setModal`.
    bool isModal() const { return _isModal; }

    /// Closes the newest popup, if there is one.
    void removeCurrent();
    void removeAll() override;

    /// Once a second: shows the oldest queued popup when none is shown, as is the case after `removeAll`, and sends
    /// MODAL_OFF again while the modal state or the shade outlives every shown modal popup, as it does when a listener
    /// of the first one failed. While one is shown, the shade lies right below the newest.
    void resumeQueue();

private:
    void onClosePopUp(const PopUpPtr& popup) override;
    void printPopUp(const PopUpPtr& popup) override;
    void center(PopUp& /*popup*/) override {}
    void keepClearOfTheCounters(PopUp& popup) const;
    /// Whether something on it keeps to an edge of the screen, as the log-in's strip does: such a popup stays where it
    /// is.
    static bool holdsAnchors(PopUp& popup);
    Sprite& getModalDrawContainer() { return *this; }

    void raiseShade();
    void lowerShade();
    void keepShadeBelowNewestModal();
    /// Among the children, the shade passed over; 0 when no popup is modal.
    int newestModalIndex() const;

    bool _isModal = false;
    std::shared_ptr<Quad> _modalQuad = createScreenShade();
    /// Where the shade stood each time it was lifted above a newer modal popup.
    std::vector<int> _depths;
};

}  // namespace vostrane
