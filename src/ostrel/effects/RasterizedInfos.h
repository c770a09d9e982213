/// One drawn frame: its picture, where the object's origin lies in it, and whether it shares another frame's.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ostrel/Namespace.h"
#include "platform/canvas/BitmapNode.h"

namespace ostrel {

class BitmapStoredData;
class RasterizedInfos;
class RasterizeMgr;

using RasterizedFrame = std::shared_ptr<RasterizedInfos>;

/// Sizes and gains are in bits. A picture is freed when the last frame or bitmap node that uses it lets go.
class RasterizedInfos {
public:
    static constexpr int BITS_PER_PIXEL = 32;

    struct DebugCounters {
        std::int64_t debugGainBoundsSize = 0;
        std::int64_t debugGainCutSize = 0;
    };

    static DebugCounters& counters();

    /// The frame's own picture, or the one that it shares. Null after `destroy`.
    const std::shared_ptr<Bitmap>& bmp() const { return pictureOwner()._bmp; }
    /// The frame whose picture this one shares, or null.
    const RasterizedFrame& clone() const { return _clone; }
    /// The end of the chain of `clone` links.
    const RasterizedInfos& pictureOwner() const { return _clone ? _clone->pictureOwner() : *this; }

    /// Each takes the place of the frame's present picture.
    void ownPicture(std::shared_ptr<Bitmap> picture);
    void sharePicture(RasterizedFrame other);

    std::shared_ptr<const BitmapStoredData> storedData() const { return _storedData.lock(); }
    void setStoredData(std::weak_ptr<const BitmapStoredData> record) { _storedData = std::move(record); }

    /// Names the frame that owns the picture: "Tree_fr2". Empty when no cache record holds that frame.
    std::string id() const;

    bool slowBmpComparaison(const RasterizedInfos& other) const;
    /// Shares the other's picture when it equals this one's, and this frame shares none yet. The frame keeps its
    /// origin: an object that merely moves gives equal pictures.
    bool tryShareFrame(const RasterizedFrame& other);

    /// Sets `offsetRect` and `gain` to what trimming would give.
    void checkBounds();
    /// Trims the picture to its visible pixels; an empty one shrinks to a single pixel.
    void optimizeBounds(const RasterizeMgr& rasteriser);
    void removeAlphaFromBorder();
    /// After `checkBounds`: whether the frame gains enough from a trim rectangle of its own. When it does not, it takes
    /// that of the previous frame, if there is one.
    bool doesNeedDescription(const RasterizedInfos* previous);

    void destroy() { _bmp.reset(); }

    /// The drawn object's origin inside the picture, in pixels.
    double x = 0;
    double y = 0;
    int width = 0;
    int height = 0;
    std::int64_t size = 0;
    native::PixelSnapping snap = native::PixelSnapping::Never;
    bool smooth = false;
    bool transparent = true;
    /// The trim rectangle, within the picture as it was drawn.
    PixelRect offsetRect;
    std::int64_t gain = 0;

private:
    Bitmap& picture() const;

    std::shared_ptr<Bitmap> _bmp;
    RasterizedFrame _clone;
    std::weak_ptr<const BitmapStoredData> _storedData;
};

}  // namespace ostrel
