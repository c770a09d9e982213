/*
 * Builds armatures from the registered skeletons and atlases. buildArmature picks the data; build
 * and buildChoice then call each other, for a slot's display is either a picture or another
 * armature of the same skeleton. The chain of enclosing armatures travels with them to stop
 * endless nesting. A missing name throws, so no half-built armature is returned.
 */
#include "platform/skeleton/SkeletalFactory.h"

#include <algorithm>

#include "platform/core/DocumentLimits.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"

namespace platform {
namespace {

const ArmatureData* findArmature(const SkeletonData& skeleton, std::string_view name) {
    const auto found = std::ranges::find(skeleton.armatures, name, &ArmatureData::name);
    return found == skeleton.armatures.end() ? nullptr : &*found;
}

}  // namespace

void SkeletalFactory::addSkeletonData(SkeletonData data) {
    // New data replaces a skeleton of the same name and goes to the end of the list, where
    // buildArmature looks last; the first skeleton with a matching armature wins.
    removeSkeletonData(data.name);
    _skeletons.push_back(std::move(data));
}

void SkeletalFactory::removeSkeletonData(std::string_view name) {
    std::erase_if(_skeletons, [name](const SkeletonData& skeleton) { return skeleton.name == name; });
}

void SkeletalFactory::removeTextureAtlas(std::string_view name) {
    std::erase_if(_atlases, [name](const TextureAtlas& atlas) { return atlas.name() == name; });
}

std::shared_ptr<Armature> SkeletalFactory::buildArmature(std::string_view name) const {
    std::vector<std::string> searched;
    for (const SkeletonData& skeleton : _skeletons) {
        if (const ArmatureData* data = findArmature(skeleton, name)) return build(skeleton, *data, {});
        searched.push_back(skeleton.source);
    }
    throw Error("no armature \"{}\" in {}", name, searched.empty() ? "any loaded skeleton" : join(searched, ", "));
}

// The chain is taken by value, so what is added here does not show in the caller's.
std::shared_ptr<Armature> SkeletalFactory::build(const SkeletonData& skeleton, const ArmatureData& data,
                                                 Nesting nesting) const {
    // Looks at ancestors only: A may hold B in two slots, but A within B within A throws.
    if (std::ranges::count(nesting, &data) > 0) {
        throw Error("{}: the armature \"{}\" contains itself", data.where, data.name);
    }
    // Each armature within another is a level of the stack.
    if (nesting.size() >= static_cast<std::size_t>(MAX_DOCUMENT_DEPTH)) {
        throw Error("{}: the armature \"{}\" lies deeper than {} armatures", data.where, data.name, MAX_DOCUMENT_DEPTH);
    }
    // Added before the displays are built, since buildChoice reads its last entry for error
    // messages.
    nesting.push_back(&data);
    std::vector<ArmatureSlot> slots;
    for (const SlotData& slot : data.slots) {
        std::vector<ArmatureSlot::Choice> choices;
        // Every display is built now, whether or not it is shown at first. The order must be kept,
        // because a slot pose refers to a choice by index.
        for (const SlotDisplayData& display : slot.displays) choices.push_back(buildChoice(skeleton, display, nesting));
        slots.emplace_back(slot, std::move(choices));
    }
    return create<Armature>(data, std::move(slots));
}

ArmatureSlot::Choice SkeletalFactory::buildChoice(const SkeletonData& skeleton, const SlotDisplayData& display,
                                                  const Nesting& nesting) const {
    const std::string& where = nesting.back()->where;
    if (display.isArmature) {
        const ArmatureData* data = findArmature(skeleton, display.name);
        if (!data) throw Error("{}: unknown armature \"{}\"", where, display.name);
        auto child = build(skeleton, *data, nesting);
        // Starts the child's first animation; play does nothing when it has none.
        child->animation().play();
        return {nullptr, std::move(child)};
    }
    for (const TextureAtlas& atlas : _atlases) {
        // Several atlases may bear the skeleton's name; an image missing from one is looked for in
        // the next.
        if (atlas.name() != skeleton.name) continue;
        if (auto picture = atlas.find(display.name)) return {std::move(picture), nullptr};
    }
    throw Error("{}: no atlas of \"{}\" has the image \"{}\"", where, skeleton.name, display.name);
}

}  // namespace platform
