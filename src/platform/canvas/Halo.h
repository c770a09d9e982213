/// Lays the tinted halo of a glow or a shadow onto its object.
#pragma once

#include "platform/canvas/Blur.h"
#include "platform/canvas/Filter.h"

namespace platform {

/// `cover` is the object's alpha, moved and blurred.
void composeHalo(const DropShadowFilter& shadow, const blur::Plane& cover, Bitmap& bitmap);

}  // namespace platform
