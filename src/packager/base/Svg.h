/// Rasterises SVG drawings.
#pragma once

#include <string_view>

#include "packager/base/Picture.h"

namespace packager {

/// Fits the document's view box into a picture of that many pixels, whose pivot is its top-left corner.
/// `where` names the source in errors.
Picture renderSvg(std::string_view document, int width, int height, std::string_view where);

}  // namespace packager
