/*
 * Mixes the two tracks by writing their shares into the transform that later plays without a
 * volume start from, and pushes it to the latest channel. A gradual switch repeats one step as an
 * effect until the target share is reached.
 */
#include "ostrel/sound/VlemSoundDouble.h"

#include "ostrel/sound/SoundEvents.h"

namespace ostrel {

std::shared_ptr<SoundChannel> VlemSoundDouble::play(double startTime, int loops, std::optional<double> volume) {
    auto channel = VlemSound::play(startTime, loops, volume);
    // Held weakly, so a finished channel is not kept alive; a refused play leaves nothing to
    // update.
    _latestChannel = channel;
    return channel;
}

void VlemSoundDouble::setLeftSidePercent(double share) {
    setSideValue(true, share);
    setSideValue(false, 1 - share);
}

void VlemSoundDouble::setSideValue(bool leftTrack, double share) {
    SoundTransform& transform = playTransform();
    if (leftTrack) {
        transform.leftToLeft = transform.leftToRight = share;
    } else {
        transform.rightToLeft = transform.rightToRight = share;
    }
    if (const auto channel = _latestChannel.lock()) channel->setSoundTransform(transform);
}

void VlemSoundDouble::switchSound(std::optional<double> toLeftShare, double speed,
                                  std::optional<double> startLeftShare) {
    _switchStep = speed / PERCENT;
    // Read before the jump to the start share: at 0.8, with a start of 0.2 and no target, the
    // share moves from 0.2 back to 0.8.
    _finalShare = toLeftShare.value_or(getLeftPct());
    setLeftSidePercent(startLeftShare.value_or(getLeftPct()));
    if (speed >= AT_ONCE) return switchingSound();
    startEffect({this, &VlemSoundDouble::switchingSound});
}

void VlemSoundDouble::switchingSound() {
    const double step = getLeftPct() <= _finalShare ? _switchStep : -_switchStep;
    setLeftSidePercent(stepTowards(getLeftPct(), step, _finalShare));
    if (getLeftPct() == _finalShare) endEffect(VlemSoundEvent::SWITCHING_COMPLETE);
}

}  // namespace ostrel
