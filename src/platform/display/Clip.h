/// An image that runs through a list of textures while an animation clock advances it.
#pragma once

#include <vector>

#include "platform/display/Animatable.h"
#include "platform/display/Image.h"

namespace platform {

/// Starts on frame 0, playing and looping. Sends `Event::COMPLETE` each time it plays past its last frame.
class Clip : public Image, public Animatable {
public:
    /// Throws without a frame, or for a frame rate that is not above 0.
    Clip(std::vector<TexturePtr> frames, double fps);

    void play() { _playing = true; }
    void pause() { _playing = false; }
    /// Pauses and goes back to frame 0.
    void stop();
    bool isPlaying() const { return _playing && !isComplete(); }
    /// A clip that does not loop has played its last frame to the end, and stays on it.
    bool isComplete() const { return !_loop && _playhead >= numFrames(); }

    bool loop() const { return _loop; }
    void setLoop(bool loop) { _loop = loop; }
    double fps() const { return _fps; }
    void setFps(double fps);

    int numFrames() const { return static_cast<int>(_frames.size()); }
    /// From 0.
    int currentFrame() const;
    /// The frame is brought within range.
    void setCurrentFrame(int frame);

    void advanceTime(double seconds) override;

private:
    void movePlayhead(double playhead);

    std::vector<TexturePtr> _frames;
    double _fps = 1;
    /// In frames.
    double _playhead = 0;
    bool _playing = true;
    bool _loop = true;
};

}  // namespace platform
