/// Angles, crossing lines, chance, clamping and interpolation.
#pragma once

#include <optional>

#include "ostrel/Namespace.h"
#include "platform/core/Shapes.h"

namespace ostrel::Geometry {

double toDeg(double radians);
double toRad(double degrees);

// The functions that end in D take or answer degrees.

double sinD(double angle);
double cosD(double angle);
double tanD(double angle);
double acosD(double ratio);
double asinD(double ratio);
double atan2D(double y, double x);

/// Not symmetric: from 270 to 0 is 90, from 0 to 270 is 270.
double angleDiffD(double a, double b);
double angleDiff(double a, double b);

/// Where AB crosses EF, taken as segments or as endless lines.
std::optional<Point> lineIntersectLine(Point a, Point b, Point e, Point f, bool asSegments = true);

/// A point of one display object in the coordinates of another.
template <class Target, class Location>
Point positionInPoint(Point point, const Target& target, const Location& location) {
    return location.globalToLocal(target.localToGlobal(point));
}

template <class Target, class Location>
Point positionIn(const Target& target, const Location& location) {
    return positionInPoint({}, target, location);
}

/// Both ends included.
int randomInt(int min = 0, int to = 1);

/// 1 or -1.
int randomDir();

double clamp(double value, double min, double max);
int sign(double value);
double norm(double value, double min, double max);
double lerp(double min, double max, double t);

/// Takes `value` from the range a..b to the range i..j, and never clamps.
double map(double value, double a, double b, double i, double j);

}  // namespace ostrel::Geometry
