/// An outline made of straight lines and cubic curves.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/core/Shapes.h"

namespace platform {

class VectorPath {
public:
    enum class Verb { Move, Line, Curve, Close };

    struct Step {
        Verb verb = Verb::Move;
        Point to;
        std::array<Point, 2> controls{};
    };

    static VectorPath rectangle(const Rect& rect, double cornerRadius = 0);
    static VectorPath ellipse(const Rect& rect);
    /// From absolute commands as SVG writes them: "M0 0 L10 0 Q15 5 10 10 C5 15 0 15 0 10 Z".
    static VectorPath parse(std::string_view commands);

    VectorPath& moveTo(Point to);
    VectorPath& lineTo(Point to);
    VectorPath& curveTo(Point control, Point to);
    VectorPath& curveTo(Point firstControl, Point secondControl, Point to);
    VectorPath& close();

    const std::vector<Step>& steps() const { return _steps; }
    Rect bounds() const;

private:
    static VectorPath rounded(const Rect& rect, double radiusX, double radiusY);
    Point pen() const { return _steps.empty() ? Point{} : _steps.back().to; }

    std::vector<Step> _steps;
    Point _start;
};

}  // namespace platform
