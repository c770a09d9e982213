/*
 * Holds the mission of one state of the details popup, listens to its button and lets the state
 * close the whole popup.
 */
#include "vostrane/gui/missions/MissionDetailsPopUpState.h"

#include "ostrel/gui/InteractiveLabel.h"

namespace vostrane {

void MissionDetailsPopUpState::bindSlots(Slots& slots) {
    GUIContainer::bindSlots(slots);
    slots.bind("btnYes", btnYes);
}

void MissionDetailsPopUpState::initialize(std::shared_ptr<MissionDatas> mission) {
    _mission = std::move(mission);
    listenButtons();
}

void MissionDetailsPopUpState::listenButtons() {
    btnYes->addTappedListener({this, &MissionDetailsPopUpState::yesClicked});
}

void MissionDetailsPopUpState::unlistenButtons() {
    btnYes->removeTappedListener();
}

void MissionDetailsPopUpState::close() {
    // Climbs two levels, from the state to its label container and on to the interactive content;
    // if either is missing, nothing closes.
    const auto states = container();
    const auto content = states ? std::dynamic_pointer_cast<InteractiveLabel>(states->container()) : nullptr;
    if (content) content->close();
}

void MissionDetailsPopUpState::destroy() {
    // Without a mission `initialize` has not set a listener, so there is none to remove.
    if (_mission) unlistenButtons();
    GUIContainer::destroy();
}

}  // namespace vostrane
