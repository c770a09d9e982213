/// Keeps skeleton data and atlases, and builds armatures from them.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/skeleton/Armature.h"
#include "platform/skeleton/TextureAtlas.h"

namespace platform {

/// A skeleton takes its pictures from the atlases that bear its name. Built armatures need neither afterwards.
class SkeletalFactory {
public:
    /// Replaces a skeleton of the same name.
    void addSkeletonData(SkeletonData data);
    void removeSkeletonData(std::string_view name);

    void addTextureAtlas(TextureAtlas atlas) { _atlases.push_back(std::move(atlas)); }

    /// Removes every atlas of that name.
    void removeTextureAtlas(std::string_view name);

    /// At rest; its nested armatures are playing. Throws when it, or something that it shows, is unknown.
    std::shared_ptr<Armature> buildArmature(std::string_view name) const;

private:
    /// The armatures being built, the outermost first.
    using Nesting = std::vector<const ArmatureData*>;

    std::shared_ptr<Armature> build(const SkeletonData& skeleton, const ArmatureData& data, Nesting nesting) const;
    ArmatureSlot::Choice buildChoice(const SkeletonData& skeleton, const SlotDisplayData& display,
                                     const Nesting& nesting) const;

    std::vector<SkeletonData> _skeletons;
    std::vector<TextureAtlas> _atlases;
};

}  // namespace platform
