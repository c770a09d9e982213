/// A cell of the machines grid: one model of one tool, on sale, locked or owned.
#pragma once

#include "vostrane/gui/base/BorrowedPicture.h"
#include "vostrane/gui/base/DecoratedButton.h"
#include "vostrane/model/ItemDesc.h"

namespace vostrane {

/// The button that each state of a cell is. It only shows the presses: the grid listens to the cell.
class BtnShopMachinesItemContent final : public DecoratedButton {
public:
    using DecoratedButton::DecoratedButton;

    void init(const ItemDesc& tool);
    void destroy() override;

private:
    void decorate(GUIContainer& look) override { _pictoAsset.show(*look.child("mcItem"), _pictureName); }

    std::string _pictureName;
    BorrowedPicture _pictoAsset;
};

class BtnShopMachinesItem final : public GUILabelContainer {
public:
    static constexpr std::string_view LABEL_INSTOCK = "_unlock";
    static constexpr std::string_view LABEL_LOCKED = "_locked";
    static constexpr std::string_view LABEL_PURCHASED = "_purchased";

    using GUILabelContainer::GUILabelContainer;
    using GUILabelContainer::initialize;

    void initialize(ItemDesc tool, bool isOwned);
    void switchLabel(std::string_view suffix) override;

    void onClick() { button()->select(); }
    void unSelect() { button()->unselect(); }
    const ItemDesc& getItemDesc() const { return _itemDesc; }

private:
    LabelList getLabelList() const override { return {LABEL_INSTOCK, LABEL_LOCKED, LABEL_PURCHASED}; }
    std::shared_ptr<BtnShopMachinesItemContent> button() const { return labelAs<BtnShopMachinesItemContent>(); }

    ItemDesc _itemDesc;
};

}  // namespace vostrane
