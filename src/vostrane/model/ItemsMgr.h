/// The item catalogue, from items.xml.
#pragma once

#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/core/Singleton.h"
#include "vostrane/model/ItemDesc.h"

namespace vostrane {

class ItemsMgr : public Singleton<ItemsMgr> {
public:
    static constexpr std::string_view TYPE_SEMENCE = "semence";
    static constexpr std::string_view TYPE_ENGRAIS = "engrais";
    static constexpr std::string_view TYPE_TRACTOR = "tractor";
    static constexpr std::string_view TYPE_TOOLS = "tools";
    static constexpr std::string_view ITEM_BETTERAVE = "betterave";
    static constexpr std::string_view ITEM_SUCRE = "sucre";
    static constexpr std::string_view ITEM_E10 = "E10";
    static constexpr std::string_view ITEM_E85 = "E85";
    static constexpr std::string_view ITEM_TICKET = "TICKET";
    static constexpr std::string_view FAMILY_VEHICLES = "vehicles";
    static constexpr std::string_view FAMILY_FACTORIES = "factories";

    /// The context menu's places for the items of a category that a step takes: the number after an item's "_" is
    /// its place.
    static constexpr std::size_t CHOICE_PLACES = 4;
    /// The shop's places for the seeds, the fertilisers and the tractor's upgrades, and for the upgrades of each tool.
    static constexpr std::size_t SHOP_PLACES = 4;

    /// Reads the file from the loader's registry.
    void initialize();
    /// Throws an Error that names the item whose value, id or place in its category the rules cannot hold.
    void initialize(const Xml& items);

    /// Typed by the name of the element that holds it.
    std::optional<ItemDesc> getItemDesc(std::string_view id) const;

    /// An item that the catalogue lacks has none.
    EffectDatas getEffects(std::string_view id) const;

    std::vector<ItemDesc> getItemDescsByCategory(std::string_view category) const;

    /// The items of a sub-category, such as "veh_step1" of "vehicles", typed by the sub-category.
    std::vector<ItemDesc> getItemDescsByCategory(std::string_view family, std::string_view category) const;

    /// Every item once, by id.
    std::vector<ItemDesc> getAllItemDescs() const;

    /// The best item of the category that `level` allows, or its first item.
    std::optional<ItemDesc> getItemOptimal(std::string_view category, int level) const;

    std::vector<ItemDesc> getItemDescsTractor() const;

    /// The tools of every step in step order, typed "tools".
    std::vector<ItemDesc> getItemDescsTools() const;

    bool isVehicle(const ItemDesc& item) const;
    bool isFactory(const ItemDesc& item) const;

    /// The same machine one upgrade lower.
    std::optional<ItemDesc> prevItem(const ItemDesc& item) const;

private:
    struct Entry {
        ItemDesc desc;
        /// The element two levels above the item.
        std::string family;
    };

    const Entry* find(std::string_view id) const;
    void readContainer(const Xml& container);
    /// Those of the container, typed `type`.
    void appendItems(std::vector<ItemDesc>& items, const Xml& container, std::string_view type) const;

    Xml _items;
    std::map<std::string, Entry, std::less<>> _index;
    /// The items of each element that holds some, typed by its name and in file order, by the element's identity:
    /// the shop and the gift menu ask for whole categories, which were read from their elements at each call.
    std::unordered_map<const void*, std::vector<ItemDesc>> _byContainer;
};

}  // namespace vostrane
