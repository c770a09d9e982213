#include "platform/audio/SoundChannel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/audio/Mixer.h"

namespace platform {

namespace {

double framesPerMillisecond(const Sound& sound) {
    return sound.sampleRate() / 1000.0;
}

/// Adds a frame of the sound, at its volume already, to the output frame at `index`, each side in its shares.
void mixInto(std::span<float> output, std::size_t index, double left, double right, const SoundTransform& shares) {
    output[index] += static_cast<float>(left * shares.leftToLeft + right * shares.rightToLeft);
    output[index + 1] += static_cast<float>(left * shares.leftToRight + right * shares.rightToRight);
}

/// The left and the right side, worked on together.
using Sides = double __attribute__((vector_size(2 * sizeof(double))));
/// Two samples of the output, a frame.
using OutputSides = float __attribute__((vector_size(2 * sizeof(float))));

/// What a sample of the sound is worth, beside its level: `Sound::level` divides by a power of two, so the level
/// times a factor is exactly the sample times the factor divided so.
constexpr double SAMPLE_SCALE = 1.0 / 32768;

/// The frame's position within the sound. No position is negative or reaches 2^63, so the conversions go through
/// signed numbers, which the processor converts in one instruction each, and give the same values.
std::size_t wholeFrame(double position) {
    return static_cast<std::size_t>(static_cast<std::int64_t>(position));
}

double asReal(std::size_t frame) {
    return static_cast<double>(static_cast<std::int64_t>(frame));
}

}  // namespace

SoundChannel::SoundChannel(std::shared_ptr<const Sound> sound, double startTime, int loops,
                           const SoundTransform& transform)
    : _sound(std::move(sound)), _transform(transform) {
    const auto frames = static_cast<double>(_sound->frameCount());
    _position = startTime > 0 ? std::min(startTime * framesPerMillisecond(*_sound), frames) : 0;
    _end = frames * std::max(loops, 1);
}

double SoundChannel::position() const {
    Mixer::getInstance().followClock();
    if (_position >= _end) return _sound->length();
    return std::fmod(_position, static_cast<double>(_sound->frameCount())) / framesPerMillisecond(*_sound);
}

void SoundChannel::addTo(std::span<float> output, int outputRate) {
    const double step = static_cast<double>(_sound->sampleRate()) / outputRate;
    const std::size_t frames = _sound->frameCount();
    if (_stopped || frames == 0) return;
    // The first frame of the loop being played: a division once a loop, not once a frame.
    std::size_t loopStart = 0;
    std::size_t index = 0;
    const auto playing = [&] { return index + 1 < output.size() && _position < _end; };
    while (playing()) {
        const auto whole = static_cast<std::size_t>(_position);
        if (whole - loopStart >= frames) loopStart = whole - whole % frames;
        index = _sound->trackCount() == 1 ? addRun<1>(output, index, step, loopStart)
                                          : addRun<2>(output, index, step, loopStart);
        if (!playing()) break;
        addOne(output, index, step, loopStart);
        index += 2;
    }
}

void SoundChannel::addOne(std::span<float> output, std::size_t index, double step, std::size_t& loopStart) {
    const std::size_t frames = _sound->frameCount();
    const auto whole = static_cast<std::size_t>(_position);
    if (whole - loopStart >= frames) loopStart = whole - whole % frames;
    const std::size_t at = whole - loopStart;
    const Sound::Frame from = _sound->frame(at);
    const double fraction = _position - static_cast<double>(whole);
    _position += step;
    if (fraction == 0) {
        // On a whole frame the next one weighs nothing, and may lie past the end or beyond what is held.
        mixInto(output, index, from.left * _transform.volume, from.right * _transform.volume, _transform);
        return;
    }
    const bool isLast = static_cast<double>(whole + 1) >= _end;
    const Sound::Frame to = isLast ? from : _sound->frame(at + 1 < frames ? at + 1 : 0);
    mixInto(output, index, (from.left + (to.left - from.left) * fraction) * _transform.volume,
            (from.right + (to.right - from.right) * fraction) * _transform.volume, _transform);
}

template <std::size_t TRACKS>
std::size_t SoundChannel::addRun(std::span<float> output, std::size_t index, double step, std::size_t loopStart) {
    const auto first = static_cast<std::size_t>(_position);
    const std::span<const std::int16_t> held = _sound->heldFrom(first - loopStart);
    // Below it a frame and the next lie in memory, in the same loop, and before the end. The frames are whole
    // numbers, so "the next frame lies below `end`" reads as "the position lies below `end - 1`".
    const std::size_t heldFrames = held.size() / TRACKS;
    const double end = std::min(_end, static_cast<double>(first + heldFrames)) - 1;
    // The same sums as `addOne`, on a whole frame too, where the next frame weighs nothing, and to the very bit: the
    // difference of two levels is exact in a float, and scaling by a power of two commutes with each rounding, so the
    // samples are weighed as they are and the volume takes the scale.
    const double volume = _transform.volume * SAMPLE_SCALE;
    const Sides fromLeft{_transform.leftToLeft, _transform.leftToRight};
    const Sides fromRight{_transform.rightToLeft, _transform.rightToRight};
    double position = _position;
    for (; index + 1 < output.size() && position < end; index += 2, position += step) {
        const std::size_t whole = wholeFrame(position);
        const std::int16_t* from = &held[(whole - first) * TRACKS];
        const double fraction = position - asReal(whole);
        Sides sides{};
        if constexpr (TRACKS == 2) {
            const Sides start{static_cast<double>(from[0]), static_cast<double>(from[1])};
            const Sides rise{static_cast<double>(from[2] - from[0]), static_cast<double>(from[3] - from[1])};
            sides = (start + rise * fraction) * volume;
        } else {
            const double level = (from[0] + static_cast<double>(from[1] - from[0]) * fraction) * volume;
            sides = Sides{level, level};
        }
        OutputSides heard;
        std::memcpy(&heard, &output[index], sizeof heard);
        heard += __builtin_convertvector(sides[0] * fromLeft + sides[1] * fromRight, OutputSides);
        std::memcpy(&output[index], &heard, sizeof heard);
    }
    _position = position;
    return index;
}

void SoundChannel::skip(double milliseconds) {
    if (isPlaying()) _position += milliseconds * framesPerMillisecond(*_sound);
}

double SoundChannel::timeLeft() const {
    return std::max(_end - _position, 0.0) / framesPerMillisecond(*_sound);
}

}  // namespace platform
