/// A joint of an armature. Its display and its child armature are those of its first slot.
#pragma once

#include "platform/skeleton/ArmatureSlot.h"

namespace platform {

class Bone {
public:
    Bone(BoneData data, const ArmatureSlot* firstSlot) : _data(std::move(data)), _slot(firstSlot) {}

    const std::string& name() const { return _data.name; }
    std::optional<std::size_t> parentIndex() const { return _data.parent; }

    /// Null for a bone without a slot.
    Sprite* display() const { return _slot ? &_slot->display() : nullptr; }
    Armature* childArmature() const { return _slot ? _slot->childArmature() : nullptr; }

    /// From the bone's coordinates to the armature's.
    const Matrix& matrix() const { return _matrix; }

    /// Moves the bone away from its rest pose by `offset`.
    void pose(const BonePose& offset, const Matrix& parentMatrix);

private:
    BoneData _data;
    const ArmatureSlot* _slot;
    Matrix _matrix;
};

}  // namespace platform
