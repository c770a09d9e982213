/// What a player holds: seeds, fertilisers and the three products.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "vostrane/model/Catalogues.h"

namespace vostrane {

class Profile;

struct StockItem {
    static StockItem fromXML(const Xml& element, const ItemsMgr& items);
    static StockItem create(const ItemDesc& item, bool empty = false) { return {item.id, empty ? 0.0 : 1.0, item}; }

    void add(double count = 1) { nb += count; }
    void doUse(double count = 1) { nb -= count; }
    void reset() { nb = 0; }

    std::string id;
    double nb = 0;
    /// Empty when the catalogue lacks the id.
    std::optional<ItemDesc> desc;
};

class StockMgr {
public:
    static constexpr std::array REFRESHABLE{ItemsMgr::ITEM_SUCRE, ItemsMgr::ITEM_E10, ItemsMgr::ITEM_E85};

    using Items = std::map<std::string, StockItem, std::less<>>;
    using ItemsByCategory = std::map<std::string, std::vector<StockItem>, std::less<>>;

    StockMgr(SharedCatalogues catalogues, Profile& profile) : _catalogues(std::move(catalogues)), _profile(profile) {}

    /// Replaces the whole stock. Throws, and changes nothing, when a count is not a number.
    void initialize(const Xml& stock);

    /// Replaces the three products only.
    void refresh(const Xml& stock);
    void writeTo(Xml stock) const;

    /// One more unit; a product also raises its counter's event.
    void addItem(const ItemDesc& item);
    void add(std::string_view id, double count) { entry(id).add(count); }

    /// Never takes more than there is.
    void useItem(std::string_view id, double count);

    /// Count 0 for an item that is not held.
    StockItem getItem(std::string_view id) const;
    double count(std::string_view id) const;
    const Items& getAllItem() const { return _items; }

    /// For each required category, in catalogue order, the items of which there are enough, or those of which not.
    ItemsByCategory getAvailableStockItems(const RequiredStock& required, bool available = true) const;

    StockItem getSugar() const { return getItem(ItemsMgr::ITEM_SUCRE); }
    StockItem getE10() const { return getItem(ItemsMgr::ITEM_E10); }
    StockItem getE85() const { return getItem(ItemsMgr::ITEM_E85); }
    void addSugar(double count) { add(ItemsMgr::ITEM_SUCRE, count); }
    void addE10(double count) { add(ItemsMgr::ITEM_E10, count); }
    void addE85(double count) { add(ItemsMgr::ITEM_E85, count); }

    Quantities getProducts() const;
    void fix(const Quantities& products);
    void resetProducts() { fix({}); }

private:
    Items read(const Xml& stock) const;
    StockItem& entry(std::string_view id);

    SharedCatalogues _catalogues;
    Profile& _profile;
    Items _items;
};

}  // namespace vostrane
