/// A piece of audio, which any number of channels can play.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <span>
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

    /// The package's "sounds/<name>.wav"; null when there is none. A long one stays on disk and is read as it plays.
    /// One that cannot be decoded is an Error that names the file.
    static std::shared_ptr<const Sound> findAsset(const std::string& name);

    const std::string& name() const { return _name; }
    int sampleRate() const { return _sampleRate; }
    std::size_t frameCount() const { return _frameCount; }
    /// 1 or 2.
    std::size_t trackCount() const { return _trackCount; }

    /// In milliseconds.
    double length() const { return 1000.0 * static_cast<double>(frameCount()) / _sampleRate; }

    /// From -1 to 1. A mono sound gives the same on both sides.
    Frame frame(std::size_t index) const {
        hold(index);
        const std::int16_t* tracks = &_samples[(index - _firstHeld) * _trackCount];
        return {level(tracks[0]), level(tracks[_trackCount - 1])};
    }
    /// The interleaved samples that memory holds from the frame at `index` on, up to the last frame at most: those
    /// that `frame` gives without reading the file. Reads the block round `index` first where it is not held.
    std::span<const std::int16_t> heldFrom(std::size_t index) const {
        hold(index);
        const std::size_t first = (index - _firstHeld) * _trackCount;
        const std::size_t end = std::min(_samples.size(), (_frameCount - _firstHeld) * _trackCount);
        return std::span(_samples).subspan(first, std::max(end, first) - first);
    }
    /// A sample from -1 to 1.
    static float level(std::int16_t sample) {
        constexpr float FULL_SCALE = 32768;
        return sample / FULL_SCALE;
    }

private:
    /// Reads the block round the frame at `index` where memory does not hold it.
    void hold(std::size_t index) const {
        if (index < _firstHeld || (index - _firstHeld) * _trackCount >= _samples.size()) readAround(index);
    }
    void readAround(std::size_t index) const;

    std::string _name;
    int _sampleRate;
    std::size_t _trackCount;
    std::size_t _frameCount = 0;

    /// The frames from `_firstHeld` on: all of them, unless there is a file.
    mutable std::vector<std::int16_t> _samples;
    mutable std::size_t _firstHeld = 0;
    std::shared_ptr<std::istream> _file;
    std::size_t _dataOffset = 0;
};

}  // namespace platform
