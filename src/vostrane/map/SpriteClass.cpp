/*
 * Turns the class name that the catalogue gives a tile into an entry that can create such a sprite
 * and test its type. `of` makes one entry per C++ class, and `findOfAsset` searches the table of
 * them for the name in the asset's data. `ofAsset` builds on that search and throws where it
 * answers null.
 */
#include "vostrane/map/SpriteClass.h"

#include <algorithm>

#include "ostrel/assets/AssetsMgr.h"
#include "platform/core/Error.h"
#include "vostrane/map/DalleBase.h"
#include "vostrane/map/DalleDecor.h"
#include "vostrane/map/DalleDecorAgrishop.h"
#include "vostrane/map/DalleDecorFactory.h"
#include "vostrane/map/DalleDecorField.h"
#include "vostrane/map/DalleDecorUpdate.h"
#include "vostrane/map/DalleRoad.h"
#include "vostrane/map/Meteo.h"

namespace vostrane {
namespace {

/// Only a name that a catalogue may give to the pictures of farm tools.
class Tools final : public MySprite {};

}  // namespace

// The name is a fixed prefix followed by the C++ class name, so renaming a sprite class breaks its
// match with the catalogue.
template <class T>
SpriteClass SpriteClass::of() {
    SpriteClass made;
    made._name = "net.korvel.vostrane.game.sprite." + className(typeid(T));
    // Needs a constructor without arguments. `derivesFrom` runs this too, just to have an object
    // to test, so constructing a sprite must work without `init`.
    made._create = []() -> std::shared_ptr<MySprite> { return platform::create<T>(); };
    made._isInstance = isA<T>;
    return made;
}

const SpriteClass* SpriteClass::findOfAsset(const AssetsMgr& assets, std::string_view assetId) {
    // Built once, at the first call, and kept until the program ends, so the pointers and
    // references handed out stay valid. A sprite class that is not listed here counts as unknown.
    static const std::array CLASSES{of<MySprite>(),
                                    of<Meteo>(),
                                    of<Tools>(),
                                    of<Dalle>(),
                                    of<DalleBase>(),
                                    of<DalleBasePlain>(),
                                    of<DalleBaseField>(),
                                    of<DalleBaseFactory>(),
                                    of<DalleBaseFactory_sucre>(),
                                    of<DalleBaseFactory_E10>(),
                                    of<DalleBaseFactory_E85>(),
                                    of<DalleDecor>(),
                                    of<DalleDecorForest>(),
                                    of<DalleDecorConstruction>(),
                                    of<DalleRiver>(),
                                    of<DalleIce>(),
                                    of<DalleRoad>(),
                                    of<DalleDecorUpdate>(),
                                    of<DalleDecorInteractive>(),
                                    of<DalleDecorField>(),
                                    of<DalleDecorFactory>(),
                                    of<DalleDecorFactorySugar>(),
                                    of<DalleDecorFactoryE10>(),
                                    of<DalleDecorFactoryE85>(),
                                    of<DalleDecorAgrishop>()};

    const AssetDesc* desc = assets.getAssetDescById(assetId);
    if (!desc) return nullptr;
    const std::string name = desc->getData(Dalle::DATA_CLASS).value_or("");
    // Compares whole names, case included.
    const auto* found = std::ranges::find(CLASSES, name, &SpriteClass::_name);
    return found == CLASSES.end() ? nullptr : found;
}

const SpriteClass& SpriteClass::ofAsset(const AssetsMgr& assets, std::string_view assetId) {
    if (const SpriteClass* found = findOfAsset(assets, assetId)) return *found;
    // Read again only on the failing path, to quote the name in the message.
    const std::string name = assets.requireAssetDesc(assetId).getData(Dalle::DATA_CLASS).value_or("");
    throw Error("{}: the asset \"{}\" has the unknown tile class \"{}\"", assets.source(), assetId, name);
}

}  // namespace vostrane
