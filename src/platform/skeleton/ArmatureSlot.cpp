/*
 * Moves a container with its bone and swaps the container's content. Each pose call compares with
 * the last matrix and choice, so unchanged ones cost nothing; a given choice must be a valid index
 * into the list.
 */
#include "platform/skeleton/ArmatureSlot.h"

#include "platform/skeleton/Armature.h"

namespace platform {

ArmatureSlot::ArmatureSlot(const SlotData& data, std::vector<Choice> choices)
    : _bone(data.bone), _choices(std::move(choices)), _display(create<Sprite>()) {
    _display->setName(data.name);
}

void ArmatureSlot::pose(const Matrix& boneMatrix, const SlotPose& pose) {
    if (boneMatrix != _matrix) {
        _matrix = boneMatrix;
        _display->setMatrix(boneMatrix);
    }
    _display->setAlpha(pose.alpha);
    if (pose.display != _shown && !_choices.empty()) show(pose.display);
}

void ArmatureSlot::show(std::optional<std::size_t> choice) {
    // Must come first, because childArmature looks at it.
    _shown = choice;
    DisplayObjectPtr content;
    if (const Armature* armature = childArmature()) {
        content = shared(&armature->display());
    } else if (choice) {
        const TexturePtr& picture = _choices[*choice].picture;
        if (!_image) _image = create<Image>(picture);
        _image->setTexture(picture);
        content = _image;
    }
    // Pictures share one image, so going from one to another needs only the new texture set above.
    if (content && content->parent() == _display.get()) return;
    _display->removeChildren();
    if (content) _display->addChild(content);
}

}  // namespace platform
