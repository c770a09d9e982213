/*
 * Takes a player from the social login to a finished map through a chain of callbacks. The login's
 * READY sends "Init", the answer fills the profile, the profile's READY loads the achievements'
 * pictures, and the engine's READY builds the map and hands it `_onSuccess`. A failed login or
 * "Init" goes through `fail` to `_onFailure`. `loadProfile` sets this pair of callbacks for the
 * first attempt and `startAgain` replaces it for a later one, so one of the two has to run before
 * `connectToFacebook`.
 */
#include "vostrane/shell/SessionStart.h"
#include "vostrane/game/VostraneGameEngineEvent.h"

#include "ostrel/lang/ExtendedLocale.h"
#include "ostrel/loader/MobileSaveMgr.h"
#include "ostrel/system/Config.h"
#include "ostrel/system/GUIDispatcher.h"
#include "ostrel/system/UtilsDevice.h"
#include "ostrel/system/VlemTracker.h"
#include "vostrane/game/TrackerVars.h"
#include "vostrane/game/VostraneLocalUser.h"
#include "vostrane/gui/notices/AlertNoChoicePopUp.h"
#include "vostrane/gui/notices/PopUpFacebookConnect.h"
#include "vostrane/gui/notices/PopupLoadLevel.h"
#include "vostrane/meta/ServerFiles.h"
#include "vostrane/meta/VostraneAchievements.h"
#include "vostrane/net/RemoteClient.h"
#include "vostrane/player/MyProfile.h"
#include "vostrane/protocol/RemoteClientMethods.h"
#include "vostrane/shell/EngineMap.h"
#include "vostrane/shell/EnginePopups.h"
#include "vostrane/shell/GamePackage.h"
#include "vostrane/shell/PreloadScreen.h"
#include "vostrane/shell/Routing.h"
#include "vostrane/shell/VostraneEngine.h"
#include "vostrane/shell/VostraneGameEngine.h"
#include "vostrane/viral/FacebookMgrVostrane.h"

namespace vostrane {
namespace {

FacebookMgrVostrane& social() {
    return FacebookMgrVostrane::getInstance();
}

// A null event, or one not meant for the player, becomes a connection error with the general text;
// the others become an authentication error. Code 2 with category 4 gives the hint about the
// settings on iOS, while the same pair on another platform gives the general text, a line break
// and the library's own message.
RemoteClientError errorOf(const SocialEvent* login) {
    // How the device's library says that the game is switched off in the settings of iOS.
    constexpr int DISABLED_CODE = 2;
    constexpr int DISABLED_CATEGORY = 4;
    const std::string unknown = ExtendedLocale::text("IDS_ERROR_UNKNOWN_FACEBOOK");
    if (!login || !login->shouldNotifyUser)
        return RemoteClientError(RemoteClientError::FACEBOOK_CONNECTION_ERROR, unknown);
    const bool isDisabled =
        login->errorCode == DISABLED_CODE && login->errorCategory == DISABLED_CATEGORY && UtilsDevice::isiOS();
    return RemoteClientError(
        RemoteClientError::FACEBOOK_AUTHENTIFICATION_ERROR,
        isDisabled ? ExtendedLocale::text("IDS_ERROR_IOS_FACEBOOK") : unknown + "\n" + login->userMessage);
}

/// What a failure of the transport or a fault of the gateway carries is a trace for the log, not words for the player.
std::string readableMessage(const RemoteClientError& error) {
    // A missing message counts as an empty one, and both end as the general network text.
    const std::string message = error.message.value_or("");
    const bool isTrace = error.type == RemoteClientError::CONNECTION_ERROR || message.starts_with("GameRemotingMgr::");
    return message.empty() || isTrace ? ExtendedLocale::text("IDS_NETWORK_ERROR") : message;
}

// The social profile may be null, which counts as an undefined gender.
std::string_view playerGender() {
    const FacebookUserPtr& player = social().getMyProfile();
    return player ? player->getGender() : FacebookGraphUser::GENDER_UNDEFINED;
}

// Runs after `MyProfile::initialize`, because the fan dimension is read from the profile. A gender
// that is neither of the two constants stays "unknown".
void trackPlayer() {
    std::string_view gender = "unknown";
    if (playerGender() == FacebookGraphUser::GENDER_MAN) gender = "male";
    if (playerGender() == FacebookGraphUser::GENDER_WOMAN) gender = "female";
    VlemTracker& tracker = VlemTracker::getInstance();
    tracker.setDimension(TrackerVars::DIMENSION_GENDER_INDEX, gender);
    tracker.setDimension(TrackerVars::DIMENSION_FAN_INDEX, MyProfile::getInstance().isFan() ? "yes" : "no");
    tracker.setMetric(TrackerVars::METRIC_FRIENDS, social().getNbAppFriends());
}

}  // namespace

SessionStart::SessionStart(VostraneGameEngine& engine) : _engine(engine) {
    MobileSaveMgr& saves = MobileSaveMgr::getInstance();
    saves.initialise<VostraneLocalUser>();
    // These three listeners outlast an attempt: `fail` and `retryConnect` leave them in place, so
    // each retry passes through the same `onProfileReady` and `onReady`.
    saves.addEventListener(MobileSaveEvent::DATAS_RESET, this, &SessionStart::registerSavedDatas);
    engine.addEventListener(VostraneGameEngineEvent::READY, this, &SessionStart::onReady);
    MyProfile::getInstance().addEventListener(MyProfileEvent::READY, this, &SessionStart::onProfileReady);
}

// The cast holds because the constructor initialises the save with this type; another type would
// throw `std::bad_cast`.
VostraneLocalUser& SessionStart::localUser() {
    return dynamic_cast<VostraneLocalUser&>(*MobileSaveMgr::getInstance().getSavedDatas());
}

bool SessionStart::hasSavedSession() const {
    return localUser().id_facebook() != VostraneLocalUser::VALUE_UNDEFINED;
}

// Runs when the save is reset, after "Init" and at logout. The install is marked before the save,
// so that the mark goes out with the same write; a desktop never reports one.
void SessionStart::registerSavedDatas() {
    if (localUser().isNewInstall() && !UtilsDevice::isDestktop()) {
        VlemTracker::getInstance().trackPage("Install");
        localUser().registerNewInstall();
        social().publishInstall();
    }
    try {
        localUser().save();
    } catch (const Error& error) {
        // The game itself is kept by the server: all that is lost is the automatic login.
        log::error("{}", error.what());
    }
}

void SessionStart::loadProfile(Callback<> onSuccess, Failure onFailure) {
    // Both are stored before the login begins, since an error may call `_onFailure` as soon as the
    // listeners are in place.
    _onSuccess = std::move(onSuccess);
    _onFailure = std::move(onFailure);
    connectToFacebook();
}

void SessionStart::connectToFacebook() {
    // The listeners come before `initMobile` and `login`, so that an answer given within either
    // call is not missed.
    social().addEventListener(FacebookMgrEvent::READY, this, &SessionStart::onSocialReady);
    social().addEventListener(FacebookMgrEvent::ERROR, this, &SessionStart::onSocialError);
    social().addEventListener(FacebookMgrEvent::CONNECTION_ERROR, this, &SessionStart::onSocialError);
    // This is where a failed "FriendsGame" is reported.
    GUIDispatcher::getInstance().addEventListener(FacebookMgrEvent::ERROR, this, &SessionStart::onSocialError);
    social().initMobile(Config::text("FBAPIId"), Config::text("FB_PERMS"), Config::text("DEV_FB_ID"));
    social().login();
}

void SessionStart::onSocialReady() {
    // Without this, another READY of the social manager would send "Init" a second time. The
    // listener on GUIDispatcher stays until the profile is ready, so an error reported there still
    // ends the attempt.
    social().removeEventListeners(this);
    RemoteClient::getInstance().call(RemoteClientMethods::INIT, {}, {this, &SessionStart::onInitAnswer},
                                     {this, &SessionStart::fail});
}

void SessionStart::onSocialError(FacebookMgrEvent& event) {
    fail(errorOf(event.get<SocialEvent>()));
    // A login given up for want of an answer may still succeed: the start then goes on from it.
    if (event.type() == FacebookMgrEvent::CONNECTION_ERROR) {
        // Added after `fail`, which removes all of this object's listeners from the social manager
        // and would take this one with them.
        social().addEventListener(FacebookMgrEvent::READY, this, &SessionStart::takeLateLogin);
    }
}

void SessionStart::takeLateLogin() {
    if (const auto popup = _startError.lock()) {
        // Its closing would log out and ask again.
        popup->removeEventListeners(this);
        _engine.popups().getPopupMgr().removePopup(popup);
    }
    // `fail` has already used up `_onFailure`, so the late login needs a new pair of callbacks.
    // `onSocialReady` then removes the listener that led here and sends "Init" as after a normal
    // login.
    startAgain();
    showLoadingText();
    onSocialReady();
}

void SessionStart::onInitAnswer(const Value& answer) {
    try {
        // The answer's files are checked and registered before the catalogues are read, and the
        // profile is initialised after both. An Error thrown by one of these steps ends the
        // attempt in the handler below.
        ServerFiles::check(answer, gamePackageNames(_engine.map().mapAssets())).registerFiles();
        // From here `hasSavedSession` goes by this id, even if a later step of this method fails.
        localUser().setId_facebook(answer["profile"]["idFacebook"].toText());
        registerSavedDatas();
        readServerCatalogues();
        MyProfile::getInstance().initialize(answer);
        trackPlayer();
    } catch (const Error& error) {
        log::error("cannot start the session: {}", error.what());
        fail(RemoteClientError(RemoteClientError::CRITICAL_ISSUE_ERROR,
                               ExtendedLocale::text("IDS_DATA_ERROR") + "\n" + error.what()));
    }
}

void SessionStart::onProfileReady() {
    // From here on a social error on the bus no longer fails the start.
    GUIDispatcher::getInstance().removeEventListeners(this);
    VostraneAchievements& achievements = VostraneAchievements::getInstance();
    achievements.initialize(VlemLoader::getXml("success.xml"));
    // A picture that fails to load is dropped and an empty list completes at once, so missing
    // pictures do not keep the engine from getting READY.
    _thumbnails.load(
        achievements.getThumbs(),
        {this, [this] { _engine.dispatchEvent(VostraneGameEngineEvent(VostraneGameEngineEvent::READY)); }});
}

void SessionStart::onReady() {
    VlemTracker& tracker = VlemTracker::getInstance();
    tracker.trackEvent("Game", "Connect", playerGender(), MyProfile::getInstance().records().getNbSessions());
    tracker.trackPage("Home");
    VostraneEngine::getInstance().initialize();
    // The map takes a copy of `_onSuccess`, which runs some frames later, once the town is built.
    // The loading text is therefore set right after this call.
    _engine.buildMap(_onSuccess);
    showLoadingText();
}

void SessionStart::fail(const RemoteClientError& error) {
    social().removeEventListeners(this);
    GUIDispatcher::getInstance().removeEventListeners(this);
    // Taken out before the call, because the callback may lead to a new attempt that stores its
    // own; clearing the member afterwards would wipe that one.
    std::exchange(_onFailure, nullptr)(error);
}

void SessionStart::showStartError(const RemoteClientError& error) {
    log::warning("the start failed: {}", error.getTrackingMessage());
    const std::string message = readableMessage(error);
    // The explicit `PopUpPtr` gives both branches one type. Only a session error offers to connect
    // again; the other errors show a plain alert, and closing either popup leads to
    // `retryConnect`.
    const PopUpPtr popup = error.type == RemoteClientError::SESSION_ERROR
                               ? PopUpPtr(makePopUp<PopUpFacebookConnect>(message))
                               : makePopUp<AlertNoChoicePopUp>(AlertMessage{.txt = message, .error = true});
    popup->addEventListener(ModuleEvent::CLOSE, this, &SessionStart::retryConnect);
    // A weak reference: once the popup has gone, `takeLateLogin` finds nothing to remove.
    _startError = popup;
    _engine.popups().addPopUp(popup, TOP, MODAL);
}

void SessionStart::retryConnect() {
    // From here on only the new login counts.
    social().removeEventListeners(this);
    startAgain();
    // The new login waits for the social logout to end, and the loading notice from `startAgain`
    // covers the time between.
    logout({this, [this] {
                showLoadingText();
                connectToFacebook();
            }});
}

void SessionStart::startAgain() {
    _onSuccess = {this, [this] {
                      // Before the launch, because removing the notice does not advance the queue of popups.
                      _engine.popups().getPopupMgr().removeAll();
                      _engine.launch();
                  }};
    // The loading notice is cleared before the error is shown. Closing that error comes back here
    // through `retryConnect`, which makes the retries endless.
    _onFailure = {this, [this](const RemoteClientError& error) {
                      _engine.popups().getPopupMgr().removeAll();
                      showStartError(error);
                  }};
    addPopupLoadLevel();
}

// The local record is saved before the social logout begins, so it does not depend on that call
// ever answering.
void SessionStart::logout(Callback<> onLoggedOut) {
    MyProfile::getInstance().logout();
    localUser().logout();
    registerSavedDatas();
    social().logout(std::move(onLoggedOut), true);
}

void SessionStart::addPopupLoadLevel() {
    const auto popup = create<PopupLoadLevel>();
    _loadLevelPopup = popup;
    _engine.popups().addPopUp(popup, TOP, MODAL);
}

// The preload screen comes first while it exists. `VostraneGameEngine::start` destroys it, so a
// later attempt writes into the loading popup, and with neither there nothing happens.
void SessionStart::showLoadingText() const {
    if (PreloadScreen* screen = PreloadScreen::getInstance()) {
        screen->setModeBuildingGame();
    } else if (const auto popup = _loadLevelPopup.lock()) {
        popup->showMessage(std::string(PreloadScreen::IDS_BUILDING_LEVEL));
    }
}

}  // namespace vostrane
