/// The one source of chance: the same seed gives the same game on every machine.
#pragma once

#include <cstdint>

#include "platform/core/Singleton.h"

namespace platform {

class Random : public Singleton<Random> {
public:
    /// Seeded by the machine.
    Random();
    explicit Random(std::uint64_t seed) : _state(seed) {}

    void seed(std::uint64_t seed) { _state = seed; }

    /// From 0 up to, but never, 1.
    double next();

    /// From 0 to `count` - 1.
    int below(int count) { return static_cast<int>(next() * count); }

private:
    std::uint64_t _state;
};

}  // namespace platform
