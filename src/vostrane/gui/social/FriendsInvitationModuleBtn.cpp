/*
 * Fills the places of the friends bar and wires their taps: a friend who plays opens a profile,
 * another one gets an invitation. The place of a player hands its data to btnInfos, which keeps
 * them because decorate has to fill a look again whenever it is redone. The place of a friend to
 * invite writes straight to its button and stores nothing.
 */
#include "vostrane/gui/social/FriendsInvitationModuleBtn.h"

#include "ostrel/viral/FacebookPicture.h"
#include "vostrane/game/RouteHost.h"
#include "vostrane/game/SocialHost.h"

namespace vostrane {
namespace {

std::shared_ptr<FacebookPicture> pictureIn(const GUIContainer& holder) {
    return holder.child("mcInfos")->child<FacebookPicture>("mcPicture");
}

void showFriend(const GUIContainer& holder, const FacebookGraphUser& user) {
    pictureIn(holder)->initialize(user.pic_square);
    holder.child("mcInfos")->setChildText("mcFirstName", user.first_name);
}

}  // namespace

void FriendsInvitationModuleBtnRegisteredInfos::initialize(FriendDatas datas) {
    // Stored before redecorate, because decorate reads the user from here.
    _datas = std::move(datas);
    redecorate();
}

void FriendsInvitationModuleBtnRegisteredInfos::switchLabel(std::string_view newSuffix) {
    // The look already shown is kept, with its picture and texts.
    if (newSuffix == suffix()) return;
    // Else the picture would go with the old look, and blink while it is loaded again.
    const auto texture = label() ? pictureIn(*label())->holdTexture() : nullptr;
    // The texture is not read again; holding it until the method ends keeps it alive while the new
    // look asks for the same picture. Before the first look there is none to hold.
    DecoratedButton::switchLabel(newSuffix);
}

void FriendsInvitationModuleBtnRegisteredInfos::decorate(GUIContainer& look) {
    showFriend(look, *_datas.user);
    look.child("mcInfos")->setChildText("mcXP", std::to_string(_datas.level));
}

void FriendsInvitationModuleBtnRegistered::bindSlots(Slots& slots) {
    FriendsInvitationModuleBtn::bindSlots(slots);
    slots.bind("btnInfos", btnInfos);
}

void FriendsInvitationModuleBtnRegistered::initialize(const FriendDatas& datas) {
    btnInfos->initialize(datas);
    // The uid is copied into the callback, as datas is only a reference and showPage passes a
    // temporary.
    btnInfos->addTappedListener({this, [uid = datas.user->uid] { RouteHost::getInstance().openProfile(uid); }});
}

void FriendsInvitationModuleBtnNew::bindSlots(Slots& slots) {
    FriendsInvitationModuleBtn::bindSlots(slots);
    slots.bind("btn", btn);
}

void FriendsInvitationModuleBtnNew::initialize(const FriendDatas& datas) {
    showFriend(*btn, *datas.user);
    btn->addTappedListener({this, [uid = datas.user->uid] { SocialHost::getInstance().inviteFriend(uid); }});
}

}  // namespace vostrane
