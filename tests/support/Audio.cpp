/*
 * Builds WAV files in memory and takes samples from the mixer, so that a test can compare the
 * levels it puts in with those that come out.
 */
#include "support/Audio.h"

namespace support {

using platform::Mixer;

namespace {

std::string littleEndian(std::size_t number, int width) {
    std::string bytes;
    // A negative sample arrives sign-extended, so its low bytes are its two's complement: -2 in
    // two bytes gives FE FF.
    for (int index = 0; index < width; ++index) bytes.push_back(static_cast<char>(number >> (8 * index)));
    return bytes;
}

std::string chunk(const std::string& id, const std::string& content) {
    // No pad byte follows, as the contents built here have an even length.
    return id + littleEndian(content.size(), 4) + content;
}

}  // namespace

std::string wavOf(const std::vector<std::int16_t>& samples, int sampleRate) {
    constexpr std::size_t PCM = 1;
    constexpr std::size_t TRACKS = 2;
    constexpr std::size_t FRAME_SIZE = 4;
    constexpr std::size_t BITS = 16;
    const std::string format = littleEndian(PCM, 2) + littleEndian(TRACKS, 2) + littleEndian(sampleRate, 4) +
                               littleEndian(sampleRate * FRAME_SIZE, 4) + littleEndian(FRAME_SIZE, 2) +
                               littleEndian(BITS, 2);
    std::string data;
    for (const std::int16_t sample : samples) data += littleEndian(sample, 2);
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", data));
}

std::string steadyWav(float left, float right, int milliseconds) {
    // At 1000 frames a second, the number of milliseconds is also the number of frames.
    constexpr int ONE_FRAME_A_MILLISECOND = 1000;
    constexpr float FULL_SCALE = 32768;
    std::vector<std::int16_t> samples;
    for (int frame = 0; frame < milliseconds; ++frame) {
        // 0.5 becomes 16384 and -1 becomes -32768, but 1 would give 32768, which an int16 cannot
        // hold.
        for (const float level : {left, right}) samples.push_back(static_cast<std::int16_t>(level * FULL_SCALE));
    }
    return wavOf(samples, ONE_FRAME_A_MILLISECOND);
}

std::vector<float> listen(int frameCount) {
    std::vector<float> output(2 * static_cast<std::size_t>(frameCount));
    Mixer::getInstance().mix(output);
    return output;
}

}  // namespace support
