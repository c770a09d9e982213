/// An asset instance that shows an armature.
#pragma once

#include <string>

#include "ostrel/assets/AssetInstance.h"
#include "platform/skeleton/Armature.h"

namespace ostrel {

/// It moves between `play` and `pause` or `stop`, on the world clock. `isPlaying`, `loop` and `hasTint` stay false.
class AssetInstanceSkeletal : public AssetInstance {
public:
    /// Throws when the armature lacks the animation that the description names.
    AssetInstanceSkeletal(AssetDesc& desc, std::shared_ptr<Armature> armature,
                          std::shared_ptr<TemplateDesc> templateLayer, double templateAlpha);

    const std::shared_ptr<Armature>& exportSkeletal() const { return _armature; }

    /// The name of the instance's animation: "_c" for the export "a_b_c".
    const std::string& labelSkeletal() const { return _labelSkeletal; }

    /// Frame 0 starts the animation again; any other frame is ignored.
    void setCurrentFrame(int frame) override;
    void setLoop(bool loop) override;
    DisplayObjectPtr content() const override;
    bool isComplete() const override;
    double durationMillis() const override;
    int totalFrames() const override;

    void play() override;
    void pause() override;
    void stop() override { pause(); }

    void stopChildAnimations();
    void playChildAnimations();

    void applyTint(std::uint32_t color) override;

    /// Restores the time scales. The armature stays on the world clock unless it was stopped first.
    void free() override;

protected:
    void onCreated() override;

private:
    AnimationData* getAnimationData(std::string_view label) const;

    std::shared_ptr<Armature> _armature;
    std::string _labelSkeletal;
};

}  // namespace ostrel
