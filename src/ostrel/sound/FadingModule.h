/// What sounds and groups share: a level, and timed effects that move one step at each pass of the frame scheduler.
#pragma once

#include <optional>
#include <string_view>

#include "ostrel/display/FramingModule.h"

namespace ostrel {

/// Levels are fractions in the functions with a "D", percentages elsewhere; speeds are percentage points a pass.
/// It is on the scheduler only while an effect runs, and runs one effect at a time.
class FadingModule : public FramingModule {
public:
    static constexpr double PERCENT = 100;
    static constexpr double DEFAULT_SPEED = 2;

    double getDVolume() const { return _volume; }
    int getVolume() const { return wholePercent(_volume); }

    virtual void setDVolume(double volume) = 0;
    void setVolume(double percent) { setDVolume(percent / PERCENT); }

protected:
    void onCreated() override;

    static int wholePercent(double fraction);

    /// The next value of an effect that moves by `step`, up or down, and never passes `target`.
    static double stepTowards(double value, double step, double target);

    void storeVolume(double volume) { _volume = volume; }

    /// A negative speed fades out.
    void startFade(double speed, double target);
    void startEffect(Callback<> step);
    void endEffect(std::string_view eventType);

    /// Runs after a fade-out has reached silence and announced its end.
    virtual void onFadedToSilence() {}

private:
    double _volume = 1;
};

}  // namespace ostrel
