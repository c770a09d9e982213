/*
 * Plays one asset on several mixer channels at once and keeps their common level. Each successful
 * play wraps the mixer's channel in a record whose STOP and COMPLETE events lead back here, so the
 * list of records shrinks through those events and not in the stop methods themselves. The level
 * is stored unscaled and the group's scale is applied on its way to the mixer, which lets a change
 * of group volume be answered by setting the stored level again.
 */
#include "ostrel/sound/VlemSound.h"

#include <algorithm>

#include "ostrel/sound/SoundEvents.h"
#include "ostrel/sound/SoundGroup.h"
#include "ostrel/sound/SoundManager.h"
#include "platform/audio/Mixer.h"

namespace ostrel {

// The id is read from `_sound` because `sound` has been moved from by then; `_sound` must
// therefore stay declared before `_soundId`.
VlemSound::VlemSound(std::shared_ptr<const Sound> sound, const Xml& description, std::shared_ptr<SoundGroup> group)
    : _sound(std::move(sound)),
      _group(std::move(group)),
      _soundId(description || !_sound ? description.name() : _sound->name()) {
    if (_group) {
        _group->addEventListener(SoundGroupEvent::STOP, this, &VlemSound::onStopGroup);
        _group->addEventListener(SoundGroupEvent::UPDATE_VOLUME, this, &VlemSound::updateVolume);
    }
    if (description) setInitVolume(description.number("volume", 0));
}

void VlemSound::destroy() {
    stop();
    if (_group) _group->removeEventListeners(this);
    _group = nullptr;
    _sound = nullptr;
    FadingModule::destroy();
}

void VlemSound::setInitVolume(double percent) {
    _initVolume = percent / PERCENT;
    setDVolume(_initVolume);
}

void VlemSound::setDVolume(double volume) {
    storeVolume(volume);
    _transform.volume = getRealVol(volume);
    for (const auto& channel : _channels) channel->setVolume(_transform.volume);
}

double VlemSound::getRealVol(double volume) const {
    return _group ? _group->scale(volume) : volume;
}

std::shared_ptr<SoundChannel> VlemSound::play(double startTime, int loops, std::optional<double> volume) {
    const auto record = playMgr(startTime, loops, volume);
    if (!record) return nullptr;
    // Only stores the level: channels that already play keep theirs until the next setDVolume.
    if (volume) storeVolume(*volume);
    SoundManager::getInstance().registerSound(*this);
    return record->channel();
}

std::shared_ptr<SoundChannelMgr> VlemSound::playMgr(double startTime, int loops, std::optional<double> volume) {
    const SoundTransform transform = volume ? SoundTransform{.volume = getRealVol(*volume)} : _transform;
    auto channel = Mixer::getInstance().play(_sound, startTime, loops, transform);
    if (!channel) {
        SoundManager::getInstance().displayWarning(
            _soundId, "impossible de déclencher la lecture : nombre maximum de channels utilisés atteint");
        return nullptr;
    }
    // The number is taken only once the mixer has granted a channel, so a refused play uses none
    // up.
    auto record = create<SoundChannelMgr>(++_idChannel, std::move(channel));
    record->addEventListener(SoundChannelMgrEvent::STOP, this, &VlemSound::deleteChannel);
    record->addEventListener(SoundChannelMgrEvent::COMPLETE, this, &VlemSound::onCompleteChannel);
    _channels.push_back(record);
    return record;
}

void VlemSound::playOnNbChannels(int count, bool forced, double startTime) {
    if (getNbChannels() >= count) {
        if (!forced) return;
        // With a count of 3 and three channels playing, the oldest is stopped before the new one
        // starts. The guard matters for a count of 0 with nothing playing, since the minimum of an
        // empty range is undefined.
        if (isPlaying()) std::ranges::min(_channels, sortChanOnCreate)->stop();
    }
    play(startTime);
}

void VlemSound::startOnce() {
    if (!isPlaying()) play();
}

void VlemSound::stop() {
    // Loops over a copy, because a channel's STOP event runs deleteChannel, which erases from
    // `_channels` and would invalidate the iteration.
    for (const auto& channel : std::vector(_channels)) channel->stop();
    _idChannel = 0;
    stopEffects();
    setVolume(getInitVolume());
    leaveSchedulerAndRegistry();
}

void VlemSound::stop(SoundChannelMgr& channel) {
    channel.stop();
    leaveSchedulerAndRegistry();
}

void VlemSound::leaveSchedulerAndRegistry() {
    unregisterFraming();
    SoundManager::getInstance().unregisterSound(*this);
}

void VlemSound::fadeIn(double speed, std::optional<double> percent, std::optional<double> startPercent,
                       double startTime, int loops) {
    // The level is set before play so that a new channel starts at it, 0 unless startPercent is
    // given. A sound that already plays, with no startPercent, fades from its current level.
    if (startPercent || !isPlaying()) setVolume(startPercent.value_or(0));
    if (!isPlaying()) play(startTime, loops);
    startFade(speed, percent ? *percent / PERCENT : _initVolume);
}

void VlemSound::fadeOut(double speed, double percent, std::optional<double> startPercent) {
    if (!isPlaying()) {
        SoundManager::getInstance().displayError(
            _soundId, "fadeOut can't apply to a non playing sound.Please start sound before.");
        return;
    }
    if (startPercent) setVolume(*startPercent);
    // The speed is given as a positive number and negated here to lower the level; a percent of 20
    // becomes the target 0.2.
    startFade(-speed, percent / PERCENT);
}

void VlemSound::deleteChannel(Event& event) {
    event.target()->removeEventListeners(this);
    std::erase_if(_channels, [&](const auto& channel) { return channel.get() == event.target(); });
    unregisterFraming();
}

void VlemSound::onCompleteChannel(Event& event) {
    VlemSoundEvent completion(VlemSoundEvent::COMPLETE);
    // Shared ownership is taken first, since deleteChannel drops the list's reference while
    // listeners still receive the record. They are told after the removal, so isPlaying() no
    // longer counts this channel.
    completion.channel = shared(static_cast<SoundChannelMgr*>(event.target()));
    deleteChannel(event);
    dispatchEvent(completion);
}

bool VlemSound::sortChanOnCreate(const std::shared_ptr<SoundChannelMgr>& a, const std::shared_ptr<SoundChannelMgr>& b) {
    return a->t_create() < b->t_create();
}

}  // namespace ostrel
