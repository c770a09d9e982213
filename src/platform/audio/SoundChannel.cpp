#include "platform/audio/SoundChannel.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/Mixer.h"

namespace platform {

namespace {

double framesPerMillisecond(const Sound& sound) {
    return sound.sampleRate() / 1000.0;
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
    const SoundTransform& shares = _transform;
    if (_stopped || frames == 0) return;
    // The first frame of the loop being played: a division once a loop, not once a frame.
    std::size_t loopStart = 0;
    const auto add = [&](std::size_t index, double left, double right) {
        output[index] += static_cast<float>(left * shares.leftToLeft + right * shares.rightToLeft);
        output[index + 1] += static_cast<float>(left * shares.leftToRight + right * shares.rightToRight);
    };
    for (std::size_t index = 0; index + 1 < output.size() && _position < _end; index += 2, _position += step) {
        const auto whole = static_cast<std::size_t>(_position);
        if (whole - loopStart >= frames) loopStart = whole - whole % frames;
        const std::size_t at = whole - loopStart;
        const Sound::Frame from = _sound->frame(at);
        const double fraction = _position - static_cast<double>(whole);
        if (fraction == 0) {
            // On a whole frame, as a sound at the output's rate stays from its start: the next frame weighs nothing,
            // and the sums are those below.
            add(index, from.left * shares.volume, from.right * shares.volume);
            continue;
        }
        const bool isLast = static_cast<double>(whole + 1) >= _end;
        const Sound::Frame to = isLast ? from : _sound->frame(at + 1 < frames ? at + 1 : 0);
        const double left = (from.left + (to.left - from.left) * fraction) * shares.volume;
        const double right = (from.right + (to.right - from.right) * fraction) * shares.volume;
        add(index, left, right);
    }
}

void SoundChannel::skip(double milliseconds) {
    if (isPlaying()) _position += milliseconds * framesPerMillisecond(*_sound);
}

double SoundChannel::timeLeft() const {
    return std::max(_end - _position, 0.0) / framesPerMillisecond(*_sound);
}

}  // namespace platform
