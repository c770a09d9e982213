/*
 * Takes the manager from its first initialisation through login to READY and on to logout. A
 * connected login runs as a chain of events: the player's row is fetched, then the friends, then
 * those who use the application, and the answer to each step raises the event that starts the
 * next. Answers are kept in `_myProfile` and `_myFriends`, so a step whose data is known raises
 * its event at once instead of asking. `_mode` does the network work, and `_connected` decides
 * whether a token may be read.
 */
#include "ostrel/viral/FacebookMgr.h"

#include "ostrel/system/UtilsDevice.h"
#include "ostrel/viral/FacebookDeviceMode.h"
#include "ostrel/viral/FacebookDummyMode.h"
#include "ostrel/viral/FacebookWebMode.h"
#include "ostrel/viral/ListenerManager.h"
#include "ostrel/viral/SocialId.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/services/SocialServices.h"

namespace ostrel {

// A web mode is in place from the start, so `_mode` is never null, even for calls made before an
// initialisation.
FacebookMgr::FacebookMgr() : _mode(std::make_unique<FacebookWebMode>(*this, false)) {}
// Defined here because the header only declares FacebookMode, and destroying the `unique_ptr`
// needs the full type.
FacebookMgr::~FacebookMgr() = default;

bool FacebookMgr::mayInitialise() const {
    if (_initialised) log::debug("FacebookMgr::init::already initialised");
    return !_initialised;
}

void FacebookMgr::useMode(std::unique_ptr<FacebookMode> mode, const std::string& apiId) {
    _mode = std::move(mode);
    _apiId = apiId;
    _initialised = true;
}

void FacebookMgr::initDestktop(const std::string& apiId, bool isFbApp, const std::string& accessToken) {
    if (!mayInitialise()) return;
    useMode(std::make_unique<FacebookWebMode>(*this, isFbApp), apiId);
    _accessToken = accessToken;
}

void FacebookMgr::initMobile(const std::string& apiId, const std::string& permissions, const std::string&) {
    if (!mayInitialise()) return;
    // The bridge is made first: where it can't be, the manager stays uninitialised.
    std::unique_ptr<FacebookMode> mode;
    if (UtilsDevice::isDestktop()) {
        mode = std::make_unique<FacebookDummyMode>(*this);
    } else {
        mode = std::make_unique<FacebookDeviceMode>(*this);
    }
    // `init` comes last: by then the mode, the API id and the initialised flag are set, so
    // anything it calls back on the manager finds them.
    useMode(std::move(mode), apiId);
    _mode->init(permissions);
}

void FacebookMgr::login() {
    // When already connected, the listeners get CONNECTED and READY again without new queries.
    if (!_connected) return _mode->login();
    raise(FacebookMgrEvent::CONNECTED);
    ready();
}

void FacebookMgr::onFBLoginSuccess(const std::string& accessToken) {
    // The token is stored first, because the SDK is started with it and listeners of CONNECTED may
    // ask for it.
    _accessToken = accessToken;
    webSdk().init(_apiId, _accessToken);
    onConnected();
}

void FacebookMgr::onFBLoginFailed() {
    raise(FacebookMgrEvent::CONNECTION_ERROR);
}

void FacebookMgr::onFBMobileLogin(bool success, const SocialEvent* error) {
    if (success) return onConnected();
    // Without an error the event carries the empty payload, so a listener's `get<SocialEvent>()`
    // gives null.
    raise(FacebookMgrEvent::CONNECTION_ERROR, error ? FacebookMgrEvent::Datas(*error) : FacebookMgrEvent::Datas());
}

void FacebookMgr::buildDummyProfile(const std::string& uid) {
    // The keys are the columns that `getMyInfosFql` selects, so the dummy takes the same path as a
    // real row.
    setMyProfile(Value::map({{"uid", uid},
                             {"birthday_date", "01/01/1980"},
                             {"first_name", "OrvaUser"},
                             {"locale", "fr_FR"},
                             {"pic_square", "silhouette.php"},
                             {"sex", "male"}}));
}

void FacebookMgr::buildDummyFriendProfiles() {
    // An empty collection, not null, means "known, and none": `getFriendsProfile` then answers
    // without asking. Build it after the profile, since `setMyProfile` drops the friends when the
    // uid changes.
    _myFriends = create<FacebookGraphUsersCollection>();
}

void FacebookMgr::buildDummyFriendGameList() {
    _friendsWhoPlay = _friendsWhoDoNotPlay = {};
}

void FacebookMgr::redirect() {
    hostPage().call("redirect");
}

void FacebookMgr::onConnected() {
    // Set before the event, because `getAccesToken` throws while this is false.
    _connected = true;
    raise(FacebookMgrEvent::CONNECTED);
    retrieveInitialInfos();
}

void FacebookMgr::retrieveInitialInfos() {
    if (_isChannel) return retrieveInitialInfosInChannel();
    auto& listeners = ListenerManager::getInstance();
    // The listeners must be in place before `getMyInfos`, which raises its event at once when the
    // profile is known. They stay until `ready` removes them.
    listeners.addEventListener(*this, FacebookMgrEvent::ON_GET_MY_INFOS, {this, &FacebookMgr::onMyInfosKnown});
    listeners.addEventListener(*this, FacebookMgrEvent::ON_GET_FRIENDS, {this, &FacebookMgr::askFriendsNoGame});
    listeners.addEventListener(*this, FacebookMgrEvent::ON_GET_FRIENDS_GAME,
                               {this, &FacebookMgr::onRetrievedInitialInfos});
    getMyInfos();
}

void FacebookMgr::retrieveInitialInfosInChannel() {
    ready();
}

FacebookUserPtr FacebookMgr::getMyInfos() {
    if (_myProfile) {
        raise(FacebookMgrEvent::ON_GET_MY_INFOS, _myProfile);
        return _myProfile;
    }
    _mode->query(getMyInfosFql(), {this, &FacebookMgr::onMyInfos});
    return nullptr;
}

std::string FacebookMgr::getMyInfosFql() const {
    return "SELECT uid,first_name,pic_square,locale,sex,birthday_date FROM user WHERE uid=me()";
}

void FacebookMgr::onMyInfos(const Value& rows, const std::string&) {
    // An answer without a row for the player ends the login here: ERROR is raised and the chain
    // goes no further.
    if (!rows[0].isMap()) {
        _connected = false;
        raise(FacebookMgrEvent::ERROR);
        return;
    }
    setMyProfile(rows[0]);
    raise(FacebookMgrEvent::ON_GET_MY_INFOS, _myProfile);
}

void FacebookMgr::setMyProfile(const Value& record) {
    _myProfile = std::make_shared<FacebookGraphUser>();
    _myProfile->load(record);
    _cacheProfiles[_myProfile->uid] = _myProfile;
    // `std::exchange` stores the new owner and gives back the old one. If "7" logs out and
    // returns, the friends stay; if "9" comes next, "7" differs from "9" and they are dropped, to
    // be asked for again.
    if (std::exchange(_friendsOwnerUid, _myProfile->uid) != _myProfile->uid) _myFriends.reset();
}

void FacebookMgr::onMyInfosKnown(Event&) {
    getFriendsProfile();
}

std::optional<FacebookUserMap> FacebookMgr::getFriendsProfile() {
    if (!_myFriends) {
        _mode->graphGet("/me/friends", {this, &FacebookMgr::onFriends});
        return std::nullopt;
    }
    FacebookUserMap friends = getMapFriends();
    raise(FacebookMgrEvent::ON_GET_FRIENDS, friends);
    return friends;
}

void FacebookMgr::onFriends(const Value& entries, const std::string&) {
    // Made even when the answer is no list: the login then goes on with no friends, and later
    // calls don't ask again.
    _myFriends = create<FacebookGraphUsersCollection>();
    if (entries.isList()) {
        for (const Value& entry : entries.asList()) _myFriends->addUser(entry["id"].toText());
    }
    raise(FacebookMgrEvent::ON_GET_FRIENDS, getMapFriends());
}

FacebookUserMap FacebookMgr::getMapFriends() const {
    return _myFriends ? _myFriends->getUsers() : FacebookUserMap();
}

void FacebookMgr::askFriendsNoGame(Event&) {
    // Asks for the friends who do use the application; `splitFriends` works out the others from
    // the full list.
    _mode->query("SELECT uid FROM user WHERE uid IN (SELECT uid2 FROM friend WHERE uid1=me()) AND is_app_user=1",
                 {this, &FacebookMgr::setFriendsGame});
}

void FacebookMgr::setFriendsGame(const Value& rows, const std::string&) {
    splitFriends(uidsOf(rows));
}

FacebookMgr::Ids FacebookMgr::uidsOf(const Value& rows) {
    Ids uids;
    if (rows.isList()) {
        for (const Value& row : rows.asList()) uids.push_back(row["uid"].toText());
    }
    return uids;
}

// With friends 1, 2 and 3 and players 2 and 9, 2 plays, 1 and 3 do not, and 9 is ignored because
// it is no friend. Both maps are rebuilt from nothing, so a repeated call leaves no old entries.
void FacebookMgr::splitFriends(const Ids& players) {
    const FacebookUserMap friends = getMapFriends();
    _friendsWhoPlay = _friendsWhoDoNotPlay = {};
    for (const std::string& uid : players) {
        if (const auto user = friends.find(uid)) _friendsWhoPlay.set(uid, user);
    }
    for (const auto& [uid, user] : friends) {
        // The flag is written to the shared user objects, so whoever already holds these users
        // sees it too.
        user->registered = _friendsWhoPlay.contains(uid);
        if (!user->registered) _friendsWhoDoNotPlay.set(uid, user);
    }
    raise(FacebookMgrEvent::ON_GET_FRIENDS_GAME);
}

void FacebookMgr::onRetrievedInitialInfos(Event&) {
    ready();
}

void FacebookMgr::ready() {
    _connected = true;
    // Ends the chain before READY is raised. Otherwise a later `getFriendsProfile`, which raises
    // ON_GET_FRIENDS, would query the players again and lead to another READY.
    ListenerManager::getInstance().cleanTarget(*this);
    raise(FacebookMgrEvent::READY);
}

void FacebookMgr::logout(Callback<> callback, bool forced) {
    if (_initialised) {
        _connected = false;
        // `_myFriends` is left alone; the next `setMyProfile` decides whether it still fits the
        // player.
        _myProfile.reset();
    }
    _mode->logout(std::move(callback), forced);
}

std::string FacebookMgr::getAccesToken() const {
    if (!_connected) throw Error("FB Must be connected");
    // The mode's own token comes first; the stored one serves when the mode has none.
    return _mode->accessToken().value_or(_accessToken);
}

void FacebookMgr::raise(std::string_view type, FacebookMgrEvent::Datas datas) {
    dispatchEvent(FacebookMgrEvent(type, std::move(datas)));
}

SocialWebSdk& FacebookMgr::webSdk() {
    return SocialServices::getInstance().webSdk();
}

HostPage& FacebookMgr::hostPage() {
    return SocialServices::getInstance().hostPage();
}

// Callers build query texts and graph paths by joining strings, so an id must pass here before it
// is used. On a refusal the callback runs before this returns, and the caller has only to stop.
bool FacebookMgr::checkId(const std::string& id, const SocialCallback& callback) {
    if (isSocialId(id)) return true;
    log::warning("FacebookMgr::an id that is not made of letters, digits and \"_\" was not sent");
    callback({}, "not found");
    return false;
}

}  // namespace ostrel
