/*
 * Drives timed effects one at a time: starting one stores its step and joins the frame scheduler,
 * and ending one leaves the scheduler before its event goes out.
 */
#include "ostrel/sound/FadingModule.h"

#include <algorithm>
#include <cmath>

#include "ostrel/sound/SoundEvents.h"
#include "platform/core/Convert.h"

namespace ostrel {

void FadingModule::onCreated() {
    FramingModule::onCreated();
    unregisterFraming();
}

int FadingModule::wholePercent(double fraction) {
    return toInt32(roundHalfUp(fraction * PERCENT));
}

double FadingModule::stepTowards(double value, double step, double target) {
    // The clamp lands exactly on the target, which the equality test in startFade needs: 0.01 with
    // a step of -0.02 towards 0 gives max(-0.01, 0) = 0. A fade-out at speed 0 has the step -0.0,
    // whose sign bit still selects max, so the level stays put.
    return std::signbit(step) ? std::max(value + step, target) : std::min(value + step, target);
}

void FadingModule::startFade(double speed, double target) {
    const auto fadeStep = [this, step = speed / PERCENT, target] {
        const double volume = stepTowards(_volume, step, target);
        setDVolume(volume);
        if (volume != target) return;
        endEffect(VlemSoundEvent::FADING_COMPLETE);
        if (step < 0 && target == 0) onFadedToSilence();
    };
    startEffect({this, fadeStep});
}

void FadingModule::startEffect(Callback<> step) {
    doActionCall = std::move(step);
    registerFraming();
}

void FadingModule::endEffect(std::string_view eventType) {
    setModeSkip();
    unregisterFraming();
    dispatchEvent(VlemSoundEvent(eventType));
}

}  // namespace ostrel
