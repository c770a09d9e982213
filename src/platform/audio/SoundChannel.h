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
