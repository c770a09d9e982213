/// What the model asks of the game around it: its switches and popups. The map is MapViewHost.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Callback.h"
#include "vostrane/Namespace.h"

namespace vostrane {

class MissionDatas;
class StepTutoDatas;

/// The shell overrides all of it for the player. As it stands it is the host of a profile that nobody watches.
class GameHost {
public:
    virtual ~GameHost() = default;

    virtual bool isInGame() const { return false; }
    virtual bool isAutoPilotActivated() const { return false; }
    virtual bool isNoInterpolationActivated() const { return false; }

    /// Whether any popup, or a mission list or mission details popup, is queued or shown.
    virtual bool hasAnyPopUp() const { return false; }
    virtual bool hasMissionPopUp() const { return false; }

    /// Opens the wait notice and answers what closes that very notice, or does nothing once it is gone. Given to
    /// `RemoteClient::whenDone`, so that the notice leaves with its call whatever the call's callbacks do.
    virtual Callback<> addPopupWaitForServer() { return {}; }
    virtual void addPopUpNetworkError() {}

    /// These three queue a modal popup.
    virtual void openMissionList(const std::vector<std::shared_ptr<MissionDatas>>& /*missions*/) {}
    virtual void openMissionDetails(const std::shared_ptr<MissionDatas>& /*mission*/) {}
    virtual void openTutoPopUp(const StepTutoDatas& /*step*/) {}

    /// These two open an alert, with a choice or without, on top and modal, then play the sound "_Warning".
    virtual void askConfirmation(const std::string& /*text*/, const Callback<>& /*onOk*/) {}
    virtual void showWarning(const std::string& /*text*/) {}
};

}  // namespace vostrane
