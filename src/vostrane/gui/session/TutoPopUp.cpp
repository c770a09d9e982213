/*
 * Builds a tutorial popup from either kind of lesson and fills its picture and message. The
 * variant travels whole from createFor through the popup to its content, which alone tells the two
 * kinds apart.
 */
#include "vostrane/gui/session/TutoPopUp.h"

#include "ostrel/gui/GUIClasses.h"
#include "vostrane/game/StageHost.h"

namespace vostrane {

std::shared_ptr<TutoPopUp> TutoPopUp::createFor(const TutoDatas& datas) {
    // Compiles only while each alternative of TutoDatas has getPopupExport.
    const std::string name = std::visit([](const auto& each) { return each.getPopupExport(); }, datas);
    // The cast gives null for an object of another class, which the check below turns into an
    // error.
    auto popup = std::dynamic_pointer_cast<TutoPopUp>(GUIClasses::getInstance().create(name, {}));
    if (!popup) throw Error("the class \"{}\" is no tutorial popup", name);
    popup->initialize(datas);
    return popup;
}

void TutoPopUp::initializeContent() {
    labelAs<TutoPopUp_inter>()->initialize(getDatas());
}

void TutoPopUp_inter::bindSlots(Slots& slots) {
    MyPopupInteractive::bindSlots(slots);
    slots.bind("mcItem", mcItem);
    slots.bind("txt", txt);
}

void TutoPopUp_inter::initialize(const TutoDatas& datas) {
    initialize();
    if (const auto* step = std::get_if<StepTutoDatas>(&datas)) {
        mcItem->showNode(step->getThumb());
        txt->setText(step->getMessage());
    } else {
        // With two alternatives this get cannot miss; a third one would land here and make it
        // throw.
        const auto& achievement = std::get<AchievementDatas>(datas);
        mcItem->show(achievement.thumb());
        txt->setText(achievement.ids());
    }
    if (StageHost::getInstance().isAutoPilotActivated()) close();
}

}  // namespace vostrane
