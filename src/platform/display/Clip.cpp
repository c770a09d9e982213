/*
 * Turns time into a position in a list of textures and shows the one it falls on. The position is
 * a fractional frame number, which `advanceTime` and `setCurrentFrame` change through
 * `movePlayhead`, where the texture is swapped if the frame differs.
 */
#include "platform/display/Clip.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Error.h"

namespace platform {
namespace {

/// In frames. Without it, rounding would leave a clip advanced by exactly one frame's time just short of that frame.
constexpr double ROUNDING_SLACK = 1e-9;

TexturePtr firstOf(const std::vector<TexturePtr>& frames) {
    if (frames.empty()) throw Error("a clip needs at least one frame");
    return frames.front();
}

}  // namespace

Clip::Clip(std::vector<TexturePtr> frames, double fps) : Image(firstOf(frames)), _frames(std::move(frames)) {
    setFps(fps);
}

void Clip::stop() {
    pause();
    setCurrentFrame(0);
}

void Clip::setFps(double fps) {
    if (!(fps > 0 && std::isfinite(fps))) throw Error("a clip cannot run at {} frames a second", fps);
    _fps = fps;
}

int Clip::currentFrame() const {
    // The cap serves a finished clip that does not loop, whose playhead equals the frame count.
    return std::min(static_cast<int>(_playhead), numFrames() - 1);
}

void Clip::setCurrentFrame(int frame) {
    movePlayhead(std::clamp(frame, 0, numFrames() - 1));
}

void Clip::advanceTime(double seconds) {
    if (!isPlaying() || !(seconds > 0)) return;
    const double end = numFrames();
    const double playhead = _playhead + seconds * _fps + ROUNDING_SLACK;
    if (playhead < end) return movePlayhead(playhead);
    // With 5 frames at 10 a second, 0.25 s from frame 4 gives 6.5, which loops to 1.5 and so to
    // frame 1. The event goes last, so a listener can stop or rewind the clip.
    movePlayhead(_loop ? std::fmod(playhead, end) : end);
    dispatchEvent(Event(Event::COMPLETE));
}

void Clip::movePlayhead(double playhead) {
    _playhead = playhead;
    const TexturePtr& frame = _frames[static_cast<std::size_t>(currentFrame())];
    if (frame != texture()) setTexture(frame);
}

}  // namespace platform
