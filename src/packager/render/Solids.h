/// The few solids that every model is made of. Each stands on the origin.
#pragma once

#include <span>
#include <vector>

#include "packager/render/Scene.h"

namespace packager {

/// Three vertices a triangle, with outward normals.
using Mesh = std::vector<Vertex>;

/// A point of an outline: how far out (or forward), and how high.
struct OutlinePoint {
    float out = 0;
    float up = 0;
};

struct BoxShape {
    Vector size;
    /// The top face: a smaller one makes a roof or a cabin.
    float topLength = 0;
    float topWidth = 0;
    float lean = 0;
    /// The radius of the upright edges; the top edges are softened too.
    float round = 0;
};

Mesh makeBox(const BoxShape& shape);

/// Spins an outline, given from the bottom outwards and up, around the z axis between two angles in degrees.
Mesh makeLathe(std::span<const OutlinePoint> outline, float fromAngle = 0, float toAngle = 360);

/// Centred on the origin.
Mesh makeBall(float radius);

/// Extrudes a closed outline in x and z along y. Every point must be visible from the outline's middle.
Mesh makePrism(std::span<const OutlinePoint> outline, float width);

}  // namespace packager
