/// Sounds to play in tests, and an ear on the mixer's output.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/Mixer.h"

namespace support {

/// A 16-bit stereo WAV file of interleaved samples.
std::string wavOf(const std::vector<std::int16_t>& samples, int sampleRate = platform::Mixer::SAMPLE_RATE);

/// A WAV file that holds one level, from -1 to just under 1, on each track.
std::string steadyWav(float left, float right, int milliseconds);

/// The mixer's next frames, interleaved.
std::vector<float> listen(int frameCount = 1);

}  // namespace support
