/// A native node that shows a bitmap, one unit to a pixel.
#pragma once

#include <memory>

#include "platform/canvas/Node.h"

namespace platform::native {

/// When a bitmap is moved to the nearest whole pixel; `Auto` is when it shows upright at its own size.
enum class PixelSnapping { Never, Auto, Always };

class BitmapNode : public Node {
public:
    explicit BitmapNode(std::shared_ptr<Bitmap> bitmap = nullptr, PixelSnapping snapping = PixelSnapping::Auto,
                        bool smoothing = false)
        : _bitmap(std::move(bitmap)), _snapping(snapping), _smoothing(smoothing) {}

    const std::shared_ptr<Bitmap>& bitmap() const { return _bitmap; }
    void setBitmap(const std::shared_ptr<Bitmap>& bitmap) { change(_bitmap, bitmap); }
    PixelSnapping pixelSnapping() const { return _snapping; }
    void setPixelSnapping(PixelSnapping snapping) { change(_snapping, snapping); }
    bool smoothing() const { return _smoothing; }
    void setSmoothing(bool smoothing) { change(_smoothing, smoothing); }

protected:
    Rect contentBounds() const override;
    void paint(Bitmap& target, const Matrix& transform, DrawQuality quality) const override;

private:
    std::shared_ptr<Bitmap> _bitmap;
    PixelSnapping _snapping;
    bool _smoothing;
};

}  // namespace platform::native
