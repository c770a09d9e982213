/// Adds the playing channels up into stereo samples. It knows no device: the runtime asks it for what to queue.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/audio/SoundChannel.h"
#include "platform/core/Timer.h"

namespace platform {

/// With no output attached the channels follow the clock instead, so a silent game still hears them end.
class Mixer : public Object, public Singleton<Mixer> {
public:
    static constexpr int SAMPLE_RATE = 44'100;
    static constexpr std::size_t MAX_CHANNELS = 32;

    /// On a phone, Ambient lets other applications be heard and obeys the silent switch.
    enum class PlaybackMode { Media, Ambient };

    /// Starts `startTime` milliseconds into the sound and plays it `loops` times in all, once at least; later loops
    /// start from its beginning. Null when every channel is taken.
    std::shared_ptr<SoundChannel> play(std::shared_ptr<const Sound> sound, double startTime = 0, int loops = 0,
                                       const SoundTransform& transform = {});

    /// Says that somebody calls `mix` from now on, or no longer does.
    void setOutputAttached(bool attached);

    /// Fills `output` with the next interleaved left and right samples, clipped to -1..1. On the loop's thread only.
    void mix(std::span<float> output);

    std::size_t channelCount() const;

    PlaybackMode playbackMode() const { return _playbackMode; }
    void setPlaybackMode(PlaybackMode mode) { _playbackMode = mode; }

private:
    friend class SoundChannel;

    void followClock();
    void retireChannels();
    void awaitNextEnd();

    std::vector<std::shared_ptr<SoundChannel>> _channels;
    PlaybackMode _playbackMode = PlaybackMode::Media;
    bool _outputAttached = false;
    Milliseconds _followedUpTo = 0;
    Timer _nextEnd;
};

}  // namespace platform
