/// The base of the states of the mission details that carry controls.
#pragma once

#include "ostrel/gui/VlemButton.h"
#include "vostrane/model/MissionDatas.h"

namespace vostrane {

class MissionDetailsPopUpState : public GUIContainer {
public:
    using GUIContainer::GUIContainer;
    using GUIContainer::initialize;

    /// An override calls this first, then fills its texts.
    virtual void initialize(std::shared_ptr<MissionDatas> mission);
    void destroy() override;

protected:
    void bindSlots(Slots& slots) override;

    virtual void listenButtons();
    virtual void unlistenButtons();
    virtual void yesClicked() { close(); }

    /// Closes the popup.
    virtual void close();

    static std::shared_ptr<GUITextContainer> getTxtSprIn(const GUIContainer& node) {
        return node.child<GUITextContainer>("txt");
    }

    MissionDatas& mission() const { return *_mission; }

private:
    Slot<VlemButton> btnYes;
    std::shared_ptr<MissionDatas> _mission;
};

}  // namespace vostrane
