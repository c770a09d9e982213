/*
 * Shows a won achievement in two passes that share their code. The popup holds the achievement and
 * hands it to its content, first to prepare texts and trophy, then to show them. Both passes go
 * through giveTexts and placeTrophy, so what is prepared is what appears.
 */
#include "vostrane/gui/session/SuccessPopUp.h"

#include "vostrane/game/SocialHost.h"
#include "vostrane/game/SoundMgrVostrane.h"
#include "vostrane/game/StageHost.h"
#include "vostrane/gui/profile/ProfileModuleAchievementsEntry.h"
#include "vostrane/gui/profile/TrophyFace.h"

namespace vostrane {

void SuccessPopUp::initializeContent() {
    // value() throws if no achievement was given, whereas prepareStates just skips its work in
    // that case.
    labelAs<SuccessPopUp_inter>()->initialize(_achievement.value());
}

void SuccessPopUp::prepareStates(GUIContainer& content) {
    auto* inter = dynamic_cast<SuccessPopUp_inter*>(&content);
    if (inter && _achievement) inter->expectTexts(*_achievement);
}

void SuccessPopUp_inter::bindSlots(Slots& slots) {
    MyPopupInteractive::bindSlots(slots);
    slots.bind("txtGains", txtGains);
    slots.bind("txtInfos", txtInfos);
    slots.bind("btnPublish", btnPublish);
    slots.bind("mcTemplate", mcTemplate);
}

void SuccessPopUp_inter::initialize(const AchievementDatas& achievement) {
    initialize();
    giveTexts(achievement, TextUse::Show);
    showTrophy(achievement);
    // The lambda keeps its own copy of the achievement, since the reference passed in need not
    // live until the tap.
    btnPublish->addTappedListener({this, [this, achievement] { publish(achievement); }});
    SoundMgrVostrane::play(SoundMgrVostrane::SND_GAIN_COINS);
    if (StageHost::getInstance().isAutoPilotActivated()) close();
}

void SuccessPopUp_inter::expectTexts(const AchievementDatas& achievement) {
    giveTexts(achievement, TextUse::Ahead);
    ProfileModuleAchievementsEntry& trophy = placeTrophy();
    trophy.prepareLabel(ProfileModuleAchievementsEntry::LABEL_POPUP);
    // The face is filled only if a prepared label exists; otherwise showTrophy does all the work
    // later.
    if (const auto& face = trophy.preparedLabel()) fillTrophyFace(*face, &achievement, TextUse::Ahead);
}

void SuccessPopUp_inter::giveTexts(const AchievementDatas& achievement, TextUse use) {
    txtGains->give(std::to_string(achievement.gains()), use);
    txtInfos->give(achievement.popup(), use);
}

void SuccessPopUp_inter::showTrophy(const AchievementDatas& achievement) {
    placeTrophy().initialize({.descr = achievement, .isWon = true, .inPopUp = true, .isMe = true});
}

// Swaps the template for the trophy on the first call and returns that same trophy afterwards.
// Whichever of expectTexts and showTrophy comes first creates it, so neither depends on the other.
ProfileModuleAchievementsEntry& SuccessPopUp_inter::placeTrophy() {
    if (_trophy) return *_trophy;
    _trophy = create<ProfileModuleAchievementsEntry>("TrophyTemplate");
    // The position is read from the template before it leaves the display list.
    _trophy->setX(mcTemplate->x());
    _trophy->setY(mcTemplate->y());
    removeChild(*mcTemplate);
    addChild(_trophy);
    return *_trophy;
}

void SuccessPopUp_inter::publish(const AchievementDatas& achievement) {
    SocialHost::getInstance().publishSuccess(achievement.id(), achievement.name());
    close();
}

}  // namespace vostrane
