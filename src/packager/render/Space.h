/// Vectors and transforms of model space: x runs down to the right on screen, y down to the left and z up.
#pragma once

#include <cmath>
#include <numbers>

namespace packager {

/// The side of a map tile in model units.
inline constexpr float TILE_SIDE = 100;
inline constexpr float RADIANS_PER_DEGREE = std::numbers::pi_v<float> / 180;

struct Vector {
    float x = 0;
    float y = 0;
    float z = 0;

    Vector operator+(Vector other) const { return {x + other.x, y + other.y, z + other.z}; }
    Vector operator-(Vector other) const { return {x - other.x, y - other.y, z - other.z}; }
    Vector operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    Vector operator*(Vector other) const { return {x * other.x, y * other.y, z * other.z}; }

    float dot(Vector other) const { return x * other.x + y * other.y + z * other.z; }
    Vector cross(Vector o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
    float length() const { return std::sqrt(dot(*this)); }

    Vector normalised() const {
        const float size = length();
        return size > 0 ? *this * (1 / size) : *this;
    }
};

/// Where the three axes and the origin go.
struct Transform {
    Vector x{1, 0, 0};
    Vector y{0, 1, 0};
    Vector z{0, 0, 1};
    Vector origin;

    static Transform translation(Vector offset) { return {.origin = offset}; }
    static Transform scaling(Vector size) { return {{size.x, 0, 0}, {0, size.y, 0}, {0, 0, size.z}}; }

    /// In degrees. A turn takes x towards y, a pitch x towards z, a roll y towards z.
    static Transform turn(float angle) { return {.x{cos(angle), sin(angle), 0}, .y{-sin(angle), cos(angle), 0}}; }
    static Transform pitch(float angle) { return {.x{cos(angle), 0, sin(angle)}, .z{-sin(angle), 0, cos(angle)}}; }
    static Transform roll(float angle) { return {.y{0, cos(angle), sin(angle)}, .z{0, -sin(angle), cos(angle)}}; }

    Vector direction(Vector local) const { return x * local.x + y * local.y + z * local.z; }
    Vector point(Vector local) const { return direction(local) + origin; }

    /// The transform that keeps normals perpendicular and outward under this one.
    Transform forNormals() const {
        const float sign = x.cross(y).dot(z) < 0 ? -1 : 1;
        return {y.cross(z) * sign, z.cross(x) * sign, x.cross(y) * sign};
    }

    /// `inner` first, then this transform.
    Transform operator*(const Transform& inner) const {
        return {direction(inner.x), direction(inner.y), direction(inner.z), point(inner.origin)};
    }

private:
    static float cos(float degrees) { return std::cos(degrees * RADIANS_PER_DEGREE); }
    static float sin(float degrees) { return std::sin(degrees * RADIANS_PER_DEGREE); }
};

}  // namespace packager
