/*
 * Hands the calls of the social mode to one plugin, which this object owns for its whole life. The
 * work here is adapting arguments: the manager's API id and login handler are added, and the
 * fields of a request dialog are spread out. Callbacks are moved on into the plugin, so nothing of
 * a request is kept here.
 */
#include "ostrel/viral/FacebookDeviceMode.h"

#include "ostrel/viral/FacebookMgr.h"
#include "ostrel/viral/FacebookMobilePlugin.h"
#include "ostrel/viral/SocialId.h"

namespace ostrel {

FacebookDeviceMode::FacebookDeviceMode(FacebookMgr& manager)
    : FacebookMode(manager), _plugin(std::make_unique<FacebookMobilePlugin>()) {}

// Defined here because the header only declares the plugin class, and unique_ptr needs the full
// type to delete it.
FacebookDeviceMode::~FacebookDeviceMode() = default;

void FacebookDeviceMode::init(const std::string& permissions) {
    // The API id is read from the manager at this moment, so it must be set there before.
    _plugin->initFacebook(manager(), manager().getApiId(), permissions);
}

void FacebookDeviceMode::login() {
    // The manager's own handler is the callback; this class is not told the outcome.
    _plugin->login({&manager(), &FacebookMgr::onFBMobileLogin});
}

void FacebookDeviceMode::logout(Callback<> callback, bool forced) {
    _plugin->logout(std::move(callback), forced);
}

std::optional<std::string> FacebookDeviceMode::accessToken() const {
    return _plugin->accessToken();
}

void FacebookDeviceMode::query(const std::string& text, SocialCallback callback) {
    _plugin->fqlQuery(text, std::move(callback));
}

void FacebookDeviceMode::multiQuery(const Value& queries, SocialCallback callback) {
    _plugin->fqlMultiQuery(queries, std::move(callback));
}

void FacebookDeviceMode::graphGet(const std::string& path, SocialCallback callback) {
    _plugin->graphReq(path, std::move(callback));
}

void FacebookDeviceMode::graphPost(const std::string& path, const Value& datas, SocialCallback callback) {
    // The plugin takes the callback before the data, the reverse of this method.
    _plugin->postDatas(path, std::move(callback), datas);
}

void FacebookDeviceMode::requestDialog(const FacebookRequestDialog& dialog, SocialCallback callback) {
    _plugin->showRequestDialog(dialog.message, dialog.title, dialog.to, listOfSocialIds(dialog.excludeIds),
                               std::move(callback));
}

void FacebookDeviceMode::feedDialog(const FacebookStream& stream, const std::string& /*to*/) {
    _plugin->showFeedDialog(stream);
}

void FacebookDeviceMode::requestPublishPermissions(const std::string& permissions, SocialCallback callback) {
    _plugin->requestNewFacebookPublishPermissions(permissions, std::move(callback));
}

void FacebookDeviceMode::publishInstall() {
    _plugin->publishInstall();
}

void FacebookDeviceMode::deleteAllRequest() {
    _plugin->deleteAllRequest();
}

}  // namespace ostrel
