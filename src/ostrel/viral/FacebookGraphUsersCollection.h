/// Social users that are looked up together. Made by `create`.
#pragma once

#include "ostrel/viral/FacebookMgrEvent.h"

namespace ostrel {

class FacebookGraphUsersCollection : public EventDispatcher {
public:
    /// Without a user, the id is noted for a lookup unless it has an entry already.
    void addUser(std::string_view uid, FacebookUserPtr user = nullptr);

    /// Looks up, in one query, the entries that have no picture address, then raises FacebookMgrEvent::COMPLETE; at
    /// once when there are none.
    void loadInfos();
    /// Runs once the look-up has ended, before COMPLETE, as a plain call: what must follow a look-up does not depend on
    /// a listener that may fail.
    void whenLoaded(Callback<> loaded) { _whenLoaded = std::move(loaded); }

    /// The answer of the look-up threw before it was taken: the collection ends with what it has, as for no answer.
    void onOwnWorkFailed() override;

    /// An id that has not been looked up gives a new ghost user at every call.
    FacebookUserMap getUsers() const;

private:
    void onInfos(const Value& rows);

    /// A null user marks an id that is still to be looked up.
    FacebookUserMap _users;
    Callback<> _whenLoaded;
    bool _isLoading = false;
};

}  // namespace ostrel
