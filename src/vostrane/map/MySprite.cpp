/*
 * Builds a map sprite in `init`, takes it down in `destroy`, and leaves its layer and its frame
 * notices to the `SpritesMgr`. `init` stores that view before anything else happens, because
 * building the asset and registering both go through it.
 */
#include "vostrane/map/MySprite.h"

#include "ostrel/assets/AssetsMgr.h"
#include "platform/core/Log.h"
#include "vostrane/map/SpritesMgr.h"

namespace vostrane {

void MySprite::init(std::string id, CellDalle& cell, const std::string& assetId, Point position, SpritesMgr& view) {
    _id = std::move(id);
    _cell = &cell;
    _spMgr = &view;
    buildAsset(assetId);
    // Has to precede `regDisplay`: the decor layer sorts by `getHintDepth`, which is `y()` unless
    // overridden.
    setPosition(position);
    regDisplay();
}

void MySprite::destroy() {
    unregDisplay();
    freeAsset();
    dropCallbacks();
}

void MySprite::regFraming() {
    spMgr().regFramingSprite({this, &MySprite::doFraming});
}

void MySprite::unregFraming() {
    spMgr().unregFramingSprite(this);
}

void MySprite::doFraming() {
    log::debug("ABSTRACT : MySprite::doFrame");
}

void MySprite::buildAsset(const std::string& assetId) {
    _asset = spMgr().assets().getAssetInstance(assetId);
    addChild(_asset);
}

void MySprite::freeAsset() {
    // Emptying `_asset` first makes a second call do nothing, and `marker` answers null from here
    // on.
    if (const auto instance = std::exchange(_asset, nullptr)) {
        instance->removeFromParent();
        instance->free();
    }
}

void MySprite::regDisplay() {
    spMgr().regDisplay(*this);
}

void MySprite::unregDisplay() {
    spMgr().unregDisplay(*this);
}

std::shared_ptr<TemplateInstance> MySprite::marker(std::string_view name) const {
    return _asset && _asset->templateLayer() ? _asset->templateLayer()->marker(name) : nullptr;
}

}  // namespace vostrane
