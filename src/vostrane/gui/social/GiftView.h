/// How every gift popup shows an item.
#pragma once

#include "ostrel/gui/GUIContainer.h"
#include "vostrane/gui/base/BorrowedPicture.h"
#include "vostrane/model/ItemDesc.h"

namespace vostrane {

/// Fills the children "mcItem", "txtName" and "txtNb" of `node`.
inline void showGiftItem(GUIContainer& node, const ItemDesc& item, BorrowedPicture& picture) {
    picture.show(*node.child("mcItem"), item.getSpriteExport());
    node.setChildText("txtName", item.descript());
    node.setChildText("txtNb", std::to_string(item.giftQuantity()));
}

}  // namespace vostrane
