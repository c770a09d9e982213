#include "vostrane/model/ItemsMgr.h"

#include "vostrane/model/DataFiles.h"
#include "vostrane/model/Vehicles.h"

namespace vostrane {
namespace {

void appendItems(std::vector<ItemDesc>& items, const Xml& container, std::string_view type) {
    for (const Xml& item : container.children()) items.emplace_back(item, type);
}

}  // namespace

void ItemsMgr::initialize() {
    initialize(readDataFile("items.xml"));
}

void ItemsMgr::initialize(const Xml& items) {
    _items = items;
    for (const Xml& item : items.descendants("item")) {
        const Xml container = item.parent();
        _index[item.attribute("id")] = {ItemDesc(item, container.name()), container.parent().name()};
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
        if (step == StepsMgr::STEP_GROWTH) continue;
        appendItems(tools, _items.child(FAMILY_VEHICLES).child(Vehicles::toolName(step)), TYPE_TOOLS);
    }
    return tools;
}

bool ItemsMgr::isVehicle(const ItemDesc& item) const {
    const Entry* entry = find(item.id);
    return entry && entry->family == FAMILY_VEHICLES;
}

bool ItemsMgr::isFactory(const ItemDesc& item) const {
    const Entry* entry = find(item.id);
    return entry && entry->family == FAMILY_FACTORIES;
}

std::optional<ItemDesc> ItemsMgr::prevItem(const ItemDesc& item) const {
    if (item.upgrade <= 0 || item.id.empty()) return std::nullopt;
    return getItemDesc(item.id.substr(0, item.id.size() - 1) + std::to_string(item.upgrade - 1));
}

}  // namespace vostrane
