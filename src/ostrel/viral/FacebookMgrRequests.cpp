#include "ostrel/system/Config.h"
#include "ostrel/viral/FacebookMgr.h"
#include "ostrel/viral/FacebookMobilePlugin.h"
#include "ostrel/viral/SocialId.h"
#include "platform/canvas/Bitmap.h"
#include "platform/core/Convert.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

namespace ostrel {
namespace {

Value listOfIds(std::optional<FacebookMgr::Ids> ids) {
    if (!ids) return {};
    std::erase_if(*ids, [](const std::string& id) { return !isSocialId(id); });
    return Value::listOf(*ids);
}

Value postTo(const FacebookStream& stream, const std::string& to) {
    Value post = stream.getPublishGraphPost();
    if (!to.empty()) post.set("to", to);
    return post;
}

std::string describe(const std::vector<FacebookMgr::PhotoTag>& tags) {
    std::vector<std::string> items;
    for (const auto& [uid, position] : tags) {
        if (!isSocialId(uid)) continue;
        items.push_back(fmt::format(R"({{tag_uid:"{}","x":"{}","y":"{}"}})", uid, toText(roundHalfUp(position.x)),
                                    toText(roundHalfUp(position.y))));
    }
    return "[" + join(items, ",") + "]";
}

}  // namespace

void FacebookMgr::inviteUnregisteredFriends(const std::string& message, SocialCallback callback,
                                            const std::string& title) {
    if (_mobilePlugin) {
        _mobilePlugin->showRequestDialog(message, title, {}, listOfIds(_friendsWhoPlay.uids()), std::move(callback));
    } else if (isWeb()) {
        requestFriendRawDatas(Value::map({{"message", message}, {"filters", Value::list({"app_non_users"})}}),
                              std::move(callback));
    }
}

void FacebookMgr::inviteUnregisteredFriend(const std::string& uid, const std::string& message, SocialCallback callback,
                                           const std::string& title) {
    if (!checkId(uid, callback)) return;
    if (_mobilePlugin) {
        _mobilePlugin->showRequestDialog(message, title, uid, {}, std::move(callback));
    } else if (isWeb()) {
        requestFriendRawDatas(Value::map({{"to", uid}, {"message", message}}), std::move(callback));
    }
}

void FacebookMgr::requestFriend(const std::string& uid, const Value& datas, const std::string& message,
                                SocialCallback callback) {
    if (!checkId(uid, callback)) return;
    if (_mobilePlugin) {
        _mobilePlugin->showRequestDialog(message, {}, uid, {}, std::move(callback));
    } else if (isWeb()) {
        requestFriendRawDatas(Value::map({{"to", uid}, {"message", message}, {"data", datas}}), std::move(callback));
    }
}

void FacebookMgr::requestFriends(const std::string& message, const Value& datas, const std::optional<Ids>& excludeIds,
                                 SocialCallback callback, const std::string& title) {
    if (_mobilePlugin) {
        _mobilePlugin->showRequestDialog(message, title, {}, listOfIds(excludeIds), std::move(callback));
    } else if (isWeb()) {
        requestFriendRawDatas(Value::map({{"message", message}, {"data", datas}}), std::move(callback));
    }
}

void FacebookMgr::requestFriendRawDatas(const Value& record, SocialCallback callback) {
    webSdk().dialog("apprequests", record, std::move(callback));
}

void FacebookMgr::inviteCallback(const Value& result) {
    log::debug("FacebookMgr::inviteCallback::{}", result.toText());
}

void FacebookMgr::removeRequest(const std::string& requestId) {
    if (checkId(requestId) && checkId(myUid())) webSdk().graph(GraphMethod::Delete, requestId + "_" + myUid(), {}, {});
}

void FacebookMgr::deleteAllRequest() {
    if (_mobilePlugin) _mobilePlugin->deleteAllRequest();
}

void FacebookMgr::openFeedDialog(const std::optional<FacebookStream>& stream, const std::string& to) {
    if (!stream) return;
    if (_mobilePlugin) {
        _mobilePlugin->showFeedDialog(*stream);
    } else if (isWeb() && (to.empty() || checkId(to))) {
        openFeedDialogWithRawDatas(postTo(*stream, to), {});
    }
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
    if (checkId(id, {this, &FacebookMgr::onPublishStream})) publish("/" + id + "/feed", stream.getPublishGraphPost());
}

void FacebookMgr::publish(const std::string& path, const Value& datas) {
    const SocialCallback onAnswer(this, &FacebookMgr::onPublishStream);
    if (_mobilePlugin) {
        _mobilePlugin->postDatas(path, onAnswer, datas);
    } else if (isWeb()) {
        webSdk().graph(GraphMethod::Post, path, datas, onAnswer);
    }
}

void FacebookMgr::onPublishStream(const Value& success, const std::string& error) {
    log::debug("FacebookMgr::onPublishStream::{} {}", success.toText(), error);
}

void FacebookMgr::uploadPicture(const Bitmap& picture, const std::string& message, const std::string& fileName,
                                const std::optional<std::vector<PhotoTag>>& tags, SocialCallback callback) {
    const std::string png = picture.encodePng();
    Value parameters =
        Value::map({{"image", Value::Bytes(png.begin(), png.end())}, {"message", message}, {"fileName", fileName}});
    if (tags) parameters.set("tags", describe(*tags));
    if (!callback) callback = {this, &FacebookMgr::onPublishStream};
    webSdk().graph(GraphMethod::Post, "me/photos", parameters, std::move(callback));
}

void FacebookMgr::publishGraphLikes(const std::string& graphUrl) {
    const SocialCallback onAnswer(this, &FacebookMgr::onPublishGraphLikes);
    if (!checkId(myUid(), onAnswer)) return;
    webSdk().graph(GraphMethod::Post, myUid() + "/og.likes", Value::map({{"object", graphUrl}}), onAnswer);
}

void FacebookMgr::onPublishGraphLikes(const Value& result, const std::string& error) {
    log::debug("FacebookMgr::onPublishGraphLikes::{} {}", result.toText(), error);
}

void FacebookMgr::requestNewFacebookPublishPermissions(const std::string& permissions, SocialCallback callback) {
    if (_mobilePlugin) _mobilePlugin->requestNewFacebookPublishPermissions(permissions, std::move(callback));
}

void FacebookMgr::publishInstall() {
    if (_mobilePlugin) _mobilePlugin->publishInstall();
}

void FacebookMgr::placeOrder(const Order& order, SocialCallback callback) {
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
    const Value record = Value::map({{"order_info", join({myUid(), itemId, Config::language()}, "|")},
                                     {"purchase_type", "item"},
                                     {"dev_purchase_params", Value::map({{"oscif", true}})}});
    webSdk().dialog("pay", record, std::move(callback));
}

void FacebookMgr::openOffers(SocialCallback callback) {
    webSdk().dialog("pay", Value::map({{"action", "earn_credits"}}), std::move(callback));
}

void FacebookMgr::openEarnCurrency(const std::string& currencyUrl, SocialCallback callback) {
    webSdk().dialog("pay", Value::map({{"action", "earn_currency"}, {"product", currencyUrl}}), std::move(callback));
}

void FacebookMgr::inviteOneFriendByJS(const std::string& uid, const std::string& message, const std::string&) {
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
    hostPage().call("requestAll",
                    Value::map({{"message", message}, {"data", datas}, {"exclude_ids", listOfIds(excludeIds)}}));
}

void FacebookMgr::postByJS(const FacebookStream& stream, const std::string& to) {
    if (to.empty() || checkId(to)) hostPage().call("post", postTo(stream, to));
}

}  // namespace ostrel
