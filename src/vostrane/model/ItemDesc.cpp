#include "vostrane/model/ItemDesc.h"

#include "vostrane/model/DataFiles.h"
#include "vostrane/model/GameTexts.h"

namespace vostrane {

ItemDesc::ItemDesc(const Xml& item, std::string_view category)
    : id(item.attribute("id")),
      type(category),
      exportName(item.child("export").text()),
      assetId(item.child("assetId").text()),
      idsName(item.child("IDS_NAME").text()),
      idsDescript(item.child("IDS_DESCRIPT").text()) {
    if (item.child("upgrade")) upgrade = childInt(item, "upgrade");
    if (const Xml part = item.child("shop")) {
        shop = {childInt(part, "price"), childInt(part, "xp"), childInt(part, "quantity")};
    }
    if (const Xml part = item.child("gift")) {
        gift = {part.child("IDS_MSG").text(), childInt(part, "xp"), childInt(part, "quantity")};
    }
    if (const Xml part = item.child("effects")) effects = {childNumber(part, "speed"), childNumber(part, "product")};
}

std::string ItemDesc::name() const {
    return localise(idsName);
}

std::string ItemDesc::descript() const {
    return localise(idsDescript);
}

std::string ItemDesc::getOstrelAssetId() const {
    const auto dot = exportName.rfind('.');
    return dot == std::string::npos ? exportName : exportName.substr(dot + 1);
}

}  // namespace vostrane
