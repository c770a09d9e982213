/// What the map and the interface ask of the engine's popup layer: queue a popup, close one, alert the player.
#pragma once

#include <optional>
#include <string>

#include "ostrel/gui/PopUpMgr.h"
#include "vostrane/game/InstalledHost.h"

namespace vostrane {

/// The engine installs its EnginePopups as this host; tests of one screen install support::FakePopups.
class PopupHost {
public:
    static PopupHost& getInstance() { return installedHost<PopupHost>("PopupHost"); }

    virtual ~PopupHost() = default;

    /// A top popup shows at once, any other waits its turn. Popups of `singletonClass` are removed first.
    virtual void addPopUp(const PopUpPtr& popup, bool isTop = false, bool isModal = false,
                          PopUpClass singletonClass = nullptr) = 0;
    virtual void closeCurrentPopUp() = 0;
    virtual PopUpMgr& getPopupMgr() = 0;

    /// Queued or shown.
    bool hasWaitingPopUp(PopUpClass popupClass) { return getPopupMgr().hasPopUpofClass(popupClass); }

    /// The alert sends the player's choice as an AlertEvent.
    virtual PopUpPtr openAlertChoice(const std::string& message, bool isModal = true) = 0;
    virtual void addPopUpNetworkError(const std::optional<std::string>& message = {}, bool isWarning = false) = 0;

    /// The player has read that alert. The call that failed may have reached the server or not: this finds out.
    virtual void recoverFromError() = 0;
};

}  // namespace vostrane
