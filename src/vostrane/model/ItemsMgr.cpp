/*
 * Indexes the item catalogue and answers look-ups in it. initialize checks ids and order while
 * filling two tables: _index finds single items by id, and _byContainer holds whole categories
 * under the identity of their element. Category queries locate that element in _items and go
 * through appendItems, which hands out copies; single look-ups go through find.
 */
#include "vostrane/model/ItemsMgr.h"

#include "vostrane/model/DataFiles.h"
#include "vostrane/model/DataValues.h"
#include "vostrane/model/Vehicles.h"

namespace vostrane {
namespace {

/// The shop shows a category in the order of the file, and the best item that a level allows is the last one before
/// the first that it does not: levels go up within a category, and the upgrades of a machine one by one.
void requireInOrder(const Xml& item, const ItemDesc& desc, const ItemDesc& previous) {
    requireNotBelow(desc.level(), previous.level(), placeOf(item), "the level");
    // Tested when either item has an upgrade. As NO_UPGRADE is -1, upgrade 0 may follow an item
    // without one, but an item without one may not follow an upgrade.
    if (desc.upgrade != ItemDesc::NO_UPGRADE || previous.upgrade != ItemDesc::NO_UPGRADE) {
        requireAbove(desc.upgrade, previous.upgrade, placeOf(item), "the upgrade");
    }
}

}  // namespace

void ItemsMgr::initialize() {
    initialize(readDataFile("items.xml"));
}

void ItemsMgr::initialize(const Xml& items) {
    // Every look-up is by id, whatever the category, so one id given twice would hide an item.
    UniqueIds ids("the item");
    // Kept because category queries navigate this document to reach the elements whose identities
    // are the keys of _byContainer.
    _items = items;
    _byContainer.clear();
    Xml previousItem;
    ItemDesc previous;
    for (const Xml& item : items.descendants("item")) {
        ids.add(item, item.attribute("id"));
        const Xml container = item.parent();
        ItemDesc desc(item, container.name());
        // Only neighbours in the same element are compared, so levels may start low again in the
        // next category.
        if (previousItem && previousItem.parent() == container) requireInOrder(item, desc, previous);
        previousItem = item;
        // Copied before `desc` is moved into the index below.
        previous = desc;
        _index[item.attribute("id")] = {std::move(desc), container.parent().name()};
        // The first item of an element brings in all its children, so later items of that element
        // skip this.
        if (!_byContainer.contains(container.identity())) readContainer(container);
    }
}

void ItemsMgr::readContainer(const Xml& container) {
    std::vector<ItemDesc>& items = _byContainer[container.identity()];
    for (const Xml& item : container.children()) items.emplace_back(item, container.name());
}

// Appends nothing for an element that is absent or holds no items. The type is set on the copy, so
// the stored items keep the name of their element.
void ItemsMgr::appendItems(std::vector<ItemDesc>& items, const Xml& container, std::string_view type) const {
    const auto found = container ? _byContainer.find(container.identity()) : _byContainer.end();
    if (found == _byContainer.end()) return;
    for (const ItemDesc& item : found->second) {
        items.push_back(item);
        items.back().type = type;
    }
}

const ItemsMgr::Entry* ItemsMgr::find(std::string_view id) const {
    const auto found = _index.find(id);
    return found == _index.end() ? nullptr : &found->second;
}

std::optional<ItemDesc> ItemsMgr::getItemDesc(std::string_view id) const {
    const Entry* entry = find(id);
    return entry ? std::optional(entry->desc) : std::nullopt;
}

std::vector<ItemDesc> ItemsMgr::getItemDescsByCategory(std::string_view family, std::string_view category) const {
    std::vector<ItemDesc> items;
    appendItems(items, _items.child(family).child(category), category);
    return items;
}

std::vector<ItemDesc> ItemsMgr::getAllItemDescs() const {
    std::vector<ItemDesc> items;
    for (const auto& [id, entry] : _index) items.push_back(entry.desc);
    return items;
}

EffectDatas ItemsMgr::getEffects(std::string_view id) const {
    const Entry* entry = find(id);
    return entry ? entry->desc.effects : EffectDatas{};
}

std::vector<ItemDesc> ItemsMgr::getItemDescsByCategory(std::string_view category) const {
    std::vector<ItemDesc> items;
    if (!category.empty()) appendItems(items, _items.child(category), category);
    return items;
}

// Relies on the level order that initialize enforces. With levels 1, 3 and 5, level 4 stops at the
// item of level 5 and returns the one before it, of level 3; level 9 finds none locked and returns
// the last; level 0 returns the first although it is locked.
std::optional<ItemDesc> ItemsMgr::getItemOptimal(std::string_view category, int level) const {
    const auto items = getItemDescsByCategory(category);
    if (items.empty()) return std::nullopt;
    const auto firstLocked =
        std::ranges::find_if(items, [level](const ItemDesc& item) { return item.level() > level; });
    return firstLocked == items.begin() ? items.front() : *std::prev(firstLocked);
}

std::vector<ItemDesc> ItemsMgr::getItemDescsTractor() const {
    std::vector<ItemDesc> tractors;
    appendItems(tractors, _items.child(FAMILY_VEHICLES).child(TYPE_TRACTOR), TYPE_TRACTOR);
    return tractors;
}

std::vector<ItemDesc> ItemsMgr::getItemDescsTools() const {
    std::vector<ItemDesc> tools;
    for (int step = 0; step <= StepsMgr::STEP_TRANSPORT; ++step) {
        // Growth is passed over, so it adds no tools; the other steps up to transport are
        // included.
        if (step == StepsMgr::STEP_GROWTH) continue;
        appendItems(tools, _items.child(FAMILY_VEHICLES).child(Vehicles::toolName(step)), TYPE_TOOLS);
    }
    return tools;
}

// Goes by the family in the index, not by item.type, which getItemDescsTools overwrites with
// "tools".
bool ItemsMgr::isVehicle(const ItemDesc& item) const {
    const Entry* entry = find(item.id);
    return entry && entry->family == FAMILY_VEHICLES;
}

bool ItemsMgr::isFactory(const ItemDesc& item) const {
    const Entry* entry = find(item.id);
    return entry && entry->family == FAMILY_FACTORIES;
}

std::optional<ItemDesc> ItemsMgr::prevItem(const ItemDesc& item) const {
    // Covers both the lowest upgrade, 0, and items with NO_UPGRADE, neither of which has a
    // predecessor.
    if (item.upgrade <= 0 || item.id.empty()) return std::nullopt;
    // The id ends in its upgrade number: for "x_3" with upgrade 3, the last character is dropped
    // and 2 appended, giving "x_2". The result is empty if the catalogue has no such id.
    return getItemDesc(item.id.substr(0, item.id.size() - 1) + std::to_string(item.upgrade - 1));
}

}  // namespace vostrane
