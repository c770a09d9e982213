/// The two times that a program can ask for, real or set by hand.
#pragma once

#include <cstdint>

namespace platform {

using Milliseconds = std::int64_t;

class Clock {
public:
    virtual ~Clock() = default;

    /// Monotonic time since the clock was made.
    virtual Milliseconds now() const = 0;

    /// Time since the Unix epoch.
    virtual Milliseconds epoch() const = 0;
};

class SystemClock final : public Clock {
public:
    SystemClock();
    Milliseconds now() const override;
    Milliseconds epoch() const override;

private:
    Milliseconds _start;
};

class ManualClock final : public Clock {
public:
    /// 10 June 2026, 09:00 UTC: far from a change of day or month.
    static constexpr Milliseconds DEFAULT_START = 1'781'082'000'000;

    explicit ManualClock(Milliseconds startEpoch = DEFAULT_START) : _startEpoch(startEpoch) {}

    Milliseconds now() const override { return _now; }
    Milliseconds epoch() const override { return _startEpoch + _now; }
    void advance(Milliseconds duration) { _now += duration; }

private:
    Milliseconds _startEpoch;
    Milliseconds _now = 0;
};

/// A calendar date and time in the device's time zone. Months and days count from 1.
struct LocalTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    static LocalTime fromEpoch(Milliseconds epoch);

    /// Fields outside their range carry over: month 13 is next January.
    Milliseconds toEpoch() const;

    bool operator==(const LocalTime&) const = default;
};

}  // namespace platform
