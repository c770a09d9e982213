/// What a scene hides from one direction.
#pragma once

#include <span>
#include <vector>

#include "packager/render/Scene.h"
#include "packager/render/View.h"

namespace packager {

class ShadowMap {
public:
    /// `texel` is the size of one entry in model units.
    ShadowMap(std::span<const Triangle* const> casters, Vector direction, float texel);

    Vector direction() const { return _view.near; }

    /// Whether something stands between a point of a surface and the light. `blur` moves the look-up by that many
    /// texels: an average over several of them gives a soft edge.
    bool hides(Vector position, Vector normal, float blurX, float blurY) const {
        const Vector place = _view.project(position + normal * _bias);
        const float x = place.x + blurX + 0.5F;
        const float y = place.y + blurY + 0.5F;
        if (x < 0 || y < 0 || x >= static_cast<float>(_width) || y >= static_cast<float>(_height)) return false;
        return _nearness[static_cast<int>(y) * _width + static_cast<int>(x)] > place.z + _bias;
    }

private:
    View _view;
    float _bias;
    int _width = 0;
    int _height = 0;
    std::vector<float> _nearness;
};

}  // namespace packager
