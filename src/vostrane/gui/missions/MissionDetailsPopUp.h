/// Shows one mission: on offer, under way, won or lost. It also has the server confirm a run that has just ended.
#pragma once

#include "vostrane/gui/base/MyPopup.h"
#include "vostrane/gui/base/MyPopupInteractive.h"
#include "vostrane/model/MissionDatasEnd.h"

namespace vostrane {

class MissionDetailsPopUp final : public MyPopup {
public:
    using MyPopup::initialize;
    void initialize(std::shared_ptr<MissionDatas> mission) { _mission = std::move(mission); }

private:
    void initializeContent() override;
    void prepareStates(GUIContainer& content) override;

    std::shared_ptr<MissionDatas> _mission = std::make_shared<MissionDatas>();
};

class MissionDetailsPopUp_states final : public GUILabelContainer {
public:
    static constexpr std::string_view LABEL_LOADING = "_Loading";
    static constexpr std::string_view LABEL_START = "_Start";
    static constexpr std::string_view LABEL_CURRENT = "_Current";
    static constexpr std::string_view LABEL_WIN = "_Win";
    static constexpr std::string_view LABEL_LOSE = "_Lose";

    using GUILabelContainer::GUILabelContainer;

private:
    LabelList getLabelList() const override {
        return {LABEL_LOADING, LABEL_START, LABEL_CURRENT, LABEL_WIN, LABEL_LOSE};
    }
};

class MissionDetailsPopUp_inter final : public MyPopupInteractive {
public:
    using MyPopupInteractive::initialize;
    using MyPopupInteractive::MyPopupInteractive;

    void initialize(std::shared_ptr<MissionDatas> mission);
    /// Builds ahead the state that `initialize` shows at once for a mission on offer or under way, with the texts of
    /// its story and its rewards drawn ahead.
    void prepareState(const MissionDatas& mission);

private:
    void bindSlots(Slots& slots) override;
    void showState(std::string_view suffix);
    void showResult(bool won);
    void checkResult(const std::shared_ptr<MissionDatasEnd>& run);

    Slot<MissionDetailsPopUp_states> missionStates;
    std::shared_ptr<MissionDatas> _mission;
};

}  // namespace vostrane
