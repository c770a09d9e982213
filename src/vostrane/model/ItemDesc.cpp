/*
 * Reads one catalogue item from its element and resolves its texts and picture name on request.
 * Optional parts that are missing keep the defaults of their structs.
 */
#include "vostrane/model/ItemDesc.h"

#include "vostrane/model/DataValues.h"
#include "vostrane/model/GameTexts.h"

namespace vostrane {

ItemDesc::ItemDesc(const Xml& item, std::string_view category)
    : id(item.attribute("id")),
      type(category),
      exportName(item.child("export").text()),
      assetId(item.child("assetId").text()),
      idsName(item.child("IDS_NAME").text()),
      idsDescript(item.child("IDS_DESCRIPT").text()) {
    // Without this element the item keeps NO_UPGRADE, which differs from an upgrade of 0.
    if (item.child("upgrade")) upgrade = readWhole(item, "upgrade", kinds::UPGRADE, std::nullopt);
    if (const Xml part = item.child("shop")) {
        shop = {readWhole(part, "price", kinds::COUNT), readWhole(part, "xp", kinds::COUNT),
                readWhole(part, "quantity", kinds::COUNT)};
    }
    if (const Xml part = item.child("gift")) {
        gift = {part.child("IDS_MSG").text(), readWhole(part, "xp", kinds::COUNT),
                readWhole(part, "quantity", kinds::COUNT)};
    }
    // Without effects both factors stay not-a-number, which usableSpeed turns into 1 because the
    // comparison with 0 fails.
    if (const Xml part = item.child("effects")) {
        effects = {readNumber(part, "speed", kinds::FACTOR), readNumber(part, "product", kinds::FACTOR)};
    }
}

std::string ItemDesc::name() const {
    return localise(idsName);
}

std::string ItemDesc::descript() const {
    return localise(idsDescript);
}

std::string ItemDesc::getOstrelAssetId() const {
    // An export of "a.b.c" gives "c"; one without a dot is returned whole.
    const auto dot = exportName.rfind('.');
    return dot == std::string::npos ? exportName : exportName.substr(dot + 1);
}

}  // namespace vostrane
