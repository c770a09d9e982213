#include "platform/core/Random.h"

#include <random>

namespace platform {

Random::Random() : _state(std::random_device{}()) {}

double Random::next() {
    // SplitMix64; its top 53 bits fill the mantissa.
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1.0p-53;
}

}  // namespace platform
