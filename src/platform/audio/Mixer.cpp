/*
 * Sums the playing channels into the output and retires those that have ended. Time reaches the
 * channels by one of two ways: `mix` moves them on while an output is attached, and otherwise
 * `followClock` skips them by the time elapsed, woken by a timer set for the earliest end.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/core/Convert.h"

namespace platform {
namespace {

constexpr std::size_t LANES = 4;
using Floats = float __attribute__((vector_size(LANES * sizeof(float))));
using Masks = std::int32_t __attribute__((vector_size(LANES * sizeof(float))));

float clipped(float sample) {
    // The test comes first because clamping compares, and not-a-number would slip through the
    // comparisons.
    return std::isnan(sample) ? 0 : std::clamp(sample, -1.0F, 1.0F);
}

/// Each sample clipped to -1..1, and not-a-number silenced, four at a time: a frame holds some 2,800 samples.
void clip(std::span<float> samples) {
    std::size_t index = 0;
    for (; index + LANES <= samples.size(); index += LANES) {
        Floats lanes;
        // Copied, as the span need not be aligned for a vector. Of 10 samples, 8 go through here
        // and the last 2 through `clipped`.
        std::memcpy(&lanes, &samples[index], sizeof lanes);
        lanes = lanes > 1 ? Floats{} + 1 : lanes;
        lanes = lanes < -1 ? Floats{} - 1 : lanes;
        // Clipped, every number lies at -1 or above; not-a-number fails every comparison, and is masked out, to 0.
        lanes = std::bit_cast<Floats>(std::bit_cast<Masks>(lanes) & (lanes >= -1));
        std::memcpy(&samples[index], &lanes, sizeof lanes);
    }
    for (; index < samples.size(); ++index) samples[index] = clipped(samples[index]);
}

}  // namespace

std::shared_ptr<SoundChannel> Mixer::play(std::shared_ptr<const Sound> sound, double startTime, int loops,
                                          const SoundTransform& transform) {
    // Catches up before the new channel joins, which would otherwise be skipped by time that
    // passed before it began.
    followClock();
    if (!sound || channelCount() >= MAX_CHANNELS) return nullptr;
    auto channel = create<SoundChannel>(std::move(sound), startTime, loops, transform);
    _channels.push_back(channel);
    awaitNextEnd();
    return channel;
}

void Mixer::setOutputAttached(bool attached) {
    // The time up to now is settled under the old state, before the flag changes.
    followClock();
    _outputAttached = attached;
    awaitNextEnd();
}

void Mixer::mix(std::span<float> output) {
    std::ranges::fill(output, 0.0F);
    for (const auto& channel : _channels) channel->addTo(output, SAMPLE_RATE);
    clip(output);
    retireChannels();
}

std::size_t Mixer::channelCount() const {
    return std::ranges::count_if(_channels, &SoundChannel::isPlaying);
}

void Mixer::followClock() {
    const Milliseconds now = monotonicTime();
    // Moved on even with an output attached, so that time already heard is not skipped again after
    // detaching.
    const Milliseconds elapsed = now - std::exchange(_followedUpTo, now);
    if (_outputAttached) return;
    for (const auto& channel : _channels) channel->skip(static_cast<double>(elapsed));
    retireChannels();
}

void Mixer::retireChannels() {
    std::erase_if(_channels, [this](const std::shared_ptr<SoundChannel>& channel) {
        if (channel->isPlaying()) return false;
        const auto announce = [channel] {
            if (!channel->_stopped) channel->dispatchEvent(Event(SoundChannel::SOUND_COMPLETE));
        };
        // Posted rather than dispatched here, since a listener may call `play` and change
        // `_channels` during the erasing. The lambda keeps the channel alive, and a channel
        // stopped in the meantime announces nothing.
        EventLoop::getInstance().post({this, announce});
        return true;
    });
}

void Mixer::awaitNextEnd() {
    if (_outputAttached || _channels.empty()) return _nextEnd.stop();
    const double wait = std::ranges::min(_channels, {}, &SoundChannel::timeLeft)->timeLeft();
    const auto onEnd = [this] {
        followClock();
        awaitNextEnd();
    };
    // Rounded up, so that the timer does not fire just short of the end: 12.3 ms waits 13, and 0
    // waits 1.
    _nextEnd.startOnce(std::max<Milliseconds>(toInt64(std::ceil(wait)), 1), {this, onEnd});
}

}  // namespace platform
