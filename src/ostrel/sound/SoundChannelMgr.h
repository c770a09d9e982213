/// The record of one playing channel of a sound.
#pragma once

#include <memory>
#include <optional>

#include "ostrel/Namespace.h"
#include "platform/audio/SoundChannel.h"
#include "platform/core/Clock.h"

namespace ostrel {

/// Sends SoundChannelMgrEvents: STOP when it is stopped, COMPLETE when the channel ends by itself.
class SoundChannelMgr : public EventDispatcher {
public:
    /// The channel may be null.
    SoundChannelMgr(int id, std::shared_ptr<SoundChannel> channel);

    int id() const { return _id; }
    Milliseconds t_create() const { return _createdAt; }
    const std::shared_ptr<SoundChannel>& channel() const { return _channel; }

    void stop();

    std::optional<SoundTransform> getSoundTransform() const;
    double getVolume() const { return _channel ? _channel->soundTransform().volume : 0; }
    double getPosition() const { return _channel ? _channel->position() : 0; }

    /// Keeps the routing.
    void setVolume(double volume);

    /// Sounds and groups fade, single channels do not: these are for subclasses to fill.
    virtual void fadeIn(double /*speed*/, double /*volume*/, double /*startVolume*/, double /*position*/,
                        int /*loops*/) {}
    virtual void fadeOut(double /*speed*/, double /*volume*/, double /*startVolume*/) {}

protected:
    virtual void fadingIn() {}
    virtual void fadingOut() {}

private:
    int _id;
    std::shared_ptr<SoundChannel> _channel;
    Milliseconds _createdAt;
};

}  // namespace ostrel
