/*
 * Puts the animation of an armature in the place of clip playback. The base is given no picture,
 * so its clip and image paths find nothing to act on; the overrides work on the armature instead,
 * and without one they do nothing or fall back to neutral values. A single label, derived from the
 * export name, selects the animation that is restarted, looped and measured.
 */
#include "ostrel/assets/AssetInstanceSkeletal.h"

#include "ostrel/assets/AssetDesc.h"
#include "platform/skeleton/WorldClock.h"

namespace ostrel {
namespace {

constexpr int LOOPING_PLAY_COUNT = 9999;
constexpr double MILLISECONDS_PER_SECOND = 1000;

// Colours quads at every depth, as the picture of an armature is a tree of containers rather than
// one image.
void recursiveTint(const Sprite& container, std::uint32_t color) {
    for (const DisplayObjectPtr& child : container.children()) {
        if (const auto* inner = dynamic_cast<const Sprite*>(child.get())) recursiveTint(*inner, color);
        if (auto* quad = dynamic_cast<Quad*>(child.get())) quad->setColor(color);
    }
}

}  // namespace

AssetInstanceSkeletal::AssetInstanceSkeletal(AssetDesc& desc, std::shared_ptr<Armature> armature,
                                             std::shared_ptr<TemplateDesc> templateLayer, double templateAlpha)
    : AssetInstance(desc, nullptr, std::move(templateLayer), templateAlpha), _armature(std::move(armature)) {
    if (!_armature) return;
    // Without an underscore, rfind gives npos and npos + 1 wraps to 0, so the whole name is used:
    // "hero" becomes "_hero".
    _labelSkeletal = "_" + desc.exportSkeletal().substr(desc.exportSkeletal().rfind('_') + 1);
    _armature->animation().gotoAndPlay(_labelSkeletal);
}

void AssetInstanceSkeletal::onCreated() {
    AssetInstance::onCreated();
    // The base has added the template only, so the armature's display still has to join the tree.
    if (_armature) addChild(content());
}

AnimationData* AssetInstanceSkeletal::getAnimationData(std::string_view label) const {
    return _armature ? _armature->animation().findAnimationData(label) : nullptr;
}

void AssetInstanceSkeletal::setCurrentFrame(int frame) {
    if (_armature && frame == 0) _armature->animation().gotoAndPlay(_labelSkeletal);
}

void AssetInstanceSkeletal::setLoop(bool loop) {
    if (AnimationData* data = getAnimationData(_labelSkeletal)) data->playCount = loop ? LOOPING_PLAY_COUNT : 1;
}

DisplayObjectPtr AssetInstanceSkeletal::content() const {
    return _armature ? shared(&_armature->display()) : AssetInstance::content();
}

bool AssetInstanceSkeletal::isComplete() const {
    return _armature && _armature->animation().isComplete();
}

double AssetInstanceSkeletal::durationMillis() const {
    const AnimationData* data = getAnimationData(_labelSkeletal);
    // The data counts in seconds: 1.5 gives 1500.
    return data ? data->duration() * MILLISECONDS_PER_SECOND : 0;
}

int AssetInstanceSkeletal::totalFrames() const {
    const AnimationData* data = getAnimationData(_labelSkeletal);
    return data ? data->frames : 0;
}

void AssetInstanceSkeletal::play() {
    if (!_armature) return;
    WorldClock::getInstance().add(*_armature);
    _armature->animation().play();
}

void AssetInstanceSkeletal::pause() {
    if (!_armature) return;
    _armature->animation().stop();
    // Pausing does not need the clock to exist; without one there is nothing to leave.
    if (auto* clock = findSingleton<WorldClock>()) clock->remove(*_armature);
}

// A time scale of 0 holds the child armatures still while the main one goes on. It lasts until
// playChildAnimations sets it back to 1.
void AssetInstanceSkeletal::stopChildAnimations() {
    if (!_armature) return;
    for (const ArmatureSlot& slot : _armature->getSlots()) {
        if (Armature* child = slot.childArmature()) child->animation().setTimeScale(0);
    }
}

void AssetInstanceSkeletal::playChildAnimations() {
    if (!_armature) return;
    for (const ArmatureSlot& slot : _armature->getSlots()) {
        if (Armature* child = slot.childArmature()) {
            child->animation().setTimeScale(1);
            child->animation().play();
        }
    }
}

void AssetInstanceSkeletal::applyTint(std::uint32_t color) {
    if (_armature) recursiveTint(_armature->display(), color);
}

void AssetInstanceSkeletal::free() {
    // The scales are restored before the base gives the instance back, since the pool may hand it
    // out again from then on.
    if (_armature) _armature->animation().setTimeScale(1);
    playChildAnimations();
    AssetInstance::free();
}

}  // namespace ostrel
