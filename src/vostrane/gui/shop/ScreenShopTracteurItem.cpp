#include "vostrane/gui/shop/ScreenShopTracteurItem.h"

#include "platform/core/Error.h"
#include "vostrane/model/Vehicles.h"

namespace vostrane {

bool ScreenShopTracteurItem::isOwned() const {
    return vehicles().hasTractor(item());
}

bool ScreenShopTracteurItem::isNextModel() const {
    return vehicles().canBuyTractor(item());
}

// Asset ids count the models from 1 and the still pictures from 0: "tractor_3" is shown by "Tractor2".
void ScreenShopTracteurItem::displayItem(Sprite& container) {
    const std::string& assetId = item().assetId;
    if (assetId.empty()) throw Error("items.xml: the tractor \"{}\" has no assetId", item().id);
    showPicture(container, "Tractor" + std::to_string(assetId.back() - '1'));
}

}  // namespace vostrane
