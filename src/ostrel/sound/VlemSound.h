/// One sound id: an audio asset with a level of its own, in a volume group, playing on any number of channels.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ostrel/sound/FadingModule.h"
#include "ostrel/sound/SoundChannelMgr.h"
#include "platform/core/Xml.h"

namespace ostrel {

class SoundGroup;

/// Made with `create`. Sends VlemSoundEvents. Times are milliseconds.
class VlemSound : public FadingModule {
public:
    static constexpr int ENDLESS = 999'999;

    /// The description gives the id and the level; without one the id is the asset's name.
    explicit VlemSound(std::shared_ptr<const Sound> sound, const Xml& description = {},
                       std::shared_ptr<SoundGroup> group = nullptr);

    void destroy() override;

    const std::string& soundId() const { return _soundId; }
    const std::shared_ptr<const Sound>& getSound() const { return _sound; }
    const std::shared_ptr<SoundGroup>& getGroup() const { return _group; }
    double getDuration() const { return _sound ? _sound->length() : 0; }

    /// The level that a full stop, `unmute` and a fade-in go back to. Setting it also sets the current level.
    void setInitVolume(double percent = PERCENT);
    int getInitVolume() const { return wholePercent(_initVolume); }
    double getDInitVolume() const { return _initVolume; }

    void setDVolume(double volume) override;
    void mute() { setVolume(0); }
    void unmute() { setVolume(getInitVolume()); }

    /// What the mixer gets for a level of this sound's own.
    double getRealVol(double volume) const;

    /// Null when the mixer has no channel left. A given `volume`, a fraction, becomes the sound's own level.
    virtual std::shared_ptr<SoundChannel> play(double startTime = 0, int loops = 0, std::optional<double> volume = {});

    /// Neither keeps the level nor enters the registry's list of started sounds.
    std::shared_ptr<SoundChannelMgr> playMgr(double startTime = 0, int loops = 0, std::optional<double> volume = {});

    /// Plays while fewer than `count` channels do; beyond that only when `forced`, in place of the oldest.
    void playOnNbChannels(int count, bool forced = false, double startTime = 0);
    void startOnce();

    /// Stops every channel and restores the initial level.
    void stop();
    void stop(SoundChannelMgr& channel);

    bool isPlaying() const { return !_channels.empty(); }
    int getNbChannels() const { return static_cast<int>(_channels.size()); }

    /// Starts the sound when it is not playing.
    void fadeIn(double speed = DEFAULT_SPEED, std::optional<double> percent = {},
                std::optional<double> startPercent = {}, double startTime = 0, int loops = ENDLESS);

    /// Stops the sound when the fade ends in silence.
    void fadeOut(double speed = DEFAULT_SPEED, double percent = 0, std::optional<double> startPercent = {});
    void stopEffects() { setModeSkip(); }

protected:
    virtual void updateVolume() { setDVolume(getDVolume()); }
    virtual void onStopGroup() { stop(); }
    virtual void deleteChannel(Event& event);
    virtual void onCompleteChannel(Event& event);
    static bool sortChanOnCreate(const std::shared_ptr<SoundChannelMgr>& a, const std::shared_ptr<SoundChannelMgr>& b);

    void onFadedToSilence() override { stop(); }

    /// The level and routing of the plays that give no level.
    SoundTransform& playTransform() { return _transform; }
    const SoundTransform& playTransform() const { return _transform; }

private:
    void leaveSchedulerAndRegistry();

    std::shared_ptr<const Sound> _sound;
    std::shared_ptr<SoundGroup> _group;
    std::string _soundId;
    std::vector<std::shared_ptr<SoundChannelMgr>> _channels;
    int _idChannel = 0;
    SoundTransform _transform;
    double _initVolume = 1;
};

}  // namespace ostrel
