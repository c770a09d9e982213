/// A whole application package in a few lines: atlases, a skeleton, templates, a font pack, a GUI and a sound.
#pragma once

#include <cstdint>

#include "support/WorldTest.h"

namespace ostrel::tiny {

/// Every picture is a square of one colour, this many pixels wide on a screen of the medium tier.
inline constexpr int SIDE = 40;

inline constexpr std::uint32_t BARN = 0xD4553B;
inline constexpr std::uint32_t CART = 0x5E7188;
inline constexpr std::uint32_t BUTTON_UP = 0x5DB130;
inline constexpr std::uint32_t BUTTON_DOWN = 0x2A6010;
inline constexpr std::uint32_t SWIRL_START = 0xFFC531;
inline constexpr std::uint32_t SWIRL_END = 0x5BB8E8;
inline constexpr std::uint32_t TITLE_INK = 0xB0245E;

/// The level of both tracks of the sound "_ding", which the description plays at 80 % in a group at 50 %.
inline constexpr float DING = 0.5;

void writePackage(const support::WorldTest& world);

}  // namespace ostrel::tiny
