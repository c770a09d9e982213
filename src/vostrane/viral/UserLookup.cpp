/*
 * Turns a request for profiles into a callback, with a collection of its own for each lookup; the
 * lookup of one user goes through that of a list.
 */
#include "vostrane/viral/UserLookup.h"

#include "vostrane/viral/FacebookMgrVostrane.h"

namespace vostrane {

void lookUpUsers(const std::vector<FacebookMgr::UserOrId>& users, Callback<void(const FacebookUserMap&)> onFound) {
    const auto collection = create<FacebookGraphUsersCollection>();
    // Listening comes before asking: an answer that arrives inside getProfiles would otherwise be
    // missed.
    collection->addEventListener(FacebookMgrEvent::ON_GET_PROFILES, onFound.owner(),
                                 [onFound](FacebookMgrEvent& event) { onFound(*event.get<FacebookUserMap>()); });
    FacebookMgrVostrane::getInstance().getProfiles(collection, users);
}

void lookUpUser(const std::string& uid, Callback<void(const FacebookUserPtr&)> onFound) {
    // The uid is captured by value, because the answer may come after the caller's string is gone.
    lookUpUsers({uid}, {onFound.owner(), [uid, onFound](const FacebookUserMap& users) { onFound(users.find(uid)); }});
}

}  // namespace vostrane
