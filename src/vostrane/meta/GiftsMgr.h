/// The gifts that the player has received, sent and not used yet, and the sending of new ones.
#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Singleton.h"
#include "vostrane/model/GiftDatas.h"
#include "vostrane/model/ItemDesc.h"

namespace vostrane {

class GiftsMgr final : public Object, public Singleton<GiftsMgr> {
public:
    /// Seconds before the same friend may be sent another gift.
    static constexpr int TIME_BEETWEN_TO_GIFT = 86'400;

    void initialize(GiftLists gifts) { _gifts = std::move(gifts); }

    const std::vector<GiftDatas>& getReceivedGifts() const { return _gifts.received; }
    const std::vector<GiftDatas>& getSentGifts() const { return _gifts.sent; }
    const std::vector<GiftDatas>& getUnusedGifts() const { return _gifts.unused; }

    /// Lets the player pick friends in the social network's dialog. `onConfirmSent` runs once the server has stored
    /// the gifts.
    void sendGift(const ItemDesc& item, Callback<> onConfirmSent);

    /// Lite mode: one gift per friend and quiz, requested through the host page.
    void sendGiftLite();

private:
    std::vector<std::string> recipientsOf(const std::function<bool(const GiftDatas&)>& matches) const;
    void registerGifts(const ItemDesc& item, const Value& request, const Callback<>& onConfirmSent);

    GiftLists _gifts;
};

}  // namespace vostrane
