/*
 * Supplies its properties from code instead of a config, and wraps an empty sprite without a
 * template in each instance.
 */
#include "ostrel/assets/AssetDescVoid.h"

#include "ostrel/assets/AssetInstance.h"
#include "ostrel/assets/AssetsMgr.h"

namespace ostrel {
namespace {

AssetsSharedProperties voidProperties() {
    // The catalogue allocates this description before it parses its own defaults, so there is no
    // pool size or lock to inherit yet.
    AssetsSharedProperties properties;
    properties.instanceCount = 0;
    properties.lockInstance = InstanceLock::Locked;
    properties.render = AssetRender(AssetRender::RENDER_VECTO);
    return properties;
}

}  // namespace

AssetDescVoid::AssetDescVoid(AssetsMgr& mgr) : AssetDesc(AssetsMgr::VOID_ASSET, voidProperties(), mgr) {}

std::shared_ptr<AssetInstance> AssetDescVoid::generateInstance() {
    return create<AssetInstance>(*this, create<StaticSprite>(), nullptr, 0.0);
}

}  // namespace ostrel
