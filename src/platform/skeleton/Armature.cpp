/*
 * Poses a skeleton from keyframe tracks. advanceTime moves the animation, which calls back into
 * pose; pose samples one track for each bone and slot, works out the bone matrices and then hands
 * every slot the matrix of its bone. Nested armatures advance after that, by time already scaled
 * here.
 */
#include "platform/skeleton/Armature.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

BonePose blend(const BonePose& from, const BonePose& to, double share) {
    return {from.position + (to.position - from.position) * share, std::lerp(from.rotation, to.rotation, share),
            from.scale + (to.scale - from.scale) * share};
}

// A display is an index and cannot be mixed, so the earlier key's stays until the next key is
// reached.
SlotPose blend(const SlotPose& from, const SlotPose& to, double share) {
    return {from.display, std::lerp(from.alpha, to.alpha, share)};
}

template <class Pose>
Pose sample(const Track<Pose>& track, double frame) {
    // Finds the first key after the frame, so the track must be sorted. With tweened keys at 0 and
    // 10, frame 4 blends with a share of 0.4; outside the keys the nearest pose holds.
    const auto next = std::ranges::upper_bound(track, frame, {}, &Keyframe<Pose>::frame);
    if (next == track.begin()) return track.empty() ? Pose{} : next->pose;
    const Keyframe<Pose>& key = *std::prev(next);
    if (next == track.end() || !key.tween) return key.pose;
    return blend(key.pose, next->pose, (frame - key.frame) / (next->frame - key.frame));
}

}  // namespace

Armature::Armature(const ArmatureData& data, std::vector<ArmatureSlot> slots)
    : _where(data.where), _display(create<Sprite>()), _slots(std::move(slots)), _animation(*this, data.animations) {
    _display->setName(data.name);
    for (const ArmatureSlot& slot : _slots) _display->addChild(shared(&slot.display()));
    for (const BoneData& bone : data.bones) {
        // The size so far is the index of the bone being added. Bones keep pointers into _slots,
        // which must therefore not be resized later.
        const auto slot = std::ranges::find(_slots, _bones.size(), &ArmatureSlot::boneIndex);
        _bones.emplace_back(bone, slot == _slots.end() ? nullptr : &*slot);
    }
    pose(nullptr, 0);
}

const Bone* Armature::getBone(std::string_view name) const {
    const auto found = std::ranges::find(_bones, name, &Bone::name);
    return found == _bones.end() ? nullptr : &*found;
}

void Armature::advanceTime(double seconds) {
    const double scaled = seconds * _animation.timeScale();
    // Written as a negation so that NaN is turned away too.
    if (!(scaled > 0)) return;
    const bool completed = _animation.advance(scaled);
    for (const ArmatureSlot& slot : _slots) {
        if (Armature* child = slot.childArmature()) child->advanceTime(scaled);
    }
    // Sent last, so that a listener finds the nested armatures already advanced.
    if (completed) dispatchEvent(Event(Event::COMPLETE));
}

void Armature::pose(const AnimationTracks* tracks, double frame) {
    for (std::size_t index = 0; index < _bones.size(); ++index) {
        // A parent must precede its children in the list, or they would get its matrix from the
        // previous pose.
        const auto parent = _bones[index].parentIndex();
        _bones[index].pose(tracks ? sample(tracks->bones[index], frame) : BonePose{},
                           parent ? _bones[*parent].matrix() : Matrix{});
    }
    for (std::size_t index = 0; index < _slots.size(); ++index) {
        ArmatureSlot& slot = _slots[index];
        slot.pose(_bones[slot.boneIndex()].matrix(), tracks ? sample(tracks->slots[index], frame) : SlotPose{});
    }
}

}  // namespace platform
