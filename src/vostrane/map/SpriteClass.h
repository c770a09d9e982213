/// A class of map sprite, as the asset catalogue names it in the data "class" of a tile.
#pragma once

#include <memory>
#include <string_view>

#include "vostrane/map/MySprite.h"

namespace vostrane {

class SpriteClass {
public:
    /// Throws when the catalogue lacks the asset, or gives it no known class.
    static const SpriteClass& ofAsset(const AssetsMgr& assets, std::string_view assetId);

    /// Null when the catalogue lacks the asset, or gives it no known class.
    static const SpriteClass* findOfAsset(const AssetsMgr& assets, std::string_view assetId);

    /// Not initialised yet.
    std::shared_ptr<MySprite> create() const { return _create(); }

    /// A class counts as deriving from itself.
    template <class Base>
    bool derivesFrom() const {
        return isA<Base>(*create());
    }
    bool derivesFrom(const SpriteClass& base) const { return base._isInstance(*create()); }

private:
    template <class T>
    static bool isA(const MySprite& sprite) {
        return dynamic_cast<const T*>(&sprite) != nullptr;
    }

    template <class T>
    static SpriteClass of();

    std::string _name;
    std::shared_ptr<MySprite> (*_create)() = nullptr;
    bool (*_isInstance)(const MySprite&) = nullptr;
};

}  // namespace vostrane
