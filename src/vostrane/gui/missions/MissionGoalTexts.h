/// What the mission list and the mission details share in showing a goal.
#pragma once

#include <string>
#include <string_view>

#include "vostrane/gui/missions/CustomTextContainer.h"
#include "vostrane/model/Product.h"

namespace vostrane {

class MissionDatas;

/// Completes the names of a product's nodes: "txtGoal" and "Sugar", "E10" or "E85".
std::string_view layoutLabelOf(Product product);

/// Binds one child for each product.
template <class T>
void bindPerProduct(Slots& slots, std::string_view prefix, PerProduct<Slot<T>>& children) {
    for (const Product product : PRODUCTS) {
        slots.bind(std::string(prefix).append(layoutLabelOf(product)), children[product]);
    }
}

/// Writes the goals; those that ask for nothing are faded.
void showGoals(const MissionDatas& mission, const PerProduct<Slot<CustomTextContainer>>& goals);

}  // namespace vostrane
