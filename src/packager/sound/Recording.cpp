/*
 * Mixes mono notes into two channels, adds echoes, folds the tail back for a loop and writes PCM
 * WAV bytes. Samples are floats without a limit until toWav scales them, so overlapping notes need
 * no headroom while mixing.
 */
#include "packager/sound/Recording.h"

#include <cmath>
#include <numbers>

#include "packager/sound/Instrument.h"

namespace packager {
namespace {

constexpr std::array ECHO_SECONDS{0.031, 0.047, 0.083, 0.113, 0.167, 0.211, 0.269};
constexpr double ECHO_FALL = 0.74;
constexpr int BYTES_PER_SAMPLE = 2;

std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SAMPLE_RATE));
}

void mixInto(std::vector<float>& channel, std::span<const float> samples, std::size_t start, double volume) {
    // Grows the channel with silence and never shrinks it. The samples must not lie in that same
    // channel, since growing can move it.
    channel.resize(std::max(channel.size(), start + samples.size()));
    for (const float sample : samples) channel[start++] += sample * static_cast<float>(volume);
}

void appendNumber(std::string& file, std::size_t number, int bytes) {
    // Lowest byte first, as WAV wants: 44100 in two bytes is 68, 172. Dropping the higher bytes
    // also leaves a negative sample in two's complement.
    for (int byte = 0; byte < bytes; ++byte) file += static_cast<char>(number >> 8 * byte & 255);
}

std::string wavHeader(std::size_t frames, std::size_t channels) {
    constexpr int FORMAT_SIZE = 16;
    constexpr int HEADER_AFTER_SIZE = 36;
    constexpr int PCM = 1;
    const std::size_t frameSize = channels * BYTES_PER_SAMPLE;
    std::string file = "RIFF";
    appendNumber(file, HEADER_AFTER_SIZE + frames * frameSize, 4);
    file += "WAVEfmt ";
    appendNumber(file, FORMAT_SIZE, 4);
    appendNumber(file, PCM, 2);
    appendNumber(file, channels, 2);
    appendNumber(file, SAMPLE_RATE, 4);
    appendNumber(file, SAMPLE_RATE * frameSize, 4);
    appendNumber(file, frameSize, 2);
    appendNumber(file, 8 * BYTES_PER_SAMPLE, 2);
    file += "data";
    appendNumber(file, frames * frameSize, 4);
    return file;
}

}  // namespace

void Recording::add(std::span<const float> note, double atSeconds, double volume, double pan) {
    // Maps pan to an angle from 0 to 90 degrees, so the squares of the two gains add up to 1; the
    // middle gives each side about 0.71.
    const double angle = (pan + 1) * std::numbers::pi / 4;
    mixInto(_channels[0], note, samplesIn(atSeconds), volume * std::cos(angle));
    mixInto(_channels[1], note, samplesIn(atSeconds), volume * std::sin(angle));
}

void Recording::addEchoes(double amount) {
    if (amount <= 0) return;
    // A copy, so that echoes repeat the original sound and not one another, and their source stays
    // put while the channels grow.
    const auto dry = _channels;
    for (std::size_t echo = 0; echo < ECHO_SECONDS.size(); ++echo, amount *= ECHO_FALL) {
        // Each echo crosses to the other side and is weaker than the last: 0.5 is followed by 0.37
        // and 0.27.
        mixInto(_channels[echo % 2], dry[1 - echo % 2], samplesIn(ECHO_SECONDS[echo]), amount);
    }
    const std::size_t length = std::max(_channels[0].size(), _channels[1].size());
    // toWav takes the number of frames from the first channel and reads both.
    for (std::vector<float>& channel : _channels) channel.resize(length);
}

void Recording::loopAt(double seconds) {
    const std::size_t length = std::max<std::size_t>(1, samplesIn(seconds));
    for (std::vector<float>& channel : _channels) {
        // With a length of 100, sample 250 is added to sample 50. The length is at least 1, which
        // keeps the modulo defined.
        for (std::size_t index = length; index < channel.size(); ++index) channel[index % length] += channel[index];
        channel.resize(length);
    }
}

std::string Recording::toWav(double peak) const {
    float loudest = 1e-6F;
    for (const std::vector<float>& channel : _channels) {
        for (const float sample : channel) loudest = std::max(loudest, std::abs(sample));
    }
    // A peak of 0.6 puts the loudest sample at 19660; one above 1 would not fit into 16 bits. The
    // small starting value of loudest avoids a division by zero for silence.
    const double gain = peak * std::numeric_limits<std::int16_t>::max() / loudest;
    std::string file = wavHeader(_channels[0].size(), _channels.size());
    for (std::size_t index = 0; index < _channels[0].size(); ++index) {
        for (const std::vector<float>& channel : _channels) {
            appendNumber(file, static_cast<std::size_t>(std::lround(channel[index] * gain)), BYTES_PER_SAMPLE);
        }
    }
    return file;
}

}  // namespace packager
