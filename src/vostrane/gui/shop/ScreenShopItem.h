/// A slot of the shop: one item with its picture, its figures and its price, on sale or locked.
#pragma once

#include <optional>

#include "ostrel/gui/GUILabelContainer.h"
#include "vostrane/gui/base/BorrowedPicture.h"
#include "vostrane/player/ShopItem.h"

namespace vostrane {

/// Leaving the stage does not destroy a slot: its tab does.
class ScreenShopItem : public GUILabelContainer {
public:
    static constexpr std::string_view LABEL_INSTOCK = "_inStock";
    static constexpr std::string_view LABEL_LOCKED = "_locked";

    using GUILabelContainer::GUILabelContainer;
    using GUILabelContainer::initialize;

    void initialize(ShopItem item);
    virtual void refresh();
    void destroy() override;

    /// For a slot without an item, whose pooled texts would still describe their last one.
    void clearTexts();

    /// Both need an item.
    const ShopItem& getDatas() const { return _datas.value(); }
    virtual bool isForSale() const { return !getDatas().isLock(); }

protected:
    LabelList getLabelList() const override { return {LABEL_INSTOCK, LABEL_LOCKED}; }
    void removedFromStage() override {}

    virtual void initInStock();
    virtual void initLocked();
    virtual void setValues();
    virtual void activeBtn(Sprite& /*button*/) {}
    virtual void displayItem(Sprite& container);

    const ItemDesc& item() const { return getDatas().desc; }
    std::string requiredLevelText() const;
    bool looksLocked() const { return suffix() == LABEL_LOCKED; }

    /// Greyed in a locked slot.
    void showPicture(Sprite& container, std::string_view assetName);

private:
    std::optional<ShopItem> _datas;
    BorrowedPicture _curItem;
};

}  // namespace vostrane
