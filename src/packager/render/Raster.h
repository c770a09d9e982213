/// Finds the samples that a projected triangle covers.
#pragma once

#include <algorithm>
#include <array>

#include "packager/render/Scene.h"
#include "packager/render/View.h"

namespace packager {

/// A triangle as a view sees it. Samples lie on whole coordinates.
class ProjectedTriangle {
public:
    ProjectedTriangle(const Triangle& triangle, const View& view)
        : _a(view.project(triangle.corners[0].position)),
          _b(view.project(triangle.corners[1].position)),
          _c(view.project(triangle.corners[2].position)) {
        const Vector first = _b - _a;
        const Vector second = _c - _a;
        const float area = first.x * second.y - first.y * second.x;
        _isVisible = std::abs(area) > 1e-4F;
        if (!_isVisible) return;
        _perX = Vector{first.y - second.y, second.y, -first.y} * (1 / area);
        _perY = Vector{second.x - first.x, -second.x, first.x} * (1 / area);
    }

    /// How much each corner counts at a sample.
    Vector weights(float x, float y) const { return Vector{1, 0, 0} + _perX * (x - _a.x) + _perY * (y - _a.y); }

    /// Calls `visit(x, y, nearness)` for each covered sample of a picture of that size.
    void scan(int width, int height, auto&& visit) const {
        if (!_isVisible) return;
        const Vector nearness{_a.z, _b.z, _c.z};
        const float step = _perX.dot(nearness);
        const int lastRow = std::min(height - 1, static_cast<int>(std::max({_a.y, _b.y, _c.y})));
        for (int y = roundUp(std::min({_a.y, _b.y, _c.y})); y <= lastRow; ++y) {
            float left = static_cast<float>(width);
            float right = -1;
            cross(_a, _b, static_cast<float>(y), left, right);
            cross(_b, _c, static_cast<float>(y), left, right);
            cross(_c, _a, static_cast<float>(y), left, right);
            const int first = roundUp(left);
            const int last = std::min(width, roundUp(right + 1e-3F)) - 1;
            float near = weights(static_cast<float>(first), static_cast<float>(y)).dot(nearness);
            for (int x = first; x <= last; ++x, near += step) visit(x, y, near);
        }
    }

private:
    /// Never below 0.
    static int roundUp(float value) { return value <= 0 ? 0 : static_cast<int>(value + 0.9999F); }

    /// Widens [left, right] to where an edge crosses a row.
    static void cross(Vector from, Vector to, float y, float& left, float& right) {
        if (from.y > to.y) std::swap(from, to);
        if (y < from.y || y > to.y || from.y == to.y) return;
        const float x = from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y);
        left = std::min(left, x);
        right = std::max(right, x);
    }

    Vector _a;
    Vector _b;
    Vector _c;
    Vector _perX;
    Vector _perY;
    bool _isVisible = false;
};

}  // namespace packager
