/// The half-transparent black rectangles that dim what lies behind them. They take touches.
#pragma once

#include <memory>

#include "platform/display/Quad.h"
#include "vostrane/Namespace.h"

namespace vostrane {

/// At least as wide as the screen, with its top-left corner at the origin.
std::shared_ptr<Quad> createShadeStrip(double height);

/// Covers the whole screen, in the coordinates of the game's root.
std::shared_ptr<Quad> createScreenShade();

}  // namespace vostrane
