/// A piece of audio held in memory, which any number of channels can play.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Sound {
public:
    struct Frame {
        float left = 0;
        float right = 0;
    };

    /// `samples` are interleaved when there are two tracks.
    Sound(std::string name, int sampleRate, int trackCount, std::vector<std::int16_t> samples);

    /// Reads 16-bit PCM, mono or stereo. Anything else throws an Error that gives the name.
    static std::shared_ptr<const Sound> fromWav(std::string name, std::string_view bytes);

    /// The package's "sounds/<name>.wav"; null when there is none.
    static std::shared_ptr<const Sound> findAsset(const std::string& name);

    const std::string& name() const { return _name; }
    int sampleRate() const { return _sampleRate; }
    std::size_t frameCount() const { return _samples.size() / _trackCount; }

    /// In milliseconds.
    double length() const { return 1000.0 * static_cast<double>(frameCount()) / _sampleRate; }

    /// From -1 to 1. A mono sound gives the same on both sides.
    Frame frame(std::size_t index) const {
        constexpr float FULL_SCALE = 32768;
        const std::int16_t* tracks = &_samples[index * _trackCount];
        return {tracks[0] / FULL_SCALE, tracks[_trackCount - 1] / FULL_SCALE};
    }

private:
    std::string _name;
    int _sampleRate;
    std::size_t _trackCount;
    std::vector<std::int16_t> _samples;
};

}  // namespace platform
