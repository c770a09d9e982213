/// The places of the friends bar: a friend who plays, a friend to invite, or nobody.
#pragma once

#include "ostrel/viral/FacebookGraphUser.h"
#include "vostrane/gui/base/DecoratedButton.h"

namespace vostrane {

struct FriendDatas {
    FacebookUserPtr user;
    int level = 0;
};

class FriendsInvitationModuleBtn : public GUIContainer {
public:
    using GUIContainer::GUIContainer;
    using GUIContainer::initialize;

    virtual void initialize(const FriendDatas& datas) = 0;
};

/// Shows the picture, the first name and the level in each of its looks.
class FriendsInvitationModuleBtnRegisteredInfos final : public DecoratedButton {
public:
    using DecoratedButton::DecoratedButton;
    using DecoratedButton::initialize;

    void initialize(FriendDatas datas);
    void switchLabel(std::string_view newSuffix) override;

private:
    void decorate(GUIContainer& look) override;

    FriendDatas _datas;
};

/// Opens the friend's profile.
class FriendsInvitationModuleBtnRegistered final : public FriendsInvitationModuleBtn {
public:
    using FriendsInvitationModuleBtn::FriendsInvitationModuleBtn;
    using FriendsInvitationModuleBtn::initialize;

    void initialize(const FriendDatas& datas) override;

private:
    std::string defaultAssetId() const override { return "GUIMgr_FriendsInvitationModule_BtnFriendRegistered"; }
    void bindSlots(Slots& slots) override;

    Slot<FriendsInvitationModuleBtnRegisteredInfos> btnInfos;
};

/// Invites the friend.
class FriendsInvitationModuleBtnNew final : public FriendsInvitationModuleBtn {
public:
    using FriendsInvitationModuleBtn::FriendsInvitationModuleBtn;
    using FriendsInvitationModuleBtn::initialize;

    void initialize(const FriendDatas& datas) override;

private:
    std::string defaultAssetId() const override { return "GUIMgr_FriendsInvitationModule_New"; }
    void bindSlots(Slots& slots) override;

    Slot<VlemButton> btn;
};

/// Shows nothing.
class FriendsInvitationModuleNoFriendSprite final : public GUIContainer {};

}  // namespace vostrane
