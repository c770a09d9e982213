/// A game with round figures, small enough to work out by hand, and a host that notes what it is asked.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "vostrane/model/Profile.h"

namespace support {

using DataFiles = std::map<std::string, std::string, std::less<>>;

/// The data files by name; SmallGame.cpp shows their figures.
DataFiles smallGameFiles();
vostrane::SharedCatalogues cataloguesOf(const DataFiles& files = smallGameFiles());

/// A mission of the profile's catalogue, not started.
vostrane::MissionDatas missionOf(const vostrane::Profile& profile, std::string_view id);
vostrane::ItemDesc itemOf(const vostrane::Profile& profile, std::string_view id);

class RecordingHost final : public vostrane::GameHost, public platform::Object {
public:
    bool isInGame() const override { return true; }
    bool isAutoPilotActivated() const override { return autoPilot; }
    bool hasAnyPopUp() const override { return popUpShown; }
    bool hasMissionPopUp() const override { return popUpShown; }

    platform::Callback<> addPopupWaitForServer() override;
    void addPopUpNetworkError() override { asked.emplace_back("network error"); }
    void openMissionList(const std::vector<std::shared_ptr<vostrane::MissionDatas>>& missions) override;
    void openMissionDetails(const std::shared_ptr<vostrane::MissionDatas>& mission) override;
    void openTutoPopUp(const vostrane::StepTutoDatas& step) override { asked.push_back("tuto " + step.getThumb()); }
    void askConfirmation(const std::string& text, const platform::Callback<>& onOk) override;
    void showWarning(const std::string& text) override { asked.push_back("warning " + text); }

    /// What was asked since the last time.
    std::vector<std::string> take() { return std::exchange(asked, {}); }

    std::vector<std::string> asked;
    std::shared_ptr<vostrane::MissionDatas> details;
    platform::Callback<> confirm;
    /// Set by the mission popups; a test clears it to close them.
    bool popUpShown = false;
    bool autoPilot = false;

private:
    int _waitNotices = 0;
};

}  // namespace support
