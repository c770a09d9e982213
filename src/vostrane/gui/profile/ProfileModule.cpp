/*
 * Shows one of two tabs, each a label of the same states container, and fills a tab again whenever
 * its button is tapped. The container stays hidden from the build until initialize brings the data
 * and opens the statistics. The early build can run before that, since it reads no data.
 */
#include "vostrane/gui/profile/ProfileModule.h"

#include "vostrane/gui/profile/ProfileModuleAchievements.h"
#include "vostrane/gui/profile/ProfileModuleInfos.h"

namespace vostrane {

void ProfileModule::bindSlots(Slots& slots) {
    GUIContainer::bindSlots(slots);
    slots.bind("states", states);
    slots.bind("btnClose", btnClose);
    slots.bind("btnStat", btnStat);
    slots.bind("btnSuccess", btnSuccess);
}

void ProfileModule::onBuilt() {
    GUIContainer::onBuilt();
    // Until it is filled, a tab's pooled texts hold the words of the profile shown before.
    states->setVisible(false);
}

void ProfileModule::initialize(ProfileModuleDatas datas, Callback<> onClose) {
    // Stored before showStatistics reads it, and kept because each later tap on a tab reads it
    // again.
    _datas = std::move(datas);
    btnClose->addTappedListener({this, [close = std::move(onClose)] { close(); }});
    btnStat->addTappedListener({this, &ProfileModule::showStatistics});
    btnSuccess->addTappedListener({this, &ProfileModule::showAchievements});
    states->setVisible(true);
    showStatistics();
}

void ProfileModule::prepareStatistics() {
    states->prepareLabel(ProfileModule_states::LABEL_INFOS);
    btnStat->prepareLabel(VlemButton::LABEL_SELECTED);
}

void ProfileModule::showStatistics() {
    states->switchLabel(ProfileModule_states::LABEL_INFOS);
    btnSuccess->unselect();
    btnStat->select();
    // Comes after the switch, since labelAs works on the label now shown. The profile pointer is
    // dereferenced here and must not be null.
    states->labelAs<ProfileModuleInfos>()->initialize(*_datas.profile);
}

void ProfileModule::showAchievements() {
    states->switchLabel(ProfileModule_states::LABEL_ACHIEVEMENTS);
    btnStat->unselect();
    btnSuccess->select();
    // Takes the whole data, not just the profile, because the trophies also need isMe.
    states->labelAs<ProfileModuleAchievements>()->initialize(_datas);
}

}  // namespace vostrane
