/*
 * Draws the triangles that face the light into a grid seen from the light, keeping in each texel
 * the nearness of the closest surface, which `hides` later compares with a point's own.
 */
#include "packager/render/ShadowMap.h"

#include "packager/render/Raster.h"

namespace packager {

/// Keeps a surface from shading itself, in texels.
constexpr float BIAS = 1.5F;

ShadowMap::ShadowMap(std::span<const Triangle* const> casters, Vector direction, float texel)
    : _view(View::from(direction, 1 / texel)), _bias(BIAS * texel) {
    std::vector<const Triangle*> lit;
    Extent extent;
    for (const Triangle* triangle : casters) {
        if (triangle->facing.dot(_view.near) <= 0) continue;
        lit.push_back(triangle);
        for (const Vertex& corner : triangle->corners) extent.include(_view.project(corner.position));
    }
    if (lit.empty()) return;
    _view.originX = -extent.left;
    _view.originY = -extent.top;
    // An extent of 10.4 gives 12 texels: room for the fraction cut off and for the half texel that
    // `hides` adds.
    _width = static_cast<int>(extent.width()) + 2;
    _height = static_cast<int>(extent.height()) + 2;
    _nearness.assign(static_cast<std::size_t>(_width) * _height, std::numeric_limits<float>::lowest());
    for (const Triangle* triangle : lit) {
        ProjectedTriangle(*triangle, _view).scan(_width, _height, [&](int x, int y, float near) {
            float& stored = _nearness[y * _width + x];
            stored = std::max(stored, near);
        });
    }
}

}  // namespace packager
