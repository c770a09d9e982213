/*
 * Carries out the manager's requests in a web page. Queries and graph calls go straight to the web
 * SDK, while both dialogs are turned into raw records and handed back to the manager. Login also
 * ends in the manager, at once when the page came with a token, otherwise through callbacks that
 * the page's script calls.
 */
#include "ostrel/viral/FacebookWebMode.h"

#include "ostrel/viral/FacebookMgr.h"
#include "platform/services/SocialServices.h"

namespace ostrel {
namespace {

SocialWebSdk& webSdk() {
    return SocialServices::getInstance().webSdk();
}

}  // namespace

void FacebookWebMode::login() {
    FacebookMgr& social = manager();
    if (_isFBApp) return social.onFBLoginSuccess(social._accessToken);
    HostPage& page = SocialServices::getInstance().hostPage();
    // Both callbacks are registered before "initFB" is called, so that an answer given during that
    // call already finds them.
    page.addCallback("onFBLoginSuccess",
                     {&social, [&social](const Value& token) { social.onFBLoginSuccess(token.toText()); }});
    page.addCallback("onFBLoginFailed", {&social, &FacebookMgr::onFBLoginFailed});
    page.call("initFB");
}

void FacebookWebMode::query(const std::string& text, SocialCallback callback) {
    webSdk().query(text, std::move(callback));
}

void FacebookWebMode::multiQuery(const Value& queries, SocialCallback callback) {
    webSdk().multiQuery(queries, std::move(callback));
}

void FacebookWebMode::graphGet(const std::string& path, SocialCallback callback) {
    webSdk().graph(GraphMethod::Get, path, {}, std::move(callback));
}

void FacebookWebMode::graphPost(const std::string& path, const Value& datas, SocialCallback callback) {
    webSdk().graph(GraphMethod::Post, path, datas, std::move(callback));
}

void FacebookWebMode::requestDialog(const FacebookRequestDialog& dialog, SocialCallback callback) {
    Value record = Value::map();
    // An empty recipient is left out of the record instead of being sent as an empty text.
    if (!dialog.to.empty()) record.set("to", dialog.to);
    record.set("message", dialog.message);
    if (dialog.data) record.set("data", *dialog.data);
    if (dialog.nonUsersOnly) record.set("filters", Value::list({"app_non_users"}));
    manager().requestFriendRawDatas(record, std::move(callback));
}

void FacebookWebMode::feedDialog(const FacebookStream& stream, const std::string& to) {
    // An empty recipient passes without the id test and reaches postTo() as it is.
    if (to.empty() || FacebookMgr::checkId(to)) {
        manager().openFeedDialogWithRawDatas(FacebookMgr::postTo(stream, to), {});
    }
}

}  // namespace ostrel
