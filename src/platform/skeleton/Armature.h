/// A living skeleton: bones, slots, and the container in which they are shown.
#pragma once

#include <string_view>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Animatable.h"
#include "platform/skeleton/ArmatureAnimation.h"
#include "platform/skeleton/Bone.h"

namespace platform {

/// Built by a SkeletalFactory. Sends `Event::COMPLETE` when its animation has played as often as it should.
class Armature final : public EventDispatcher, public Animatable {
public:
    Armature(const ArmatureData& data, std::vector<ArmatureSlot> slots);

    const std::string& name() const { return _display->name(); }
    Sprite& display() const { return *_display; }
    ArmatureAnimation& animation() { return _animation; }

    /// Null for a name that the armature lacks.
    const Bone* getBone(std::string_view name) const;
    const std::vector<ArmatureSlot>& getSlots() const { return _slots; }

    /// Nested armatures go on even while this one is stopped, but share its time scale.
    void advanceTime(double seconds) override;

private:
    friend class ArmatureAnimation;

    /// Without tracks, the rest pose.
    void pose(const AnimationTracks* tracks, double frame);

    std::string _where;
    std::shared_ptr<Sprite> _display;
    std::vector<ArmatureSlot> _slots;
    std::vector<Bone> _bones;
    ArmatureAnimation _animation;
};

}  // namespace platform
