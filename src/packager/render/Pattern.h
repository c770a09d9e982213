/// Surface patterns. All of them repeat with the tiles, so that ground shows no seams.
#pragma once

#include <string_view>

#include "packager/render/Space.h"

namespace packager {

/// The factor by which a surface's colour is multiplied at a point.
using Pattern = float (*)(Vector position, Vector normal);

/// Null for an unknown name.
Pattern findPattern(std::string_view name);

/// A number from 0 to 1 that depends on nothing but the two given.
inline float scramble(int first, int second) {
    auto bits = static_cast<unsigned>(first) * 0x9E3779B1U + static_cast<unsigned>(second) * 0x85EBCA77U + 0x27D4EB2FU;
    bits = (bits ^ bits >> 15) * 0x2C1B3C6DU;
    bits = (bits ^ bits >> 13) * 0x297A2D39U;
    return static_cast<float>(bits >> 8) / (1 << 24);
}

}  // namespace packager
