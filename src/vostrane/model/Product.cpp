/*
 * Keeps the names of each product in one constant table and reads it both ways: by index from
 * product to names, and by a search over one chosen column from a name back to its product.
 * Quantities and goals become a map value under the `key` names of the same table.
 */
#include "vostrane/model/Product.h"

#include "vostrane/model/Factory.h"
#include "vostrane/model/GUIGameEvent.h"

namespace vostrane {
namespace {

constexpr PerProduct<ProductNames> NAMES{
    .sugar = {ItemsMgr::ITEM_SUCRE, "sugar", Factory::TYPE_SUCRE, "fact_sucre_", "dalleDecorFactorySugar_",
              ParamsMgr::SUGAR_UNIT, "IDS_EXTENDED_UNIT_SUGAR", GUIGameEvent::UPDATE_SUGAR},
    .E10 = {ItemsMgr::ITEM_E10, "E10", Factory::TYPE_E10, "fact_E10_", "dalleDecorFactoryE10_", ParamsMgr::E_UNIT,
            "IDS_EXTENDED_UNIT_E10", GUIGameEvent::UPDATE_ETHANOL10},
    .E85 = {ItemsMgr::ITEM_E85, "E85", Factory::TYPE_E85, "fact_E85_", "dalleDecorFactoryE85_", ParamsMgr::E_UNIT,
            "IDS_EXTENDED_UNIT_E85", GUIGameEvent::UPDATE_ETHANOL85},
};

// `kind` selects the member to compare, so one loop serves both lookups. The match is exact, and
// an unknown name gives an empty optional, not an error.
std::optional<Product> productNamed(std::string_view ProductNames::*kind, std::string_view name) {
    for (const Product product : PRODUCTS) {
        if (NAMES[product].*kind == name) return product;
    }
    return std::nullopt;
}

}  // namespace

const ProductNames& namesOf(Product product) {
    return NAMES[product];
}

std::optional<Product> productOfFactory(std::string_view factoryType) {
    return productNamed(&ProductNames::factoryType, factoryType);
}

std::optional<Product> productOfItem(std::string_view itemId) {
    return productNamed(&ProductNames::id, itemId);
}

Value toObject(const Quantities& quantities) {
    return toObject(MissionGoals{quantities.sugar, quantities.E10, quantities.E85});
}

Value toObject(const MissionGoals& goals) {
    Value object = Value::map();
    for (const Product product : PRODUCTS) {
        // The test is on the optional, not on the number: a goal of 0 is written, and only an
        // unset one leaves no key.
        if (const auto& goal = goals[product]) object.set(NAMES[product].key, *goal);
    }
    return object;
}

}  // namespace vostrane
