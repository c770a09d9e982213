/// What a skeleton file says; docs/skeletons.md gives the format.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Shapes.h"
#include "platform/core/Xml.h"

namespace platform {

struct BonePose {
    Point position;
    double rotation = 0;
    Point scale{1, 1};
};

struct SlotPose {
    /// An index into the slot's displays; none shows nothing.
    std::optional<std::size_t> display = 0;
    double alpha = 1;
};

template <class Pose>
struct Keyframe {
    double frame = 0;
    bool tween = true;
    Pose pose;
};

/// In frame order; empty for a bone or slot that stays at rest.
template <class Pose>
using Track = std::vector<Keyframe<Pose>>;

/// One track for each bone and each slot of the armature, in their order.
struct AnimationTracks {
    std::vector<Track<BonePose>> bones;
    std::vector<Track<SlotPose>> slots;
};

struct AnimationData {
    static constexpr int FOR_EVER = 0;

    std::string name;
    int playCount = 1;
    int frames = 0;
    double frameRate = 0;
    std::shared_ptr<const AnimationTracks> tracks;

    /// Of one play, in seconds.
    double duration() const { return frames / frameRate; }
};

struct BoneData {
    std::string name;
    /// Always an earlier bone.
    std::optional<std::size_t> parent;
    BonePose rest;
};

struct SlotDisplayData {
    std::string name;
    bool isArmature = false;
};

struct SlotData {
    std::string name;
    std::size_t bone = 0;
    std::vector<SlotDisplayData> displays;
};

struct ArmatureData {
    std::string name;
    /// The file and line, for errors.
    std::string where;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<AnimationData> animations;
};

struct SkeletonData {
    /// Throws an Error with the file and line of the first mistake.
    static SkeletonData parse(const Xml& root);

    std::string name;
    std::string source;
    std::vector<ArmatureData> armatures;
};

}  // namespace platform
