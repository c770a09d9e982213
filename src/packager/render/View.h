/// Parallel projections of model space: the map's camera, and the views from the lights.
#pragma once

#include <algorithm>
#include <limits>

#include "packager/render/Space.h"

namespace packager {

/// A tile on screen, in design units.
inline constexpr float TILE_WIDTH = 280;
inline constexpr float TILE_HEIGHT = 135;

struct View {
    Vector right;
    Vector down;
    /// Towards the viewer.
    Vector near;
    float scale = 1;
    /// Where the model's origin lands.
    float originX = 0;
    float originY = 0;

    static View from(Vector direction, float scale) {
        const Vector near = direction.normalised();
        const Vector right = Vector{near.y, -near.x, 0}.normalised();
        return {right, near.cross(right), near, scale};
    }

    /// The camera of the map, in design units.
    static View isometric() {
        constexpr float SINE = TILE_HEIGHT / TILE_WIDTH;
        constexpr float ROOT_TWO = std::numbers::sqrt2_v<float>;
        const float across = std::sqrt(1 - SINE * SINE) / ROOT_TWO;
        return from({across, across, SINE}, TILE_WIDTH / TILE_SIDE / ROOT_TWO);
    }

    /// The place in the picture, and as z the nearness in model units.
    Vector project(Vector point) const {
        return {point.dot(right) * scale + originX, point.dot(down) * scale + originY, point.dot(near)};
    }

    Vector unproject(Vector place) const {
        return right * ((place.x - originX) / scale) + down * ((place.y - originY) / scale) + near * place.z;
    }
};

/// The upright box around projected points.
struct Extent {
    float left = std::numeric_limits<float>::max();
    float top = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    float bottom = std::numeric_limits<float>::lowest();

    void include(Vector place) {
        left = std::min(left, place.x);
        right = std::max(right, place.x);
        top = std::min(top, place.y);
        bottom = std::max(bottom, place.y);
    }

    bool isEmpty() const { return right < left; }
    float width() const { return right - left; }
    float height() const { return bottom - top; }
};

}  // namespace packager
