/// What a catalogue hands out: an asset's picture with its layout template above it.
#pragma once

#include <cstdint>
#include <memory>

#include "ostrel/assets/TemplateDesc.h"
#include "ostrel/display/Playback.h"
#include "ostrel/display/StaticSprite.h"

namespace platform {
class Clip;
}

namespace ostrel {

class AssetDesc;

/// Frames and playback concern a clip only, and tints an image or a clip; otherwise they do nothing and read as
/// neutral.
class AssetInstance : public StaticSprite, public Playback {
public:
    AssetInstance(AssetDesc& desc, DisplayObjectPtr exportObject, std::shared_ptr<TemplateDesc> templateLayer,
                  double templateAlpha);

    /// Throws once the catalogue has ended.
    AssetDesc& desc() const;

    /// The picture: an image, a clip, an empty sprite, or none.
    const DisplayObjectPtr& exportObject() const { return _export; }

    /// Changes what counts as the picture; the display tree is left to the caller.
    void setExportObject(DisplayObjectPtr exportObject) { _export = std::move(exportObject); }

    /// None for an asset without a template.
    const std::shared_ptr<TemplateDesc>& templateLayer() const { return _template; }

    /// The picture, else the template, else none.
    virtual DisplayObjectPtr content() const;

    /// Replaces the picture by an image of that size, filled with a whole number of copies of its texture.
    virtual void enableTiling(double width, double height);

    virtual void applyTint(std::uint32_t color);
    virtual bool hasTint() const;
    virtual void removeTint();

    /// From 0.
    virtual int currentFrame() const;
    virtual void setCurrentFrame(int frame);

    /// The index of the last frame, not the number of frames.
    virtual int totalFrames() const;
    virtual double durationMillis() const;
    virtual bool isComplete() const;
    virtual void nextFrame();

    virtual bool loop() const;
    virtual void setLoop(bool loop);
    virtual void setFps(double fps);

    void play() override;

    /// `stop` goes back to the first frame, `pause` stays on the current one.
    virtual void stop();
    void pause() override;
    virtual bool isPlaying() const { return _isPlaying; }

    /// Gives the instance back to its pool, untinted and on its first frame. It is not taken from its parent, and
    /// keeps its position, scale, opacity and visibility.
    virtual void free();

protected:
    void onCreated() override;

private:
    Clip* clip() const;

    DisplayObjectPtr _export;
    std::shared_ptr<TemplateDesc> _template;
    std::weak_ptr<AssetDesc> _desc;
    bool _isPlaying = false;
};

}  // namespace ostrel
