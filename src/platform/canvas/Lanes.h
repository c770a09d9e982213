/// Short vectors of numbers that the processor works on together, one lane per pixel or per column.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#include "platform/canvas/Pixel.h"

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

/// Whether every lane of a comparison's result is true.
inline bool all(Ints mask) {
    struct Halves64 {
        std::uint64_t low;
        std::uint64_t high;
    };
    const auto [low, high] = std::bit_cast<Halves64>(mask);
    return (low & high) == ~std::uint64_t{0};
}

/// `pixel::scale` in each lane. No channel times a factor outgrows 16 bits, so each is a lane of its own.
inline Words scale(Words color, Words factor) {
    constexpr std::uint32_t PAIR = 0x00FF00FF;
    constexpr std::uint16_t HALF = 0x80;
    constexpr int CHANNEL_BITS = 8;
    constexpr int HALF_BITS = 16;
    const auto by = std::bit_cast<Halves>(factor | factor << HALF_BITS);
    const auto scalePair = [by](Words pair) {
        const Halves product = std::bit_cast<Halves>(pair) * by + HALF;
        return std::bit_cast<Words>((product + (product >> CHANNEL_BITS)) >> CHANNEL_BITS);
    };
    return scalePair(color & PAIR) | scalePair((color >> CHANNEL_BITS) & PAIR) << CHANNEL_BITS;
}

/// `pixel::over` in each lane, which the sum gives alike over nothing and under an opaque top.
inline Words over(Words top, Words bottom) {
    return top + scale(bottom, pixel::FULL - (top >> pixel::ALPHA_SHIFT));
}

}  // namespace platform::lanes
