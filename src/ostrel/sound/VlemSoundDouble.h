/// A sound whose left and right tracks are two pieces, mixed on both outputs by a share that can move over time.
#pragma once

#include "ostrel/sound/VlemSound.h"

namespace ostrel {

/// Shares are fractions. A change of routing reaches the latest channel only.
class VlemSoundDouble : public VlemSound {
public:
    static constexpr double AT_ONCE = 100;

    using VlemSound::VlemSound;

    std::shared_ptr<SoundChannel> play(double startTime = 0, int loops = 0, std::optional<double> volume = {}) override;

    /// 1 plays only the left track, 0 only the right one.
    void setLeftSidePercent(double share);
    void setSideValue(bool leftTrack, double share = 1);
    double getLeftPct() const { return playTransform().leftToLeft; }

    /// A share that is not given is the current one.
    void switchSound(std::optional<double> toLeftShare = {}, double speed = AT_ONCE,
                     std::optional<double> startLeftShare = {});

protected:
    virtual void switchingSound();

private:
    std::weak_ptr<SoundChannel> _latestChannel;
    double _finalShare = 0;
    double _switchStep = 0;
};

}  // namespace ostrel
