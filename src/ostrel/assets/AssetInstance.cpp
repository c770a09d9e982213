/*
 * Drives a picture and its template as one sprite. Frame and playback calls go to the picture when
 * it is a clip, and tints when it is an image; the casts are made anew at each call, so a replaced
 * picture is picked up at once. Playing puts the clip on the main juggler; pausing and stopping
 * leave it there, and freeing takes it off. The description is held weakly, since its pool holds
 * the instances.
 */
#include "ostrel/assets/AssetInstance.h"

#include <cmath>

#include "ostrel/assets/AssetDesc.h"
#include "ostrel/assets/AssetJugglerMgr.h"
#include "platform/core/Convert.h"
#include "platform/core/Error.h"
#include "platform/display/Clip.h"

namespace ostrel {
namespace {

constexpr double MILLISECONDS_PER_SECOND = 1000;

Image* imageOf(const DisplayObjectPtr& object) {
    return dynamic_cast<Image*>(object.get());
}

}  // namespace

AssetInstance::AssetInstance(AssetDesc& desc, DisplayObjectPtr exportObject,
                             std::shared_ptr<TemplateDesc> templateLayer, double templateAlpha)
    : _export(std::move(exportObject)), _template(std::move(templateLayer)), _desc(shared(&desc)) {
    if (!_template) return;
    // Zero is also the catalogue's default, so a template stays hidden unless a config gives it an
    // opacity.
    if (templateAlpha == 0) {
        _template->setVisible(false);
    } else {
        _template->setAlpha(templateAlpha);
    }
}

void AssetInstance::onCreated() {
    if (_export) addChild(_export);
    if (_template) addChild(_template);
}

AssetDesc& AssetInstance::desc() const {
    const auto desc = _desc.lock();
    if (!desc) throw Error("the asset instance {} has outlived its catalogue", name());
    return *desc;
}

DisplayObjectPtr AssetInstance::content() const {
    return _export ? _export : _template;
}

void AssetInstance::enableTiling(double width, double height) {
    const Image* image = imageOf(_export);
    if (!image) throw Error("the asset \"{}\" has no picture to tile", desc().id());
    const Texture& texture = *image->texture();
    const auto tiled = create<Image>(texture.subTexture({0, 0, texture.region().width, texture.region().height}));
    // The copies are counted while the image still has its texture's size; after setWidth the
    // ratio would be 1. A texture 100 wide over a width of 250 gives ceil(2.5) = 3 copies, each
    // squeezed to about 83.
    tiled->setRepeat(toInt32(std::ceil(width / tiled->width())), toInt32(std::ceil(height / tiled->height())));
    tiled->setWidth(width);
    tiled->setHeight(height);
    removeChild(_export);
    _export = tiled;
    addChild(tiled);
}

void AssetInstance::applyTint(std::uint32_t color) {
    if (Image* image = imageOf(_export)) image->setColor(color);
}

bool AssetInstance::hasTint() const {
    const Image* image = imageOf(_export);
    return image && image->color() != Quad::WHITE;
}

void AssetInstance::removeTint() {
    applyTint(Quad::WHITE);
}

int AssetInstance::currentFrame() const {
    return clip() ? clip()->currentFrame() : 0;
}

void AssetInstance::setCurrentFrame(int frame) {
    if (clip()) clip()->setCurrentFrame(frame);
}

int AssetInstance::totalFrames() const {
    return clip() ? clip()->numFrames() - 1 : 0;
}

// Measures from the first frame to the last: 10 frames at 30 fps give 9 * 1000 / 30 = 300.
double AssetInstance::durationMillis() const {
    return clip() ? totalFrames() * MILLISECONDS_PER_SECOND / clip()->fps() : 0;
}

bool AssetInstance::isComplete() const {
    return clip() && currentFrame() == totalFrames();
}

// Wraps from the last frame to the first whether or not the clip loops.
void AssetInstance::nextFrame() {
    if (clip()) setCurrentFrame(isComplete() ? 0 : currentFrame() + 1);
}

bool AssetInstance::loop() const {
    return clip() && clip()->loop();
}

void AssetInstance::setLoop(bool loop) {
    if (clip()) clip()->setLoop(loop);
}

void AssetInstance::setFps(double fps) {
    if (clip()) clip()->setFps(fps);
}

void AssetInstance::play() {
    if (!clip()) return;
    _isPlaying = true;
    clip()->play();
    AssetJugglerMgr::getInstance().mainJuggler().add(*clip());
}

void AssetInstance::stop() {
    _isPlaying = false;
    if (clip()) clip()->stop();
}

void AssetInstance::pause() {
    _isPlaying = false;
    if (clip()) clip()->pause();
}

void AssetInstance::free() {
    if (clip()) {
        clip()->setCurrentFrame(0);
        // The clock may be absent here, as may the description below; the rest of the reset is
        // still done.
        if (auto* jugglers = findSingleton<AssetJugglerMgr>()) jugglers->mainJuggler().remove(*clip());
    }
    // Ends in the virtual applyTint, so an instance with an armature whitens its own quads.
    removeTint();
    if (const auto desc = _desc.lock()) desc->freeAssetInstance(*this);
}

Clip* AssetInstance::clip() const {
    return dynamic_cast<Clip*>(_export.get());
}

}  // namespace ostrel
