/// The picture that the rasteriser draws, and the node that shows it.
#pragma once

#include <algorithm>

#include "ostrel/Namespace.h"
#include "platform/canvas/BitmapNode.h"

namespace ostrel {

/// Never smaller than one pixel.
class VlemBitmapData : public Bitmap {
public:
    static constexpr std::uint32_t OPAQUE_WHITE = 0xFFFFFFFF;

    VlemBitmapData(int width, int height, bool transparent = true, std::uint32_t fill = OPAQUE_WHITE)
        : Bitmap(std::max(1, width), std::max(1, height), transparent, fill) {}
};

class VlemBitmap : public native::BitmapNode {
public:
    using BitmapNode::BitmapNode;
};

}  // namespace ostrel
