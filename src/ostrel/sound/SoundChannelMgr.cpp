/*
 * Wraps one channel that may be null, passing on its natural end and announcing stops as events.
 */
#include "ostrel/sound/SoundChannelMgr.h"

#include "ostrel/sound/SoundEvents.h"
#include "platform/core/EventLoop.h"

namespace ostrel {

SoundChannelMgr::SoundChannelMgr(int id, std::shared_ptr<SoundChannel> channel)
    : _id(id), _channel(std::move(channel)), _createdAt(monotonicTime()) {
    if (!_channel) return;
    _channel->addEventListener(SoundChannel::SOUND_COMPLETE, this,
                               [this] { dispatchEvent(SoundChannelMgrEvent(SoundChannelMgrEvent::COMPLETE)); });
}

void SoundChannelMgr::stop() {
    if (_channel) _channel->stop();
    // Sent even without a channel, so a listener learns of the stop either way.
    dispatchEvent(SoundChannelMgrEvent(SoundChannelMgrEvent::STOP));
}

std::optional<SoundTransform> SoundChannelMgr::getSoundTransform() const {
    if (!_channel) return std::nullopt;
    return _channel->soundTransform();
}

void SoundChannelMgr::setVolume(double volume) {
    // Changes the volume in a copy of the current transform and writes it all back, since a fresh
    // transform would lose the routing.
    if (auto transform = getSoundTransform()) {
        transform->volume = volume;
        _channel->setSoundTransform(*transform);
    }
}

}  // namespace ostrel
