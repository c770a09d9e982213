/// Draws a native display object, as it now looks, into a picture.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "ostrel/effects/BitmapMovieClipOptions.h"
#include "ostrel/effects/RasterizedInfos.h"
#include "platform/canvas/Sprite.h"

namespace ostrel {

class RasterizeMgr : public EventDispatcher {
public:
    using BitmapDataClass =
        std::function<std::shared_ptr<Bitmap>(int width, int height, bool transparent, std::uint32_t fill)>;

    static constexpr std::uint32_t DEFAULT_DEBUG_ARGB = 0x55FF0000;
    static constexpr int stabilizerOffset = 2;

    /// Switches the debug colour on; the setting "showRasterizations" does so too.
    static void setDebugARGB(std::uint32_t color);
    /// The debug colour when it is on, else 0.
    static std::uint32_t transparentColor();

    /// `mcDraw`, or else the target's child of that name, marks the area to draw. Pictures are VlemBitmapData unless
    /// another class is given.
    explicit RasterizeMgr(std::shared_ptr<native::Sprite> target, std::optional<Rect> drawZone = {},
                          std::shared_ptr<native::Node> mcDraw = {}, bool useStabilizer = false,
                          BitmapDataClass bitmapDataClass = {});

    // Held for the caller; the drawing does not read them.
    const std::optional<Rect>& drawZone() const { return _drawZone; }
    bool useStabilizer() const { return _useStabilizer; }

    /// At the target's own scale, unmirrored, and without its own filters. Hides `mcDraw` for good.
    RasterizedFrame convertFrameInBmp(const BitmapMovieClipOptions& options) const;

    /// A new picture of that part of the frame's.
    std::shared_ptr<Bitmap> reduceBitmap(const RasterizedInfos& frame, const PixelRect& area) const;

    /// Widens `box` to what the filters of the object and of its descendants cover.
    static Rect& getBoundingBox(const native::Node& object, Rect& box);

    void destroy();

protected:
    struct TransformedBox {
        double width = 0;
        double height = 0;
        /// The target's, with the box's offset as its translation.
        Matrix matrix;
    };

    /// Keeps green and alpha only.
    static ColorMatrixFilter getDebugFilter();

    /// The box round `box` under the target's scale and rotation.
    TransformedBox convertTransform(const Rect& box) const;

private:
    native::Sprite& target() const;

    std::shared_ptr<native::Sprite> _target;
    std::optional<Rect> _drawZone;
    std::shared_ptr<native::Node> _mcDraw;
    bool _useStabilizer;
    BitmapDataClass _bitmapDataClass;
};

}  // namespace ostrel
