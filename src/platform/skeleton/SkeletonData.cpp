/*
 * Turns the XML of a skeleton into plain data in one pass, from the root through armatures to
 * bones, slots and animations. Names become indices on the way, each looked up in a list that is
 * already filled, so the order of reading matters. The first mistake throws an Error that starts
 * with the place of the element at fault, and no partial skeleton is returned.
 */
#include "platform/skeleton/SkeletonData.h"

#include <algorithm>
#include <numbers>

#include "platform/core/Convert.h"
#include "platform/core/Error.h"

namespace platform {
namespace {

// Frames per second when the root gives no rate: an animation of 48 frames then lasts 2 seconds.
constexpr double DEFAULT_FRAME_RATE = 24;

// Finds the first entry of that name, so a later duplicate can't be reached by name. `user` is the
// element that refers to the name, and serves only to place the error.
template <class Named>
std::size_t indexOf(const std::vector<Named>& list, const std::string& name, std::string_view kind, const Xml& user) {
    const auto found = std::ranges::find(list, name, &Named::name);
    if (found == list.end()) throw Error("{}: unknown {} \"{}\"", user.where(), kind, name);
    return static_cast<std::size_t>(found - list.begin());
}

// Serves rest poses and keyframes alike. A missing attribute means position 0, rotation 0 or scale
// 1, not the value of the key before. The file gives degrees and the pose holds radians: 90
// becomes about 1.571.
BonePose readPose(const Xml& element) {
    return {{element.number("x", 0), element.number("y", 0)},
            element.number("rotation", 0) * std::numbers::pi / 180,
            {element.number("scaleX", 1), element.number("scaleY", 1)}};
}

// The armature holds only the bones read so far, so a parent must stand earlier in the file; a
// bone that names itself or a later one is an unknown bone.
BoneData readBone(const Xml& element, const ArmatureData& armature) {
    BoneData bone{element.requireAttribute("name"), std::nullopt, readPose(element)};
    if (const std::string parent = element.attribute("parent"); !parent.empty()) {
        bone.parent = indexOf(armature.bones, parent, "bone", element);
    }
    return bone;
}

SlotData readSlot(const Xml& element, const ArmatureData& armature) {
    const std::string name = element.requireAttribute("name");
    // A slot without a `bone` hangs on the bone that bears its own name.
    SlotData slot{name, indexOf(armature.bones, element.attribute("bone", name), "bone", element), {}};
    for (const Xml& display : element.children()) {
        const bool isArmature = display.name() == "armature";
        if (!isArmature && display.name() != "image") {
            throw Error("{}: a slot cannot show a <{}>", display.where(), display.name());
        }
        // The order of the children gives the indices that `SlotPose::display` uses.
        slot.displays.push_back({display.requireAttribute("name"), isArmature});
    }
    return slot;
}

// Frames may be fractions, must rise strictly and may equal `frames`: with 10 frames, keys at 0,
// 4.5 and 10 pass, while a second key at 4.5 throws. A key tweens unless it says "false".
template <class Pose, class ReadPose>
Track<Pose> readTrack(const Xml& element, int frames, ReadPose readKeyPose) {
    Track<Pose> track;
    for (const Xml& key : element.children("key")) {
        const double frame = key.number("frame");
        if (frame < 0 || frame > frames || (!track.empty() && frame <= track.back().frame)) {
            throw Error("{}: keys must rise from frame 0 to frame {}", key.where(), frames);
        }
        track.push_back({frame, key.attribute("tween") != "false", readKeyPose(key)});
    }
    return track;
}

// One pose is shared by the keys of the track, so a key without `display` keeps the display of the
// key before, and the first display if none was named yet. An empty `display` shows nothing. Alpha
// doesn't carry over: without the attribute it is 1 again.
Track<SlotPose> readSlotTrack(const Xml& element, int frames, const SlotData& slot) {
    SlotPose pose;
    return readTrack<SlotPose>(element, frames, [&](const Xml& key) {
        if (const auto name = key.findAttribute("display")) {
            pose.display.reset();
            if (!name->empty()) pose.display = indexOf(slot.displays, *name, "display", key);
        }
        pose.alpha = key.number("alpha", 1);
        return pose;
    });
}

AnimationData readAnimation(const Xml& element, const ArmatureData& armature, double frameRate) {
    const int frames = toInt32(element.number("frames"));
    const int playCount = toInt32(element.number("playCount", 1));
    if (frames < 1) throw Error("{}: an animation lasts one frame at least", element.where());
    if (playCount < 0) throw Error("{}: the play count is negative", element.where());

    auto tracks = std::make_shared<AnimationTracks>();
    // Sized up front, so that a bone or slot without a track keeps an empty one at its index.
    tracks->bones.resize(armature.bones.size());
    tracks->slots.resize(armature.slots.size());
    for (const Xml& track : element.children("bone")) {
        const std::size_t bone = indexOf(armature.bones, track.requireAttribute("name"), "bone", track);
        // A second track for the same bone replaces the first.
        tracks->bones[bone] = readTrack<BonePose>(track, frames, readPose);
    }
    for (const Xml& track : element.children("slot")) {
        const std::size_t slot = indexOf(armature.slots, track.requireAttribute("name"), "slot", track);
        tracks->slots[slot] = readSlotTrack(track, frames, armature.slots[slot]);
    }
    return {element.requireAttribute("name"), playCount, frames, frameRate, std::move(tracks)};
}

ArmatureData readArmature(const Xml& element, double frameRate) {
    ArmatureData armature;
    armature.name = element.requireAttribute("name");
    armature.where = element.where();
    // Bones before slots before animations: slots look up bones, and animations look up both.
    for (const Xml& bone : element.children("bone")) armature.bones.push_back(readBone(bone, armature));
    for (const Xml& slot : element.children("slot")) armature.slots.push_back(readSlot(slot, armature));
    for (const Xml& animation : element.children("animation")) {
        armature.animations.push_back(readAnimation(animation, armature, frameRate));
    }
    return armature;
}

}  // namespace

SkeletonData SkeletonData::parse(const Xml& root) {
    const double frameRate = root.number("frameRate", DEFAULT_FRAME_RATE);
    // `AnimationData::duration` divides by this rate.
    if (frameRate <= 0) throw Error("{}: the frame rate must be above 0", root.where());
    SkeletonData skeleton{root.attribute("name"), root.source(), {}};
    for (const Xml& armature : root.children("armature")) {
        skeleton.armatures.push_back(readArmature(armature, frameRate));
    }
    return skeleton;
}

}  // namespace platform
