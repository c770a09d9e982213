/// The sound card, kept a little ahead of the ear with what the mixer makes. Without one the game is silent.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

class AudioOutput {
public:
    AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;
    ~AudioOutput();

    bool isOpen() const { return _device != 0; }

    /// Tops the device's queue up; to be called on every turn of the loop.
    void feed();

private:
    void close();

    std::uint32_t _device = 0;
    std::vector<float> _samples;
};

}  // namespace platform
