/// How every gift popup shows an item.
#pragma once

#include "ostrel/gui/GUIContainer.h"
#include "vostrane/gui/base/BorrowedPicture.h"
#include "vostrane/model/ItemDesc.h"

namespace vostrane {

/// Fills the children "mcItem", "txtName" and "txtNb" of `node`. The texts come first: a picture that cannot be
/// built throws, and leaves the layout's own in "mcItem".
inline void giveGiftItemTexts(GUIContainer& node, const ItemDesc& item, TextUse use) {
    node.giveChildText("txtName", item.descript(), use);
    node.giveChildText("txtNb", std::to_string(item.giftQuantity()), use);
}

inline void showGiftItem(GUIContainer& node, const ItemDesc& item, BorrowedPicture& picture) {
    giveGiftItemTexts(node, item, TextUse::Show);
    picture.show(*node.child("mcItem"), item.getSpriteExport());
}

/// The texts that `showGiftItem` will give `node` for that item, drawn ahead.
inline void expectGiftItem(GUIContainer& node, const ItemDesc& item) {
    giveGiftItemTexts(node, item, TextUse::Ahead);
}

}  // namespace vostrane
