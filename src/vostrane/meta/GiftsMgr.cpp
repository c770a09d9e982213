/*
 * Sends gifts through the social network's dialogs and records those that were requested.
 * `sendGift` passes along the friends served lately, and its answer leads to `registerGifts`,
 * which adds to the sent list, the profile's count and the server's records. The lite path makes a
 * request and registers nothing here. Both filters read `_gifts.sent`, so gifts just registered
 * count at the next request.
 */
#include "vostrane/meta/GiftsMgr.h"

#include "platform/core/EventLoop.h"
#include "vostrane/meta/QuizzMgr.h"
#include "vostrane/model/GameTexts.h"
#include "vostrane/net/RemoteClient.h"
#include "vostrane/player/MyProfile.h"
#include "vostrane/protocol/RemoteClientMethods.h"
#include "vostrane/viral/FacebookMgrVostrane.h"

namespace vostrane {
namespace {

// Whole seconds of the device's clock: 90,500 milliseconds give 90.
ServerTime deviceSeconds() {
    constexpr Milliseconds SECOND = 1000;
    return saturate(epochTime() / SECOND);
}

std::string currentQuizId() {
    return QuizzMgr::getInstance().getCurrentQuizId().value_or("");
}

}  // namespace

// Gives one entry for each matching gift, so a friend with two of them is listed twice.
std::vector<std::string> GiftsMgr::recipientsOf(const std::function<bool(const GiftDatas&)>& matches) const {
    std::vector<std::string> recipients;
    for (const GiftDatas& gift : _gifts.sent) {
        if (matches(gift)) recipients.push_back(gift.to);
    }
    return recipients;
}

void GiftsMgr::sendGift(const ItemDesc& item, Callback<> onConfirmSent) {
    // The limit is inclusive: a gift of second 1,000 is recent up to second 87,400.
    const auto isRecent = [](const GiftDatas& gift) { return sum(gift.tick, TIME_BEETWEN_TO_GIFT) >= deviceSeconds(); };
    // The item is copied into the callback, because the player answers the dialog after this
    // method may have returned.
    const auto onRequested = [this, item, onConfirmSent = std::move(onConfirmSent)](const Value& result,
                                                                                    const std::string& /*error*/) {
        // An answer without a request or a list of recipients registers nothing, and
        // `onConfirmSent` does not run.
        if (result["request"].toBool() && result["to"].isList()) registerGifts(item, result, onConfirmSent);
    };
    FacebookMgrVostrane::getInstance().requestFriends(localise(item.giftIdsMsg(), item.giftQuantity()), {},
                                                      recipientsOf(isRecent), {this, onRequested},
                                                      localise("IDS_GIFTS_DIALOG_TITLE"));
}

void GiftsMgr::registerGifts(const ItemDesc& item, const Value& request, const Callback<>& onConfirmSent) {
    MyProfile& profile = MyProfile::getInstance();
    const auto& sender = FacebookMgrVostrane::getInstance().getMyProfile();
    if (!sender) return;

    Value records = Value::list();
    for (const Value& recipient : request["to"].asList()) {
        GiftDatas gift{.idRequest = request["request"].toText(),
                       .from = sender->uid,
                       .to = recipient.toText(),
                       .type = item.id,
                       .tick = deviceSeconds(),
                       .nb = item.giftQuantity()};
        if (profile.catalogues()->lite) gift = GiftLiteDatas(gift, currentQuizId(), *profile.catalogues());
        // The record is built before the gift is moved into the sent list.
        records.push(gift.toObject());
        _gifts.sent.push_back(std::move(gift));
    }
    // The local list and the profile's count change without waiting for the server;
    // `onConfirmSent` waits for its reply.
    profile.addSentGifts(static_cast<int>(records.size()));
    RemoteClient::getInstance().call(RemoteClientMethods::REGISTER_GIFTS, std::move(records),
                                     {this, [onConfirmSent] { onConfirmSent(); }});
}

void GiftsMgr::sendGiftLite() {
    const auto isOfThisQuiz = [quiz = currentQuizId()](const GiftDatas& gift) { return gift.quiz == quiz; };
    FacebookMgrVostrane::getInstance().requestFriendsByJS({}, localise("IDS_GIFT_SEND"), recipientsOf(isOfThisQuiz));
}

}  // namespace vostrane
