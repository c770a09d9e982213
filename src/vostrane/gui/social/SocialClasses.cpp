/*
 * Registers each popup together with its content class and the button or state classes that it
 * brings along. The factory popup adds no state class, because its content inherits the `states`
 * slot, typed `GiftPopUp_states`, from `GiftPopUp_inter`.
 */
#include "vostrane/gui/social/SocialClasses.h"

#include "vostrane/gui/base/GameGUIClasses.h"
#include "vostrane/gui/social/FriendsInvitationModule.h"
#include "vostrane/gui/social/FriendsInvitationModuleBtn.h"
#include "vostrane/gui/social/GiftFactoryPopUp.h"
#include "vostrane/gui/social/GiftMenuPopUp.h"

namespace vostrane {

void registerSocialClasses() {
    registerGameGUIClasses<FriendsInvitationModule, FriendsInvitationModuleBtnNew>();
    registerGameGUIClasses<FriendsInvitationModuleBtnRegistered, FriendsInvitationModuleBtnRegisteredInfos>();
    registerGameGUIClasses<GiftMenuPopUp, GiftMenuPopUp_inter, BtnGift>();
    registerGameGUIClasses<GiftPopUp, GiftPopUp_inter, GiftPopUp_states>();
    registerGameGUIClasses<GiftFactoryPopUp, GiftFactoryPopUp_inter>();
}

}  // namespace vostrane
