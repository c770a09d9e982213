/// A friend's profile, as the game server tells it.
#pragma once

#include "platform/core/Value.h"
#include "vostrane/gui/base/MyPopup.h"
#include "vostrane/gui/base/MyPopupInteractive.h"
#include "vostrane/gui/profile/ProfileModule.h"

namespace vostrane {

class PopUpProfile final : public MyPopup {
public:
    using MyPopup::initialize;

    void initialize(std::string facebookId) { _facebookId = std::move(facebookId); }

private:
    void initializeContent() override;
    void tracking() override;
    void prepareStates(GUIContainer& content) override;

    std::string _facebookId;
};

/// The ready state is a ProfileModule.
class PopUpProfile_inter_states final : public GUILabelContainer {
public:
    static constexpr std::string_view LABEL_LOADING = "_loading";
    static constexpr std::string_view LABEL_READY = "_ready";

    using GUILabelContainer::GUILabelContainer;

private:
    LabelList getLabelList() const override { return {LABEL_LOADING, LABEL_READY}; }
};

class PopUpProfile_inter final : public MyPopupInteractive {
public:
    using MyPopupInteractive::initialize;
    using MyPopupInteractive::MyPopupInteractive;

    void initialize(const std::string& facebookId);
    /// Builds ahead the profile that the server's answer fills.
    void prepareProfile();

    /// Refused until the server has answered.
    void close() override;

private:
    void bindSlots(Slots& slots) override;
    void onProfile(const Value& answer);
    void readProfile(const Value& answer, const FacebookUserPtr& user);
    void showProfile(const FacebookUserPtr& user);

    Slot<PopUpProfile_inter_states> states;
    std::string _facebookId;
    std::shared_ptr<Profile> _profile;
};

}  // namespace vostrane
