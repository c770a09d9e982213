/// How every gift popup shows an item.
#pragma once

#include "ostrel/gui/GUIContainer.h"
#include "vostrane/gui/base/BorrowedPicture.h"
#include "vostrane/model/ItemDesc.h"

namespace vostrane {

/// Fills the children "mcItem", "txtName" and "txtNb" of `node`. The texts come first: a picture that cannot be
/// built throws, and leaves the layout's own in "mcItem".
inline void showGiftItem(GUIContainer& node, const ItemDesc& item, BorrowedPicture& picture) {
    node.setChildText("txtName", item.descript());
    node.setChildText("txtNb", std::to_string(item.giftQuantity()));
    picture.show(*node.child("mcItem"), item.getSpriteExport());
}

}  // namespace vostrane
