/// An item as the shop offers it to a player.
#pragma once

#include "vostrane/model/ItemDesc.h"

namespace vostrane {

class GameMgr;

struct ShopItem {
    /// From the ItemsMgr singleton. Throws when the catalogue lacks the id.
    explicit ShopItem(std::string_view itemId);
    explicit ShopItem(ItemDesc item) : id(item.id), desc(std::move(item)) {}

    /// An upgrade is open when it is owned, or next in line at a sufficient level; anything else goes by level.
    bool isLock(const GameMgr& game) const;

    /// For the player.
    bool isLock() const;

    std::string id;
    ItemDesc desc;
};

}  // namespace vostrane
