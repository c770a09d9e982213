/// Reads the numbers, matrices, colour transforms and filters of the GUI structure.
#pragma once

#include <string_view>

#include "ostrel/Namespace.h"
#include "platform/canvas/ColorTransform.h"
#include "platform/canvas/Filter.h"
#include "platform/core/Shapes.h"
#include "platform/core/Xml.h"

namespace ostrel {

/// The number in the child element of that name; 0 when that is missing or empty. Throws for any other text.
double readChildNumber(const Xml& element, std::string_view name);

/// The identity for the null element. `ratio` multiplies the translation.
Matrix readMatrix(const Xml& element, double ratio);

Rect readRectangle(const Xml& element);
ColorTransform readColorTransform(const Xml& element);

/// One filter for each child, whose `type` ends with "ColorMatrixFilter", "GlowFilter" or "DropShadowFilter".
/// `ratio` multiplies blurs, distances and strengths.
Filters readFilters(const Xml& element, double ratio);

}  // namespace ostrel
