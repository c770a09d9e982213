/// What a model becomes once it is built: triangles, their materials and named markers.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "packager/render/Pattern.h"
#include "packager/render/Space.h"
#include "platform/core/Shapes.h"

namespace packager {

struct Material {
    /// Red, green and blue from 0 to 1.
    Vector colour;
    Pattern pattern = nullptr;
    float alpha = 1;
    float gloss = 0;
    /// Keeps its colour whatever the light.
    bool glows = false;

    bool castsShadow() const { return alpha >= 1 && !glows; }
};

struct Vertex {
    Vector position;
    Vector normal;
};

struct Triangle {
    std::array<Vertex, 3> corners;
    /// Perpendicular to the triangle, on its outer side.
    Vector facing;
    std::uint32_t material = 0;
};

/// A named place that the game reads from a picture's layout template. In design units from the picture's origin.
struct Marker {
    std::string name;
    platform::Point position;
    /// The hit box, centred on the position.
    double width = 0;
    double height = 0;
    /// The box lies flat, with its sides along those of a tile.
    bool onGround = false;
};

struct Scene {
    std::deque<Triangle> triangles;
    std::vector<Material> materials;
    std::vector<Marker> markers;
};

}  // namespace packager
