/// A rectangle of one solid colour.
#pragma once

#include <cstdint>

#include "platform/display/DisplayObject.h"

namespace platform {

class Quad : public DisplayObject {
public:
    static constexpr std::uint32_t WHITE = 0xFFFFFF;

    Quad(double width, double height, std::uint32_t color = WHITE);

    /// 0xRRGGBB. On an image it is the tint, multiplied into the texture.
    std::uint32_t color() const { return *_color; }
    void setColor(std::uint32_t color) { assign(_color, color & WHITE, Change::Look); }

    Rect extent(const Matrix& transform) const override;
    void render(Painter& painter, const Placement& placement) override;

protected:
    const Rect& box() const { return *_box; }
    void setBox(const Rect& box) { assign(_box, box, Change::Look); }

private:
    Shown<Rect> _box;
    Shown<std::uint32_t> _color;
};

}  // namespace platform
