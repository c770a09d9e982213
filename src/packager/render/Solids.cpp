/*
 * Builds solids as plain lists of triangles that share no vertices. Boxes and prisms join closed
 * rings of points with flat walls and cover the ends with caps, while a lathe spins an outline
 * around z and a ball is a lathed half circle. Rings that are joined must have equally many points
 * in the same order, since addWalls matches them by index.
 */
#include "packager/render/Solids.h"

#include <algorithm>

namespace packager {
namespace {

/// Neighbouring faces that bend less than about 40 degrees are shaded as one curved surface.
constexpr float SMOOTH_COSINE = 0.75F;
constexpr int CORNER_STEPS = 3;

using Ring = std::vector<Vector>;

void addQuad(Mesh& mesh, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    mesh.insert(mesh.end(), {a, b, c, a, c, d});
}

void addFlatQuad(Mesh& mesh, Vector a, Vector b, Vector c, Vector d) {
    // Crossing the diagonals still gives a normal when two neighbouring corners coincide and the
    // quad is really a triangle. The corners must run anticlockwise seen from outside.
    const Vector normal = (c - a).cross(d - b).normalised();
    addQuad(mesh, {a, normal}, {b, normal}, {c, normal}, {d, normal});
}

// A fan around the average of the points, which covers the shape properly only if that middle sees
// each of them.
void addCap(Mesh& mesh, const Ring& ring, Vector normal) {
    Vector middle;
    for (const Vector point : ring) middle = middle + point * (1.F / static_cast<float>(ring.size()));
    for (std::size_t index = 0; index < ring.size(); ++index) {
        mesh.insert(mesh.end(), {{middle, normal}, {ring[index], normal}, {ring[(index + 1) % ring.size()], normal}});
    }
}

/// Both rings run anticlockwise around the direction from the first to the second.
void addWalls(Mesh& mesh, const Ring& lower, const Ring& upper) {
    for (std::size_t index = 0; index < lower.size(); ++index) {
        const std::size_t next = (index + 1) % lower.size();
        addFlatQuad(mesh, lower[index], lower[next], upper[next], upper[index]);
    }
}

Ring boxRing(const BoxShape& shape, float height, float inset) {
    const float part = shape.size.z > 0 ? height / shape.size.z : 0;
    const float halfLength = std::max(0.F, std::lerp(shape.size.x, shape.topLength, part) / 2 - inset);
    const float halfWidth = std::max(0.F, std::lerp(shape.size.y, shape.topWidth, part) / 2 - inset);
    // The radius shrinks with the inset, so the corner arcs keep their centres as the top edge
    // draws in. It cannot exceed half a side, or the arcs would cross.
    const float radius = std::min({shape.round - inset, halfLength, halfWidth});
    // Depends on the shape alone and not on the height, so each ring of one box has the same
    // count: 16 points when rounded, otherwise 4.
    const int steps = shape.round > 0 ? CORNER_STEPS : 0;
    Ring ring;
    for (int corner = 0; corner < 4; ++corner) {
        const Vector centre{(corner % 3 == 0 ? 1.F : -1.F) * (halfLength - radius) + shape.lean * part,
                            (corner < 2 ? 1.F : -1.F) * (halfWidth - radius), height};
        for (int step = 0; step <= steps; ++step) {
            const auto angle = 90 * (static_cast<float>(corner) + static_cast<float>(step) / CORNER_STEPS);
            ring.push_back(centre + Transform::turn(angle).x * radius);
        }
    }
    return ring;
}

// The segment's direction turned a quarter to its outer side: from (5, 0) to (5, 10) gives (1, 0,
// 0). An outline listed from the top down would get normals that point inwards.
Vector segmentNormal(std::span<const OutlinePoint> outline, std::size_t segment) {
    const OutlinePoint from = outline[segment];
    const OutlinePoint to = outline[segment + 1];
    return Vector{to.up - from.up, 0, from.out - to.out}.normalised();
}

/// One end of a segment, its normal blended with that of the neighbouring segment when the bend is gentle.
Vertex segmentEnd(std::span<const OutlinePoint> outline, std::size_t segment, std::size_t point) {
    Vector normal = segmentNormal(outline, segment);
    if (point > 0 && point + 1 < outline.size()) {
        // The neighbour is the previous segment at the start of this one and the next segment at
        // its end. The outline's first and last points have none and keep their own normal.
        const Vector neighbour = segmentNormal(outline, point == segment ? segment - 1 : point);
        if (normal.dot(neighbour) > SMOOTH_COSINE) normal = (normal + neighbour).normalised();
    }
    return {{outline[point].out, 0, outline[point].up}, normal};
}

// A radius of 10 gives 22 sides. Small solids keep 10, and from 18.75 upwards the count stays at
// 36.
int sidesFor(float radius) {
    return std::clamp(static_cast<int>(6 + radius * 1.6F), 10, 36);
}

}  // namespace

Mesh makeBox(const BoxShape& shape) {
    const float height = shape.size.z;
    // With a round of 5 and a height of 20 the bevel is 3, so rings lie at 0, 17, 19.1 and 20.
    // Limiting it by the height keeps the second ring from dropping below the base.
    const float bevel = std::min(shape.round, height) * 0.6F;
    std::vector<Ring> rings{boxRing(shape, 0, 0), boxRing(shape, height - bevel, 0)};
    if (bevel > 0)
        rings.insert(rings.end(), {boxRing(shape, height - bevel * 0.3F, bevel * 0.3F), boxRing(shape, height, bevel)});
    Mesh mesh;
    addCap(mesh, rings.front(), {0, 0, -1});
    for (std::size_t ring = 1; ring < rings.size(); ++ring) addWalls(mesh, rings[ring - 1], rings[ring]);
    addCap(mesh, rings.back(), {0, 0, 1});
    return mesh;
}

Mesh makeLathe(std::span<const OutlinePoint> outline, float fromAngle, float toAngle) {
    const float radius = std::ranges::max(outline, {}, &OutlinePoint::out).out;
    const float turns = std::min(1.F, std::abs(toAngle - fromAngle) / 360);
    const int sides = std::max(4, static_cast<int>(static_cast<float>(sidesFor(radius)) * turns));
    std::vector<Transform> spokes;
    // One more spoke than sides, because the last side needs an end. Over a full circle the last
    // spoke falls on the first.
    for (int side = 0; side <= sides; ++side) {
        spokes.push_back(Transform::turn(std::lerp(fromAngle, toAngle, static_cast<float>(side) / sides)));
    }
    Mesh mesh;
    for (std::size_t segment = 0; segment + 1 < outline.size(); ++segment) {
        const Vertex low = segmentEnd(outline, segment, segment);
        const Vertex high = segmentEnd(outline, segment, segment + 1);
        const auto spun = [&](const Vertex& vertex, int side) {
            return Vertex{spokes[side].point(vertex.position), spokes[side].direction(vertex.normal)};
        };
        for (int side = 0; side < sides; ++side) {
            addQuad(mesh, spun(low, side), spun(low, side + 1), spun(high, side + 1), spun(high, side));
        }
    }
    return mesh;
}

Mesh makeBall(float radius) {
    const int rings = sidesFor(radius) / 2;
    std::vector<OutlinePoint> outline;
    for (int ring = 0; ring <= rings; ++ring) {
        const Vector point = Transform::pitch(180 * static_cast<float>(ring) / rings - 90).x * radius;
        outline.push_back({point.x, point.z});
    }
    Mesh mesh = makeLathe(outline);
    // On a ball centred on the origin the position itself points outwards, which is exact where
    // the lathe's normals only approximate the curve.
    for (Vertex& vertex : mesh) vertex.normal = vertex.position.normalised();
    return mesh;
}

Mesh makePrism(std::span<const OutlinePoint> outline, float width) {
    Ring front;
    Ring back;
    float area = 0;
    for (std::size_t index = 0; index < outline.size(); ++index) {
        const OutlinePoint point = outline[index];
        const OutlinePoint next = outline[(index + 1) % outline.size()];
        // Sums to twice the signed area, positive when the outline runs anticlockwise from x
        // towards z. That decides which ring goes first, so that the walls face outwards for
        // either direction.
        area += point.out * next.up - next.out * point.up;
        front.push_back({point.out, width / 2, point.up});
        back.push_back({point.out, -width / 2, point.up});
    }
    Mesh mesh;
    addCap(mesh, front, {0, 1, 0});
    addCap(mesh, back, {0, -1, 0});
    addWalls(mesh, area > 0 ? front : back, area > 0 ? back : front);
    return mesh;
}

}  // namespace packager
