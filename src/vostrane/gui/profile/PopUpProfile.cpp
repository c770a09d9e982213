#include "vostrane/gui/profile/PopUpProfile.h"

#include "ostrel/system/VlemTracker.h"
#include "platform/core/Log.h"
#include "vostrane/game/PopupHost.h"
#include "vostrane/model/Profile.h"
#include "vostrane/net/RemoteClient.h"
#include "vostrane/protocol/RemoteClientMethods.h"
#include "vostrane/viral/UserLookup.h"

namespace vostrane {

void PopUpProfile::initializeContent() {
    tracking();
    labelAs<PopUpProfile_inter>()->initialize(_facebookId);
}

void PopUpProfile::tracking() {
    VlemTracker::getInstance().trackPage("ProfilFriend");
}

void PopUpProfile::prepareStates(GUIContainer& content) {
    if (auto* inter = dynamic_cast<PopUpProfile_inter*>(&content)) inter->prepareProfile();
}

void PopUpProfile_inter::bindSlots(Slots& slots) {
    MyPopupInteractive::bindSlots(slots);
    slots.bind("states", states);
}

void PopUpProfile_inter::initialize(const std::string& facebookId) {
    initialize();
    setIsReady(false);
    _facebookId = facebookId;
    states->switchLabel(PopUpProfile_inter_states::LABEL_LOADING);
    RemoteClient::getInstance().call(RemoteClientMethods::GET_PROFILE, facebookId,
                                     {this, &PopUpProfile_inter::onProfile});
}

void PopUpProfile_inter::prepareProfile() {
    // The loading state shows first and is built already, so showing it keeps this one.
    states->prepareLabel(PopUpProfile_inter_states::LABEL_READY);
    if (const auto profile = std::dynamic_pointer_cast<ProfileModule>(states->preparedLabel())) {
        profile->prepareStatistics();
    }
}

void PopUpProfile_inter::close() {
    if (isReady()) MyPopupInteractive::close();
}

void PopUpProfile_inter::onProfile(const Value& answer) {
    setIsReady(true);
    lookUpUser(_facebookId, {this, [this, answer](const FacebookUserPtr& user) { readProfile(answer, user); }});
}

// The friend's game is read in the frame of the answer, and shown in the next, so that neither frame pays for both.
void PopUpProfile_inter::readProfile(const Value& answer, const FacebookUserPtr& user) {
    _profile = create<Profile>();
    try {
        _profile->initialize(answer);
    } catch (const Error& error) {
        // The module's close button does not work yet; closing this alert removes the popup.
        log::error("cannot show the profile of {}: {}", _facebookId, error.what());
        return PopupHost::getInstance().addPopUpNetworkError();
    }
    stepAfter({this, [this, user] { showProfile(user); }});
}

void PopUpProfile_inter::showProfile(const FacebookUserPtr& user) {
    states->switchLabel(PopUpProfile_inter_states::LABEL_READY);
    states->labelAs<ProfileModule>()->initialize({.profile = _profile.get(), .user = user, .isMe = false},
                                                 {this, &PopUpProfile_inter::close});
}

}  // namespace vostrane
