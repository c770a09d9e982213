/// The box in which the player picks the seeds or the fertiliser for a step.
#pragma once

#include "vostrane/gui/base/BorrowedPicture.h"
#include "vostrane/gui/menu/MenuSubFieldStateInter.h"
#include "vostrane/model/ItemsMgr.h"
#include "vostrane/model/StockMgr.h"

namespace vostrane {

class MenuSubFieldStateChoice;

/// One item, with how much of it is in stock.
class MenuSubFieldChoiceItem final : public GUIContainer {
public:
    using GUIContainer::GUIContainer;
    using GUIContainer::initialize;

    void initialize(const StockItem& item, MenuSubFieldStateChoice& box);

    /// There is not enough of the item.
    void disableChoice();

    void destroy() override;

private:
    void bindSlots(Slots& slots) override;

    Slot<GUIContainer> mcItemPicto;
    Slot<VlemButton> btnUse;
    Slot<GUITextContainer> mcItemTxt;
    Slot<GUITextContainer> stockTxt;

    BorrowedPicture _picture;
};

/// A step requires one category, whose items are numbered from 0 in their ids: "semence_2" takes the third slot.
class MenuSubFieldStateChoice final : public MenuSubFieldStateInter {
public:
    static constexpr std::size_t MAX_CHOICES = ItemsMgr::CHOICE_PLACES;

    using MenuSubFieldStateInter::MenuSubFieldStateInter;

    void choiceItem(const StockItem& item);

private:
    void bindSlots(Slots& slots) override;
    void fill() override;
    void fillSlots(bool inStock);

    std::array<Slot<MenuSubFieldChoiceItem>, MAX_CHOICES> choiceItems;
};

}  // namespace vostrane
