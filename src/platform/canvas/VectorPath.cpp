/*
 * Builds outlines as a list of steps and measures them. Shapes and parsed commands both go through
 * moveTo(), lineTo(), curveTo() and close(), which keep two rules: a path that is not empty begins
 * with a Move, and each step ends at its `to`, where the next one starts. Quadratic curves are
 * stored as cubic ones, so a reader of the steps meets a single kind of curve.
 */
#include "platform/canvas/VectorPath.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/core/Error.h"

namespace platform {
namespace {

/// How far along the tangents the controls of a quarter circle lie.
constexpr double QUARTER_CIRCLE_PULL = 0.5522847498;
// Sets how finely bounds() follows a curve; the box is an approximation from these samples.
constexpr int CURVE_SAMPLES = 32;

Point between(Point from, Point to, double share) {
    return from + (to - from) * share;
}

// Repeated halving in the manner of de Casteljau, for any share `t`. From (0,0) with controls
// (0,4) and (4,4) to (4,0), t = 0.5 gives (1,3) and (3,3), then (2,3).
Point onCurve(Point from, const VectorPath::Step& curve, double t) {
    const Point middle = between(curve.controls[0], curve.controls[1], t);
    return between(between(between(from, curve.controls[0], t), middle, t),
                   between(middle, between(curve.controls[1], curve.to, t), t), t);
}

// Walks the text from front to back. Call atEnd() before command(), which takes the first
// character without looking whether there is one.
class CommandReader {
public:
    explicit CommandReader(std::string_view text) : _rest(text) {}

    bool atEnd() {
        // When only separators are left the search gives npos, which the minimum turns into the
        // whole remaining length.
        _rest.remove_prefix(std::min(_rest.find_first_not_of(" ,\t\r\n"), _rest.size()));
        return _rest.empty();
    }

    char command() {
        const char letter = _rest.front();
        _rest.remove_prefix(1);
        return letter;
    }

    // Braces evaluate from left to right, so x is read before y; the point arrays in parse() rely
    // on the same order.
    Point point() { return {number(), number()}; }

private:
    double number() {
        double value = 0;
        if (atEnd()) throw Error("the path ends where a number is expected");
        const auto [end, failure] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), value);
        // from_chars also accepts "inf" and "nan", which are no coordinates. It stops where the
        // number ends, so "10-5" reads as 10 and then -5.
        if (failure != std::errc() || !std::isfinite(value))
            throw Error("the path has \"{}\" where a number is expected", _rest);
        _rest.remove_prefix(end - _rest.data());
        return value;
    }

    std::string_view _rest;
};

}  // namespace

VectorPath VectorPath::rectangle(const Rect& rect, double cornerRadius) {
    // A corner takes at most half of the shorter side: a 10 by 4 rectangle with radius 3 gets 2. A
    // negative radius becomes 0.
    const double radius = std::max(0.0, std::min({cornerRadius, rect.width / 2, rect.height / 2}));
    return rounded(rect, radius, radius);
}

VectorPath VectorPath::ellipse(const Rect& rect) {
    return rounded(rect, rect.width / 2, rect.height / 2);
}

// Goes round from the top left by way of the right side. Each turn draws the straight side up to
// its corner and then the quarter arc, and the last one ends where the path began. With both radii
// 0 the arc is left out and the corner stays sharp.
VectorPath VectorPath::rounded(const Rect& rect, double radiusX, double radiusY) {
    VectorPath path;
    const auto turn = [&](Point corner, Point before, Point after) {
        const Point from = corner + before;
        const Point to = corner + after;
        path.lineTo(from);
        if (from != to)
            path.curveTo(between(from, corner, QUARTER_CIRCLE_PULL), between(to, corner, QUARTER_CIRCLE_PULL), to);
    };
    path.moveTo({rect.left() + radiusX, rect.top()});
    turn({rect.right(), rect.top()}, {-radiusX, 0}, {0, radiusY});
    turn({rect.right(), rect.bottom()}, {0, -radiusY}, {-radiusX, 0});
    turn({rect.left(), rect.bottom()}, {radiusX, 0}, {0, -radiusY});
    turn({rect.left(), rect.top()}, {0, radiusY}, {radiusX, 0});
    return path.close();
}

// Every step needs its own letter: in "L1 2 3 4" the 3 is taken for a command and refused.
VectorPath VectorPath::parse(std::string_view commands) {
    VectorPath path;
    for (CommandReader reader(commands); !reader.atEnd();) {
        const char command = reader.command();
        if (command == 'M') {
            path.moveTo(reader.point());
        } else if (command == 'L') {
            path.lineTo(reader.point());
        } else if (command == 'Q') {
            const std::array points{reader.point(), reader.point()};
            path.curveTo(points[0], points[1]);
        } else if (command == 'C') {
            const std::array points{reader.point(), reader.point(), reader.point()};
            path.curveTo(points[0], points[1], points[2]);
        } else if (command == 'Z') {
            path.close();
        } else {
            throw Error("the path has '{}' where M, L, Q, C or Z is expected", command);
        }
    }
    return path;
}

VectorPath& VectorPath::moveTo(Point to) {
    // Remembered for close(), which leads back to the latest Move.
    _start = to;
    _steps.push_back({Verb::Move, to});
    return *this;
}

VectorPath& VectorPath::lineTo(Point to) {
    if (_steps.empty()) moveTo({});
    _steps.push_back({Verb::Line, to});
    return *this;
}

VectorPath& VectorPath::curveTo(Point control, Point to) {
    // The same curve raised to a cubic: from (0,0) with control (3,3) to (6,0), the controls
    // become (2,2) and (4,2).
    return curveTo(between(pen(), control, 2.0 / 3), between(to, control, 2.0 / 3), to);
}

VectorPath& VectorPath::curveTo(Point firstControl, Point secondControl, Point to) {
    if (_steps.empty()) moveTo({});
    _steps.push_back({Verb::Curve, to, {firstControl, secondControl}});
    return *this;
}

VectorPath& VectorPath::close() {
    // The step carries the start as its end, so drawing after a close goes on from there. Closing
    // an empty path does nothing.
    if (!_steps.empty()) _steps.push_back({Verb::Close, _start});
    return *this;
}

Rect VectorPath::bounds() const {
    // Starts from a point of the path, so the origin does not widen the box. An empty path gives
    // an empty box at the origin.
    Point low = pen();
    Point high = low;
    const auto include = [&](Point point) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    };
    Point from;
    for (const Step& step : _steps) {
        for (int i = 1; step.verb == Verb::Curve && i < CURVE_SAMPLES; ++i) {
            include(onCurve(from, step, static_cast<double>(i) / CURVE_SAMPLES));
        }
        include(step.to);
        from = step.to;
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace platform
