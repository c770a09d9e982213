/// One item of the catalogue: something that the player can own, buy, use or give.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Convert.h"
#include "platform/core/Xml.h"
#include "vostrane/Namespace.h"

namespace vostrane {

struct ItemDescShop {
    int price = 0;
    /// The level needed to buy.
    int xp = 0;
    int quantity = 0;
};

struct ItemDescGift {
    std::string idsMsg;
    /// The level needed to give.
    int xp = 0;
    int quantity = 0;
};

/// Not-a-number for an item without effects.
struct EffectDatas {
    /// The speed to work with: 1 unless the catalogue gives a positive one.
    double usableSpeed() const { return speed > 0 ? speed : 1; }

    /// Divides the duration of work done with this machine or factory level.
    double speed = NOT_A_NUMBER;
    /// Multiplies the harvest of this seed or fertiliser.
    double product = NOT_A_NUMBER;
};

struct ItemDesc {
    static constexpr int NO_UPGRADE = -1;

    ItemDesc() = default;
    ItemDesc(const Xml& item, std::string_view category);

    std::string name() const;
    std::string descript() const;

    int price() const { return shop.price; }
    int level() const { return shop.xp; }
    int giftXp() const { return gift.xp; }
    int giftQuantity() const { return gift.quantity; }
    const std::string& giftIdsMsg() const { return gift.idsMsg; }

    const std::string& getSpriteExport() const { return exportName; }

    /// The asset of the item's picture: what follows the last "." of its export.
    std::string getOstrelAssetId() const;

    std::string id;
    /// The category under which the item was looked up.
    std::string type;
    std::string exportName;
    std::string assetId;
    std::string idsName;
    std::string idsDescript;
    int upgrade = NO_UPGRADE;
    ItemDescShop shop;
    ItemDescGift gift;
    EffectDatas effects;
};

}  // namespace vostrane
