/// Short vectors of numbers that the processor works on together, one lane per pixel or per column.
#pragma once

#include <cstdint>
#include <cstring>

namespace platform::lanes {

constexpr int COUNT = 4;

using Floats = float __attribute__((vector_size(COUNT * sizeof(float))));
using Doubles = double __attribute__((vector_size(COUNT * sizeof(double))));
using Words = std::uint32_t __attribute__((vector_size(COUNT * sizeof(std::uint32_t))));
/// Twice as many lanes of half the width.
using Halves = std::uint16_t __attribute__((vector_size(COUNT * sizeof(std::uint32_t))));
using Ints = std::int32_t __attribute__((vector_size(COUNT * sizeof(std::int32_t))));

/// From memory of any alignment.
template <class Vector, class Number>
Vector load(const Number* from) {
    Vector lanes;
    std::memcpy(&lanes, from, sizeof lanes);
    return lanes;
}

template <class Vector, class Number>
void store(Number* to, Vector lanes) {
    std::memcpy(to, &lanes, sizeof lanes);
}

}  // namespace platform::lanes
