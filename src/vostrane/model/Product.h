/// The three products, and the names under which each goes in the data files and on the wire.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "platform/core/Value.h"
#include "vostrane/Namespace.h"

namespace vostrane {

enum class Product { Sugar, E10, E85 };

inline constexpr std::array PRODUCTS{Product::Sugar, Product::E10, Product::E85};

struct ProductNames {
    /// As an item, in the stock, in the records and in factories.xml: "sucre".
    std::string_view id;
    /// As a mission's goal and as a factory of the profile document: "sugar".
    std::string_view key;
    std::string_view factoryType;
    std::string_view factoryItemPrefix;
    std::string_view factoryAssetPrefix;
    std::string_view unit;
    std::string_view extendedUnitTextId;
    std::string_view updateEvent;
};

const ProductNames& namesOf(Product product);

/// The product of "factory_sucre", "factory_E10" or "factory_E85".
std::optional<Product> productOfFactory(std::string_view factoryType);

/// The product of "sucre", "E10" or "E85".
std::optional<Product> productOfItem(std::string_view itemId);

template <class T>
struct PerProduct {
    T sugar{};
    T E10{};
    T E85{};

    T& operator[](Product product) { return product == Product::Sugar ? sugar : product == Product::E10 ? E10 : E85; }
    const T& operator[](Product product) const {
        return product == Product::Sugar ? sugar : product == Product::E10 ? E10 : E85;
    }
    bool operator==(const PerProduct&) const = default;
};

/// Tonnes of sugar, hectolitres of ethanol.
using Quantities = PerProduct<double>;

/// A goal that the mission does not set is empty.
using MissionGoals = PerProduct<std::optional<double>>;

/// Keyed "sugar", "E10", "E85".
Value toObject(const Quantities& quantities);
Value toObject(const MissionGoals& goals);

}  // namespace vostrane
