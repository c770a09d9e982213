/// A place on a bone that shows one picture or one nested armature at a time.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/skeleton/SkeletonData.h"

namespace platform {

class Armature;

class ArmatureSlot {
public:
    /// Either of the two.
    struct Choice {
        TexturePtr picture;
        std::shared_ptr<Armature> armature;
    };

    ArmatureSlot(const SlotData& data, std::vector<Choice> choices);

    const std::string& name() const { return _display->name(); }
    std::size_t boneIndex() const { return _bone; }

    /// The same container whatever is shown. Animations leave its visibility to the caller.
    Sprite& display() const { return *_display; }

    /// Null unless an armature is shown now.
    Armature* childArmature() const { return _shown ? _choices[*_shown].armature.get() : nullptr; }

    void pose(const Matrix& boneMatrix, const SlotPose& pose);

private:
    void show(std::optional<std::size_t> choice);

    std::size_t _bone;
    std::vector<Choice> _choices;
    std::optional<std::size_t> _shown;
    std::shared_ptr<Sprite> _display;
    /// Shared by all the pictures, so that a tint outlasts a change of picture.
    std::shared_ptr<Image> _image;
    Matrix _matrix;
};

}  // namespace platform
