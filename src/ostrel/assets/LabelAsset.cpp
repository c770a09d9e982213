/*
 * Keeps one instance from the catalogue at a time and exchanges it for another when the suffix
 * changes. The id asked for is the radix plus what `getFullSuffix` makes of the anim. Loop and
 * facing are remembered here, since each switch brings a different instance that must be given
 * them again.
 */
#include "ostrel/assets/LabelAsset.h"

#include "ostrel/assets/AssetsMgr.h"
#include "platform/core/Error.h"
#include "platform/display/Clip.h"

namespace ostrel {

LabelAsset::LabelAsset(AssetsMgr& assetsMgr, Sprite& container, std::string_view radix, std::string_view anim)
    : _assetsMgr(assetsMgr), _radix(radix), _container(container), _anim(anim) {}

// Not done in the constructor, where a call to the virtual `getFullSuffix` would not reach a
// subclass's override.
void LabelAsset::onCreated() {
    _suffix = getFullSuffix(_anim);
    _asset = _assetsMgr.getAssetInstance(_radix + _suffix);
    _container.addChild(_asset);
}

void LabelAsset::previousFrame() const {
    setCurrentFrame(currentFrame() == 0 ? totalFrames() : currentFrame() - 1);
}

void LabelAsset::setLoop(bool loop) {
    _loop = loop;
    instance().setLoop(loop);
}

bool LabelAsset::switchAsset(std::string_view anim, bool sameFrame, bool noFlip) {
    std::string suffix = getFullSuffix(anim);
    // The full suffixes are compared, so two anims that map to the same one cause no switch, and
    // `anim()` keeps the earlier name.
    if (suffix == _suffix) return false;
    const bool wasClip = std::dynamic_pointer_cast<Clip>(instance().content()) != nullptr;
    // Read before the old instance is given back. With `sameFrame`, a clip at frame 7 hands over
    // at 8; content that is no clip counts as frame 1 and hands over at 2.
    const int frame = wasClip ? currentFrame() : 1;

    // Taken first, so that an unknown id leaves the slot as it was.
    auto next = _assetsMgr.getAssetInstance(_radix + suffix);
    freeAsset();
    _asset = std::move(next);
    _suffix = std::move(suffix);
    _anim = anim;
    _container.addChild(_asset);

    if (!_isRight && !noFlip) _asset->setScaleX(-1);
    _asset->setLoop(_loop);
    _asset->setCurrentFrame(sameFrame ? frame + 1 : 0);
    _asset->play();
    return true;
}

void LabelAsset::switchVoid() {
    if (isVoid()) return;
    freeAsset();
    _asset = _assetsMgr.getAssetInstance(AssetsMgr::VOID_ASSET);
    // Otherwise a switch back to the member shown before would pass for no change.
    _suffix.clear();
    _anim.clear();
}

bool LabelAsset::isVoid() const {
    return instance().desc().id() == AssetsMgr::VOID_ASSET;
}

void LabelAsset::freeAsset() {
    const auto asset = std::exchange(_asset, nullptr);
    if (!asset) return;
    asset->stop();
    asset->removeFromParent();
    // The instance returns to its pool, so a mirrored one would reach its next user still
    // mirrored.
    asset->setScaleX(1);
    asset->free();
}

AssetInstance& LabelAsset::instance() const {
    if (!_asset) throw Error("the slot of \"{}\" is used after its destruction", _radix);
    return *_asset;
}

bool LabelAsset::face(bool right) {
    if (_isRight == right) return false;
    _isRight = right;
    instance().setScaleX(right ? 1 : -1);
    return true;
}

}  // namespace ostrel
