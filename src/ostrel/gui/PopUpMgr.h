/// The popup layer: top popups show at once, the others wait in a queue and show one at a time.
#pragma once

#include <vector>

#include "ostrel/gui/PopUp.h"

namespace ostrel {

struct PopUpOptions {
    /// Without its transitions.
    bool isCut = false;
    /// Shown at once, whatever else is shown and even when the layer is locked.
    bool isTop = false;
    bool isModal = true;
    /// Popups of this class are removed first.
    PopUpClass forceRemoveClass = nullptr;
    bool center = true;
};

/// Sends PopUpMgrEvent::MODAL_ON before it shows a modal popup and MODAL_OFF when modal popups go away.
class PopUpMgr : public Sprite {
public:
    /// Adds itself to the container.
    explicit PopUpMgr(Sprite& container, Point center = {});

    virtual void destroy() { removeAll(); }

    void addPopUp(const PopUpPtr& popup, const PopUpOptions& options = {});

    /// A queued popup just leaves the queue; a shown one no longer counts as shown and is asked to close.
    void removePopup(const PopUpPtr& popup);
    void removeAllPopupFromClass(PopUpClass popupClass);

    /// Destroys the shown popups without closing them; the queue stays as it is. Takes every child for a popup.
    virtual void removeAll();

    /// In the order in which they were shown.
    const std::vector<PopUpPtr>& currentPopUps() const { return _displayed; }
    bool currentPopUpIsCut() const;

    /// These look at queued and shown popups alike.
    bool holds(const PopUpPtr& popup) const { return isStacked(popup) || isDisplayed(popup); }
    bool hasPopUpofClass(PopUpClass popupClass) const;
    bool hasModalPopUp(PopUpClass popupClass) const;

    /// While the layer is locked the queue does not advance.
    void setGameLocked(bool locked);

    /// These scale the popups shown from now on, not the manager.
    void setScaleX(double scale) override { _popUpScale.x = scale; }
    void setScaleY(double scale) override { _popUpScale.y = scale; }

protected:
    void onCreated() override;

    bool isDisplayed(const PopUpPtr& popup) const;
    bool isStacked(const PopUpPtr& popup) const;

    virtual void askUnstackPopUp();
    virtual void printPopUp(const PopUpPtr& popup);
    virtual void onClosePopUp(const PopUpPtr& popup);
    virtual void cleanPopUp(const PopUpPtr& popup);
    virtual void center(PopUp& popup);

private:
    std::vector<PopUpPtr> queuedThenShown() const;

    std::weak_ptr<Sprite> _container;
    Point _center;
    std::vector<PopUpPtr> _queue;
    std::vector<PopUpPtr> _displayed;
    bool _gameLocked = false;
    Point _popUpScale{1, 1};
};

}  // namespace ostrel
