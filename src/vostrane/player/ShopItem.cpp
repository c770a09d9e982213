/*
 * Resolves shop items by id and decides whether the shop shows them locked. The id constructor
 * looks the item up and delegates to the ItemDesc one, which fills id before desc takes over the
 * moved item.
 */
#include "vostrane/player/ShopItem.h"

#include "vostrane/player/MyProfile.h"

namespace vostrane {
namespace {

ItemDesc requireItem(std::string_view id) {
    auto item = ItemsMgr::getInstance().getItemDesc(id);
    if (!item) throw Error("items.xml: no item \"{}\"", id);
    return std::move(*item);
}

}  // namespace

ShopItem::ShopItem(std::string_view itemId) : ShopItem(requireItem(itemId)) {}

// An owned upgrade is open even below its level. One that is not owned, with the level reached but
// an earlier upgrade lacking, gives !false && !(true && false), so it is locked.
bool ShopItem::isLock(const GameMgr& game) const {
    const bool levelIsEnough = game.hasEnoughXpToBuyItem(desc);
    if (desc.upgrade <= 0) return !levelIsEnough;

    const Vehicles& vehicles = game.getGame().getVehicles();
    const bool isTractor = desc.type == ItemsMgr::TYPE_TRACTOR;
    const bool isOwned = isTractor ? vehicles.hasTractor(desc) : vehicles.hasTool(desc);
    const bool isNext = isTractor ? vehicles.canBuyTractor(desc) : vehicles.canBuyTool(desc);
    return !isOwned && !(levelIsEnough && isNext);
}

bool ShopItem::isLock() const {
    return isLock(MyProfile::getInstance().gameMgr());
}

}  // namespace vostrane
