/*
 * Gives trigonometry in degrees, angle differences, line crossings, random integers and
 * interpolation as free functions. The degree versions convert through toRad and toDeg around the
 * standard functions, and both angle differences share one helper that takes the size of a half
 * turn. The only state used is the shared Random instance, from which randomInt and randomDir
 * draw.
 */
#include "ostrel/math/Geometry.h"

#include <cmath>
#include <numbers>

#include "platform/core/Convert.h"
#include "platform/core/Random.h"

namespace ostrel::Geometry {
namespace {

constexpr double HALF_TURN_DEGREES = 180;

// fmod keeps the sign of its dividend, so the order of the angles matters: 350 and 10 give 520,
// then 160, then 20, while 10 and 350 give -160, then -340, then 340.
double difference(double a, double b, double halfTurn) {
    return std::abs(std::fmod(a - b + halfTurn, 2 * halfTurn) - halfTurn);
}

double squaredDistance(Point from, Point to) {
    const Point step = to - from;
    return step.x * step.x + step.y * step.y;
}

/// For a point of the line through both ends.
bool liesBetween(Point point, Point start, Point end) {
    // Squared lengths are enough for comparing, so no root is taken. The ends themselves count as
    // between.
    const double length = squaredDistance(start, end);
    return squaredDistance(point, start) <= length && squaredDistance(point, end) <= length;
}

/// a x + b y + c = 0
struct Line {
    Line(Point from, Point to) : a(to.y - from.y), b(from.x - to.x), c(to.x * from.y - from.x * to.y) {}
    double a, b, c;
};

}  // namespace

double toDeg(double radians) {
    return radians * HALF_TURN_DEGREES / std::numbers::pi;
}

double toRad(double degrees) {
    return degrees * std::numbers::pi / HALF_TURN_DEGREES;
}

double sinD(double angle) {
    return std::sin(toRad(angle));
}

double cosD(double angle) {
    return std::cos(toRad(angle));
}

double tanD(double angle) {
    return std::tan(toRad(angle));
}

double acosD(double ratio) {
    return toDeg(std::acos(ratio));
}

double asinD(double ratio) {
    return toDeg(std::asin(ratio));
}

double atan2D(double y, double x) {
    return toDeg(std::atan2(y, x));
}

double angleDiffD(double a, double b) {
    return difference(a, b, HALF_TURN_DEGREES);
}

double angleDiff(double a, double b) {
    return difference(a, b, std::numbers::pi);
}

std::optional<Point> lineIntersectLine(Point a, Point b, Point e, Point f, bool asSegments) {
    const Line one(a, b);
    const Line other(e, f);
    const double denominator = one.a * other.b - other.a * one.b;
    // Zero means parallel or coinciding lines, or a pair of equal points, which defines no line.
    // For (0,0)-(2,2) and (0,2)-(2,0) it is -8, and the crossing is (1,1).
    if (denominator == 0) return std::nullopt;
    const Point crossing{(one.b * other.c - other.b * one.c) / denominator,
                         (other.a * one.c - one.a * other.c) / denominator};
    if (asSegments && !(liesBetween(crossing, a, b) && liesBetween(crossing, e, f))) return std::nullopt;
    return crossing;
}

int randomInt(int min, int to) {
    // The 1.0 widens the range so that `to` can be drawn, and makes the sum a double, which keeps
    // a large `to` from overflowing.
    return toInt32(std::floor(Random::getInstance().next() * (to + 1.0 - min) + min));
}

int randomDir() {
    return Random::getInstance().next() > 0.5 ? 1 : -1;
}

double clamp(double value, double min, double max) {
    if (value < min) return min;
    return value > max ? max : value;
}

int sign(double value) {
    if (value > 0) return 1;
    return value < 0 ? -1 : 0;
}

// The two bounds must differ, since their difference is the divisor. A value outside them gives a
// result outside 0..1, which map passes on: 25 from 10..20 to 0..100 gives 150.
double norm(double value, double min, double max) {
    return (value - min) / (max - min);
}

double lerp(double min, double max, double t) {
    return min + (max - min) * t;
}

double map(double value, double a, double b, double i, double j) {
    return lerp(i, j, norm(value, a, b));
}

}  // namespace ostrel::Geometry
