/// One gift of the gift menu; disabled while the player's level is too low to give it.
#pragma once

#include "vostrane/gui/base/BorrowedPicture.h"
#include "vostrane/gui/base/DecoratedButton.h"
#include "vostrane/model/ItemDesc.h"

namespace vostrane {

class BtnGift final : public DecoratedButton {
public:
    using DecoratedButton::DecoratedButton;
    using DecoratedButton::initialize;

    void initialize(ItemDesc item);
    /// Builds ahead the state that `initialize` shows for that item, if it is not the one shown, and has the item's
    /// texts drawn ahead on it.
    void prepareFor(const ItemDesc& item);
    const ItemDesc& getItemDesc() const { return _item; }
    void destroy() override;

private:
    void decorate(GUIContainer& look) override;
    static void giveXpText(GUIContainer& look, const ItemDesc& item, TextUse use);

    ItemDesc _item;
    BorrowedPicture _picture;
};

}  // namespace vostrane
