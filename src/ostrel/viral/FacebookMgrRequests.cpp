/*
 * Sends the social manager's outgoing traffic: invitations, requests, posts, photos, likes and
 * purchases. A call leaves by one of three routes: through _mode, where device, web and dummy
 * profile differ; straight to webSdk() for web dialogs and graph calls; or through hostPage() to a
 * function of the surrounding page. Where a single id is put into a path or a record, checkId
 * comes first, and a failed check ends the method before anything is sent.
 */
#include "ostrel/system/Config.h"
#include "ostrel/viral/FacebookMgr.h"
#include "ostrel/viral/FacebookMode.h"
#include "ostrel/viral/SocialId.h"
#include "platform/canvas/Bitmap.h"
#include "platform/core/Convert.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

namespace ostrel {
namespace {

// Writes the tags as one text for the "tags" parameter. Doubled braces in the format are fmt's
// escape for literal ones, and coordinates are rounded to whole numbers, so an x of 10.5 is
// written as "11".
std::string describe(const std::vector<FacebookMgr::PhotoTag>& tags) {
    std::vector<std::string> items;
    for (const auto& [uid, position] : tags) {
        // The uid is placed between quotes without escaping, so only values that pass isSocialId
        // get that far. Other tags are dropped without a word, and if none is left the result is
        // "[]".
        if (!isSocialId(uid)) continue;
        items.push_back(fmt::format(R"({{tag_uid:"{}","x":"{}","y":"{}"}})", uid, toText(roundHalfUp(position.x)),
                                    toText(roundHalfUp(position.y))));
    }
    return "[" + join(items, ",") + "]";
}

}  // namespace

Value FacebookMgr::postTo(const FacebookStream& stream, const std::string& to) {
    Value post = stream.getPublishGraphPost();
    // With no recipient the key is left out altogether, not sent as an empty text.
    if (!to.empty()) post.set("to", to);
    return post;
}

void FacebookMgr::inviteUnregisteredFriends(const std::string& message, SocialCallback callback,
                                            const std::string& title) {
    // No recipient is set, so the player picks. Players are kept out of that choice in two ways
    // because each mode reads its own field: the device uses excludeIds, the web dialog
    // nonUsersOnly.
    _mode->requestDialog(
        {.message = message, .title = title, .excludeIds = _friendsWhoPlay.uids(), .nonUsersOnly = true},
        std::move(callback));
}

void FacebookMgr::inviteUnregisteredFriend(const std::string& uid, const std::string& message, SocialCallback callback,
                                           const std::string& title) {
    // The check needs the callback too, so it has to run before the next statement moves the
    // callback away.
    if (!checkId(uid, callback)) return;
    _mode->requestDialog({.message = message, .title = title, .to = uid}, std::move(callback));
}

void FacebookMgr::requestFriend(const std::string& uid, const Value& datas, const std::string& message,
                                SocialCallback callback) {
    if (!checkId(uid, callback)) return;
    _mode->requestDialog({.message = message, .to = uid, .data = datas}, std::move(callback));
}

void FacebookMgr::requestFriends(const std::string& message, const Value& datas, const std::optional<Ids>& excludeIds,
                                 SocialCallback callback, const std::string& title) {
    // An absent excludeIds is passed on as absent and not as an empty list; the mode decides what
    // to send for it.
    _mode->requestDialog({.message = message, .title = title, .data = datas, .excludeIds = excludeIds},
                         std::move(callback));
}

void FacebookMgr::requestFriendRawDatas(const Value& record, SocialCallback callback) {
    // Goes past _mode to the web SDK, with the caller's record unchanged and no id checked.
    webSdk().dialog("apprequests", record, std::move(callback));
}

void FacebookMgr::inviteCallback(const Value& result) {
    log::debug("FacebookMgr::inviteCallback::{}", result.toText());
}

void FacebookMgr::removeRequest(const std::string& requestId) {
    // The object to delete is named by both ids: request 12 of player 34 has the path "12_34".
    // Both halves are checked, since a bad one would still join into a path. The empty callback
    // means that the outcome is not reported.
    if (checkId(requestId) && checkId(myUid())) webSdk().graph(GraphMethod::Delete, requestId + "_" + myUid(), {}, {});
}

void FacebookMgr::deleteAllRequest() {
    _mode->deleteAllRequest();
}

void FacebookMgr::openFeedDialog(const std::optional<FacebookStream>& stream, const std::string& to) {
    if (stream) _mode->feedDialog(*stream, to);
}

void FacebookMgr::openFeedDialogWithRawDatas(const Value& record, SocialCallback callback) {
    webSdk().dialog("feed", record, std::move(callback));
}

void FacebookMgr::openShareLinkDialogWithRawDatas(const Value& record, SocialCallback callback) {
    webSdk().dialog("stream.share", record, std::move(callback));
}

void FacebookMgr::askPublishStreamToFriendByID(const FacebookStream& stream, const std::string& id) {
    publishStreamToFriendByID(stream, id);
}

void FacebookMgr::publishStream(const FacebookStream& stream) {
    publish("/me/feed", stream.getPublishGraphPost());
}

void FacebookMgr::publishStreamToFriendByID(const FacebookStream& stream, const std::string& id) {
    // A failed check is given the same handler that publish() uses for the network's answer. For
    // id 42 the path is "/42/feed".
    if (checkId(id, {this, &FacebookMgr::onPublishStream})) publish("/" + id + "/feed", stream.getPublishGraphPost());
}

void FacebookMgr::publish(const std::string& path, const Value& datas) {
    // Posts to the player's own feed and to a friend's both pass here. Their answer ends in
    // onPublishStream, which only logs it, so a caller does not learn whether the post succeeded.
    _mode->graphPost(path, datas, {this, &FacebookMgr::onPublishStream});
}

void FacebookMgr::onPublishStream(const Value& success, const std::string& error) {
    log::debug("FacebookMgr::onPublishStream::{} {}", success.toText(), error);
}

void FacebookMgr::uploadPicture(const Bitmap& picture, const std::string& message, const std::string& fileName,
                                const std::optional<std::vector<PhotoTag>>& tags, SocialCallback callback) {
    const std::string png = picture.encodePng();
    Value parameters =
        Value::map({{"image", Value::Bytes(png.begin(), png.end())}, {"message", message}, {"fileName", fileName}});
    // Without tags the parameter is absent, whereas a list in which no uid is valid still sends
    // "[]".
    if (tags) parameters.set("tags", describe(*tags));
    // A caller that gives no callback still gets the outcome written to the log.
    if (!callback) callback = {this, &FacebookMgr::onPublishStream};
    webSdk().graph(GraphMethod::Post, "me/photos", parameters, std::move(callback));
}

void FacebookMgr::publishGraphLikes(const std::string& graphUrl) {
    // Used twice, by the check and by the request, and therefore copied into each instead of
    // moved.
    const SocialCallback onAnswer(this, &FacebookMgr::onPublishGraphLikes);
    if (!checkId(myUid(), onAnswer)) return;
    webSdk().graph(GraphMethod::Post, myUid() + "/og.likes", Value::map({{"object", graphUrl}}), onAnswer);
}

void FacebookMgr::onPublishGraphLikes(const Value& result, const std::string& error) {
    log::debug("FacebookMgr::onPublishGraphLikes::{} {}", result.toText(), error);
}

void FacebookMgr::requestNewFacebookPublishPermissions(const std::string& permissions, SocialCallback callback) {
    _mode->requestPublishPermissions(permissions, std::move(callback));
}

void FacebookMgr::publishInstall() {
    _mode->publishInstall();
}

void FacebookMgr::placeOrder(const Order& order, SocialCallback callback) {
    // The quantities go out as the order holds them; keeping them within the minimum and maximum
    // is up to the caller.
    const Value record = Value::map({{"action", "purchaseitem"},
                                     {"product", order.productUrl},
                                     {"quantity", order.quantity},
                                     {"quantity_min", order.minQuantity},
                                     {"quantity_max", order.maxQuantity},
                                     {"request_id", order.id}});
    webSdk().dialog("pay", record, std::move(callback));
}

void FacebookMgr::placeOrderDeprecated(const std::string& itemId, SocialCallback callback) {
    if (!checkId(itemId, callback)) return;
    // The order is one text whose parts are known by position: player 34, item 12 and language
    // "fr" give "34|12|fr".
    const Value record = Value::map({{"order_info", join({myUid(), itemId, Config::language()}, "|")},
                                     {"purchase_type", "item"},
                                     {"dev_purchase_params", Value::map({{"oscif", true}})}});
    webSdk().dialog("pay", record, std::move(callback));
}

void FacebookMgr::openOffers(SocialCallback callback) {
    // Offers, earned currency and purchases share the "pay" dialog; the action tells them apart.
    webSdk().dialog("pay", Value::map({{"action", "earn_credits"}}), std::move(callback));
}

void FacebookMgr::openEarnCurrency(const std::string& currencyUrl, SocialCallback callback) {
    webSdk().dialog("pay", Value::map({{"action", "earn_currency"}, {"product", currencyUrl}}), std::move(callback));
}

void FacebookMgr::inviteOneFriendByJS(const std::string& uid, const std::string& message, const std::string&) {
    // The page functions take no callback here, so the caller hears nothing of the outcome.
    if (checkId(uid)) hostPage().call("inviteOneFriend", Value::map({{"to", uid}, {"message", message}}));
}

void FacebookMgr::inviteAllByJS(const std::string& message) {
    hostPage().call("inviteAll", message);
}

void FacebookMgr::requestFriendByJS(const std::string& uid, const Value& datas, const std::string& message) {
    if (checkId(uid)) hostPage().call("request", Value::map({{"to", uid}, {"message", message}, {"data", datas}}));
}

void FacebookMgr::requestFriendsByJS(const Value& datas, const std::string& message,
                                     const std::optional<Ids>& excludeIds) {
    // The excluded ids are an optional list, so they go through listOfSocialIds and not through
    // checkId, which takes a single id.
    hostPage().call("requestAll",
                    Value::map({{"message", message}, {"data", datas}, {"exclude_ids", listOfSocialIds(excludeIds)}}));
}

void FacebookMgr::postByJS(const FacebookStream& stream, const std::string& to) {
    // An empty recipient is allowed and must be tested first, before checkId judges it as an id.
    // postTo() then leaves "to" out.
    if (to.empty() || checkId(to)) hostPage().call("post", postTo(stream, to));
}

}  // namespace ostrel
