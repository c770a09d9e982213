/// Runs the statements of a model (see docs/content.md).
#pragma once

#include "packager/render/ModelLibrary.h"
#include "packager/render/Scene.h"

namespace packager {

/// `phase` is what animated models read as `t`: it runs from 0 to 1 over one loop.
Scene buildScene(const Outline& statements, const ModelLibrary& library, double phase = 0);

}  // namespace packager
