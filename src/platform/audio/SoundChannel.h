/// One playing of a sound. The mixer makes it and holds it until it ends.
#pragma once

#include <memory>
#include <span>

#include "platform/audio/Sound.h"
#include "platform/audio/SoundTransform.h"
#include "platform/core/EventDispatcher.h"

namespace platform {

class SoundChannel : public EventDispatcher {
public:
    /// Sent in a turn of its own when the last loop has ended, unless the channel was stopped.
    static constexpr std::string_view SOUND_COMPLETE = "soundComplete";

    SoundChannel(std::shared_ptr<const Sound> sound, double startTime, int loops, const SoundTransform& transform);

    void stop() { _stopped = true; }
    bool isPlaying() const { return !_stopped && _position < _end; }

    /// Milliseconds into the sound.
    double position() const;

    const SoundTransform& soundTransform() const { return _transform; }
    void setSoundTransform(const SoundTransform& transform) { _transform = transform; }

private:
    friend class Mixer;

    void addTo(std::span<float> output, int outputRate);
    /// Adds the output frame at `index` (of the interleaved samples) and moves on by `step`.
    void addOne(std::span<float> output, std::size_t index, double step, std::size_t& loopStart);
    /// Adds output frames from `index` on for as long as each lies between two frames of the sound that memory holds,
    /// in one loop and before the end: the bulk of a sound, without the checks of `addOne`. Gives the index reached.
    template <std::size_t TRACKS>
    std::size_t addRun(std::span<float> output, std::size_t index, double step, std::size_t loopStart);
    void skip(double milliseconds);
    double timeLeft() const;

    std::shared_ptr<const Sound> _sound;
    SoundTransform _transform;

    /// In frames of the sound, counted on through the loops.
    double _position;
    double _end;
    bool _stopped = false;
};

}  // namespace platform
