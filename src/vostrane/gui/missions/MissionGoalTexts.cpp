/*
 * Maps each product to the ending of its nodes' names and writes one goal per product. Products
 * without a goal are written too, with a zero text.
 */
#include "vostrane/gui/missions/MissionGoalTexts.h"

#include "vostrane/gui/missions/MissionDetailsLoadSticker.h"
#include "vostrane/model/GameTexts.h"
#include "vostrane/model/MissionDatas.h"

namespace vostrane {
namespace {

constexpr double UNASKED_ALPHA = 0.35;

}  // namespace

std::string_view layoutLabelOf(Product product) {
    using Sticker = MissionDetailsLoadSticker;
    // The labels are picked by position, so they must stand in the order in which PerProduct holds
    // the products.
    return PerProduct<std::string_view>{Sticker::LABEL_SUGAR, Sticker::LABEL_E10, Sticker::LABEL_E85}[product];
}

void showGoals(const MissionDatas& mission, const PerProduct<Slot<CustomTextContainer>>& goals) {
    const auto texts = mission.getGoalsTxt();
    const MissionGoals quantities = mission.getGoals();
    for (const Product product : PRODUCTS) {
        const ProductNames& names = namesOf(product);
        // A product without a goal text shows a quantity of 0 in its unit, and its tooltip begins
        // with "0".
        const auto goal = texts[product].value_or(MissionDatas::GoalText{quantityText(0, names.unit), "0"});
        goals[product]->initialize(
            {.current = goal.text, .tooltip = goal.nb + " " + localise(names.extendedUnitTextId)});
        // A missing quantity and a quantity of 0 are both faded.
        goals[product]->setAlpha(quantities[product].value_or(0) > 0 ? 1 : UNASKED_ALPHA);
    }
}

}  // namespace vostrane
