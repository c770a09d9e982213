/*
 * Gathers ids and users, looks up the incomplete ones in one query and merges the rows into the
 * same map. The look-up ends in onInfos, whether there was nothing to ask, an answer came or
 * taking it failed. There the whenLoaded callback runs first and the event follows.
 */
#include "ostrel/viral/FacebookGraphUsersCollection.h"

#include "ostrel/viral/SocialId.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/services/SocialServices.h"

namespace ostrel {
namespace {

constexpr std::size_t ADVISED_MAX_USERS = 20;

}  // namespace

void FacebookGraphUsersCollection::addUser(std::string_view uid, FacebookUserPtr user) {
    if (user || !_users.contains(uid)) _users.set(uid, std::move(user));
}

void FacebookGraphUsersCollection::loadInfos() {
    std::vector<std::string> wanted;
    for (const auto& [uid, user] : _users) {
        if ((!user || !user->pic_square) && isSocialId(uid)) wanted.push_back(uid);
    }
    _isLoading = true;
    if (wanted.empty()) return onInfos({});
    // Above the advised number a line is logged, but the query still goes out whole.
    if (wanted.size() > ADVISED_MAX_USERS) {
        log::debug("WARNING::FacebookGraphUsersCollection::loadInfos::REQUEST WITH TOO MUCH USERS");
    }
    // The request holds the collection, so that a caller need only listen to it.
    SocialServices::getInstance().webSdk().query(
        "SELECT uid,first_name,pic_square FROM user WHERE uid IN (" + join(wanted, ",") + ")",
        {this, [self = shared(this)](const Value& rows, const std::string&) { self->onInfos(rows); }});
}

void FacebookGraphUsersCollection::onInfos(const Value& rows) {
    for (std::size_t index = 0; rows.isList() && index < rows.size(); ++index) {
        // A user already held is updated in place, so others who share the pointer see the new
        // fields.
        auto user = _users.find(rows[index]["uid"].toText());
        if (!user) user = std::make_shared<FacebookGraphUser>();
        user->load(rows[index]);
        _users.set(user->uid, user);
    }
    // Cleared before the callback, so that a failure in it does not end the look-up a second time.
    _isLoading = false;
    const Owner self(this);
    // Taken out before it runs, so it runs once. The collection may be gone afterwards, hence the
    // check below.
    std::exchange(_whenLoaded, {})();
    if (self.alive()) dispatchEvent(FacebookMgrEvent(FacebookMgrEvent::COMPLETE));
}

void FacebookGraphUsersCollection::onOwnWorkFailed() {
    if (_isLoading) onInfos({});
}

FacebookUserMap FacebookGraphUsersCollection::getUsers() const {
    FacebookUserMap all;
    // The entry is copied, so a ghost does not replace the null mark in _users and a later
    // loadInfos still asks for the id.
    for (auto [uid, user] : _users) {
        if (!user) {
            user = std::make_shared<FacebookGraphUser>();
            user->ghost(uid);
        }
        all.set(uid, user);
    }
    return all;
}

}  // namespace ostrel
