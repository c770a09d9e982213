/*
 * Keeps the player's items in a map from id to count and catalogue description. XML is read into a
 * separate map first, which then replaces the stock or updates some of its entries. Changes that
 * may meet an item not yet held create its entry, while the queries never add one.
 */
#include "vostrane/model/StockMgr.h"

#include "vostrane/model/DataFiles.h"
#include "vostrane/model/Profile.h"

namespace vostrane {

StockItem StockItem::fromXML(const Xml& element, const ItemsMgr& items) {
    const std::string id = element.attribute("id");
    const double nb = requireNumber(element.text(), fmt::format("{}: the stock of \"{}\"", element.where(), id));
    return {id, nb, items.getItemDesc(id)};
}

StockMgr::Items StockMgr::read(const Xml& stock) const {
    Items items;
    for (const Xml& element : stock.children()) {
        const StockItem item = StockItem::fromXML(element, _catalogues->items);
        // When an id appears twice, the last element wins; the counts are not added up.
        items[item.id] = item;
    }
    return items;
}

void StockMgr::initialize(const Xml& stock) {
    _items = read(stock);
}

void StockMgr::refresh(const Xml& stock) {
    // All the elements are read before one is taken, so a bad count on any item stops the refresh.
    // A product that the XML leaves out keeps its count.
    for (const auto& [id, item] : read(stock)) {
        if (std::ranges::find(REFRESHABLE, id) != REFRESHABLE.end()) _items[id] = item;
    }
}

void StockMgr::writeTo(Xml stock) const {
    for (const auto& [id, item] : _items) appendNumber(stock, "item", item.nb).setAttribute("id", id);
}

StockItem& StockMgr::entry(std::string_view id) {
    const auto found = _items.find(id);
    return (found != _items.end() ? found : _items.emplace(id, getItem(id)).first)->second;
}

void StockMgr::addItem(const ItemDesc& item) {
    // A new entry starts at 0 and then gets its unit, so the first one bought counts 1, not 2.
    _items.try_emplace(item.id, StockItem::create(item, true)).first->second.add();
    if (const auto product = productOfItem(item.id)) _profile.announce(namesOf(*product).updateEvent);
}

void StockMgr::useItem(std::string_view id, double count) {
    const auto found = _items.find(id);
    // Asked for 5 with 3 held, it takes 3 and leaves an entry at 0. An item without an entry is
    // ignored.
    if (found != _items.end()) found->second.doUse(std::min(count, found->second.nb));
}

StockItem StockMgr::getItem(std::string_view id) const {
    const auto found = _items.find(id);
    return found != _items.end() ? found->second : StockItem{std::string(id), 0, _catalogues->items.getItemDesc(id)};
}

double StockMgr::count(std::string_view id) const {
    const auto found = _items.find(id);
    return found == _items.end() ? 0 : found->second.nb;
}

StockMgr::ItemsByCategory StockMgr::getAvailableStockItems(const RequiredStock& required, bool available) const {
    ItemsByCategory result;
    for (const auto& [category, needed] : required) {
        // Creates the category's list even if no item matches, so each required category is in the
        // result.
        auto& list = result[category];
        for (const ItemDesc& item : _catalogues->items.getItemDescsByCategory(category)) {
            // With 3 needed and 2 held, the item is listed only when `available` is false.
            if ((count(item.id) >= needed) == available) list.push_back(getItem(item.id));
        }
    }
    return result;
}

Quantities StockMgr::getProducts() const {
    Quantities products;
    for (const Product product : PRODUCTS) products[product] = count(namesOf(product).id);
    return products;
}

void StockMgr::fix(const Quantities& products) {
    // Writes the count directly, without the event that `addItem` raises.
    for (const Product product : PRODUCTS) entry(namesOf(product).id).nb = products[product];
}

}  // namespace vostrane
