/// Draws scenes as the map's camera sees them.
#pragma once

#include "packager/base/Picture.h"
#include "packager/render/Scene.h"

namespace packager {

/// A picture for the map, trimmed, with its pivot on the model's origin and its shadow on the ground.
/// `zoom` draws it that many times larger.
Picture renderSprite(const Scene& scene, float zoom = 1);

/// The same, but the ground is cut to one tile, with just enough overlap to hide the joints.
Picture renderTile(const Scene& scene);

/// Exactly that many pixels, with the model fitted in and the pivot in the middle.
Picture renderPortrait(const Scene& scene, int width, int height);

/// Exactly that many pixels, spanning the width of one tile, with the model's origin in the middle.
Picture renderPhoto(const Scene& scene, int width, int height);

}  // namespace packager
