/// The client of the social network: login, friends, profile lookups, requests and posts.
#pragma once

#include <map>
#include <optional>
#include <variant>

#include "ostrel/viral/FacebookGraphUsersCollection.h"
#include "ostrel/viral/FacebookStream.h"
#include "platform/core/Shapes.h"
#include "platform/services/SocialWebSdk.h"

namespace platform {
class Bitmap;
}

namespace ostrel {

class FacebookMode;
class VlemLoader;

/// It works in one of three ways, which the initialisation chooses once (FacebookMode.h): through the device bridge,
/// with a dummy profile on a desktop, or through the web SDK and the host page, which is also the way of a manager not
/// yet initialised. A login ends with FacebookMgrEvent READY, CONNECTION_ERROR or ERROR.
///
/// The bodies are in FacebookMgr.cpp (login), FacebookMgrLookups.cpp and FacebookMgrRequests.cpp.
class FacebookMgr : public EventDispatcher {
public:
    static constexpr std::string_view PERMISSION_PUBLISH_OG = "publish_actions";

    using UserOrId = std::variant<FacebookUserPtr, std::string>;
    using Ids = std::vector<std::string>;

    struct PhotoTag {
        std::string tag_uid;
        Point position;
    };

    struct Order {
        std::string id;
        int quantity = 1;
        int minQuantity = 1;
        int maxQuantity = 1;
        std::string productUrl;
    };

    FacebookMgr();
    ~FacebookMgr() override;

    // Login. Only the first initialisation counts.

    /// The web variant.
    void initDestktop(const std::string& apiId, bool isFbApp, const std::string& accessToken = {});
    /// The device and desktop variants. The desktop's player is the configuration's DEV_FB_ID, not `forceFBID`.
    void initMobile(const std::string& apiId, const std::string& permissions, const std::string& forceFBID = {});
    void login();
    void onFBLoginSuccess(const std::string& accessToken);
    void onFBLoginFailed();
    /// Makes the login skip the profile and the friends.
    void setUseForChannel() { _isChannel = true; }
    void logout(Callback<> callback = {}, bool forced = false);

    const std::string& getApiId() const { return _apiId; }
    std::string getPerms() const { return {}; }
    bool isConnected() const { return _connected; }
    bool isInitlialized() const { return _initialised; }
    /// Throws when not connected.
    std::string getAccesToken() const;

    // The player and the friends.

    /// Null before the login and after a logout.
    const FacebookUserPtr& getMyProfile() const { return _myProfile; }
    /// The friends if they are known; either way ON_GET_FRIENDS tells them.
    std::optional<FacebookUserMap> getFriendsProfile();
    FacebookUserMap getMapFriends() const;
    /// Settles who plays, given the rows {uid} of the friends who use the application.
    virtual void setFriendsGame(const Value& rows, const std::string& error = {});
    FacebookUserMap getFriendsGame() const { return _friendsWhoPlay; }
    FacebookUserMap getFriendsNoGame() const { return _friendsWhoDoNotPlay; }
    int getNbAppFriends() const { return static_cast<int>(_friendsWhoPlay.size()); }

    // Lookups.

    /// The collection raises ON_GET_PROFILES, possibly before this returns: listen first.
    void getProfiles(const std::shared_ptr<FacebookGraphUsersCollection>& collection, const std::vector<UserOrId>& ids);
    /// The manager raises ON_GET_API.
    void getApiProfileById(const std::string& id);
    /// The profile raises ON_GET_API.
    void getProfileApi(const FacebookProfileApiPtr& profile, const std::string& id);
    /// These two raise ON_READY_PICTURE for each picture, then ON_GET_PICTURES.
    void getPicturesProfiles(const std::vector<UserOrId>& ids);
    void getPicturesApi(const std::string& id, bool isPage);

    void getAlbumIdByPhotoId(const std::string& photoId, SocialCallback callback);
    void getAlbumUrlByObjectId(const std::string& objectId, SocialCallback callback);
    void getLikesOnObject(const std::string& objectId, SocialCallback callback);
    void getLikes(const Ids& pages, SocialCallback callback);

    // Requests. A result with "request" and a "to" list was sent. With the desktop dummy no dialog opens.

    void inviteUnregisteredFriends(const std::string& message, SocialCallback callback, const std::string& title = {});
    void inviteUnregisteredFriend(const std::string& uid, const std::string& message, SocialCallback callback,
                                  const std::string& title = {});
    void requestFriend(const std::string& uid, const Value& datas, const std::string& message, SocialCallback callback);
    void requestFriends(const std::string& message, const Value& datas, const std::optional<Ids>& excludeIds,
                        SocialCallback callback, const std::string& title = {});
    void requestFriendRawDatas(const Value& record, SocialCallback callback);
    void removeRequest(const std::string& requestId);
    void deleteAllRequest();

    // Posts.

    /// Does nothing without a post, so that it can take what `createStreamFB` gives.
    void openFeedDialog(const std::optional<FacebookStream>& stream, const std::string& to = {});
    void openFeedDialogWithRawDatas(const Value& record, SocialCallback callback);
    void openShareLinkDialogWithRawDatas(const Value& record, SocialCallback callback);
    void askPublishStream(const FacebookStream& stream) { publishStream(stream); }
    void askPublishStreamToFriendByID(const FacebookStream& stream, const std::string& id);
    void uploadPicture(const Bitmap& picture, const std::string& message, const std::string& fileName,
                       const std::optional<std::vector<PhotoTag>>& tags = {}, SocialCallback callback = {});
    void publishGraphLikes(const std::string& graphUrl);
    /// The network keeps no scores for this application.
    void postScore(int /*score*/) {}
    void requestNewFacebookPublishPermissions(const std::string& permissions, SocialCallback callback);
    void publishInstall();

    // Payments.

    void placeOrder(const Order& order, SocialCallback callback);
    void placeOrderDeprecated(const std::string& itemId, SocialCallback callback);
    void openOffers(SocialCallback callback);
    void openEarnCurrency(const std::string& currencyUrl, SocialCallback callback);

    // The same dialogs, opened by the host page's script.

    void inviteOneFriendByJS(const std::string& uid, const std::string& message, const std::string& title = {});
    void inviteAllByJS(const std::string& message);
    void requestFriendByJS(const std::string& uid, const Value& datas, const std::string& message);
    void requestFriendsByJS(const Value& datas, const std::string& message, const std::optional<Ids>& excludeIds = {});
    void postByJS(const FacebookStream& stream, const std::string& to = {});

protected:
    virtual void onFBMobileLogin(bool success, const SocialEvent* error);
    virtual void buildDummyProfile(const std::string& uid);
    virtual void buildDummyFriendProfiles();
    virtual void buildDummyFriendGameList();
    virtual void redirect();
    virtual void retrieveInitialInfos();
    virtual void retrieveInitialInfosInChannel();
    virtual void askFriendsNoGame(Event& event);
    virtual void onRetrievedInitialInfos(Event& event);
    virtual void ready();
    /// The player if known; either way ON_GET_MY_INFOS or ERROR follows.
    virtual FacebookUserPtr getMyInfos();
    virtual std::string getMyInfosFql() const;

    virtual void publishStream(const FacebookStream& stream);
    virtual void publishStreamToFriendByID(const FacebookStream& stream, const std::string& id);
    virtual void publish(const std::string& path, const Value& datas);
    virtual void onPublishStream(const Value& success, const std::string& error);
    virtual void onPublishGraphLikes(const Value& result, const std::string& error);
    virtual void inviteCallback(const Value& result);
    virtual std::optional<std::string> getCanvasUrl() const { return std::nullopt; }

    /// Empty while nobody is logged in.
    std::string myUid() const { return _myProfile ? _myProfile->uid : ""; }

    /// The "uid" of every row, as text.
    static Ids uidsOf(const Value& rows);

    /// Marks these friends as players and the rest as not, then raises ON_GET_FRIENDS_GAME.
    void splitFriends(const Ids& players);

private:
    friend class FacebookDeviceMode;
    friend class FacebookWebMode;
    friend class FacebookDummyMode;

    /// False, and a note in the log, once initialised.
    bool mayInitialise() const;
    void useMode(std::unique_ptr<FacebookMode> mode, const std::string& apiId);
    void onConnected();
    void onMyInfos(const Value& rows, const std::string& error);
    void onMyInfosKnown(Event& event);
    void onFriends(const Value& entries, const std::string& error);
    void setMyProfile(const Value& record);
    void raise(std::string_view type, FacebookMgrEvent::Datas datas = {});

    static SocialWebSdk& webSdk();
    static HostPage& hostPage();

    /// The post's record, with its recipient when one is given.
    static Value postTo(const FacebookStream& stream, const std::string& to);

    /// True for an id that may be sent; for any other, `callback` is told that it was not found.
    static bool checkId(const std::string& id, const SocialCallback& callback = {});

    void loadPictures(const std::vector<FacebookPictured>& objects);
    void releaseLoader(Event& event);
    void onPictureLoaded(Event& event);
    void onPicturesLoaded(Event& event);

    std::unique_ptr<FacebookMode> _mode;
    bool _initialised = false;
    std::string _apiId;
    std::string _accessToken;
    bool _isChannel = false;
    bool _connected = false;

    FacebookUserPtr _myProfile;
    std::shared_ptr<FacebookGraphUsersCollection> _myFriends;
    /// Whose friends those are: they outlast a logout, but not a change of player.
    std::string _friendsOwnerUid;
    FacebookUserMap _friendsWhoPlay;
    FacebookUserMap _friendsWhoDoNotPlay;
    std::map<std::string, FacebookUserPtr> _cacheProfiles;

    /// The batch that is followed, and all that still load: one that is replaced runs on unheard.
    std::shared_ptr<VlemLoader> _pictureLoader;
    std::vector<std::shared_ptr<VlemLoader>> _runningLoaders;
    FacebookPictureMap _pictures;
};

}  // namespace ostrel
