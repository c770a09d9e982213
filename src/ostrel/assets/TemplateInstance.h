/// A marker of a layout template: a named place with a hit box.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "ostrel/display/StaticSprite.h"
#include "platform/core/Xml.h"

namespace ostrel {

/// What the file says of one marker, read once when the templates are loaded.
struct TemplateMarker {
    /// Reads the `string` children of a marker's `dict`. A malformed marker is kept with its problem, which the
    /// building of each template that holds it reports.
    static TemplateMarker read(const Xml& dict);

    std::string name;
    Point position;
    std::optional<std::array<double, 4>> matrix;
    std::array<double, 4> hitBox{};
    /// The error that building the marker gives, with the file and line; empty when the marker is sound.
    std::string problem;
};

/// Drawn at scale 1 or -1 whatever its matrix says: it keeps the matrix's rotation, skew and mirroring only. Its hit
/// box is a red rectangle below its children, drawn, measured and hit as a child of its own would be; the pools hold
/// thousands of markers, and a child for each would cost a display object more.
class TemplateInstance : public StaticSprite {
public:
    /// Builds the marker. Throws the marker's problem when it has one.
    void init(const TemplateMarker& marker);

    /// The scales of the file's matrix.
    double scaleX() const override { return _fileScale.x; }
    double scaleY() const override { return _fileScale.y; }

    double boundWidth() const { return _hitBox.width; }
    double boundHeight() const { return _hitBox.height; }

    /// This marker when a point of the stage lies on its hit box, hidden or not; else none.
    /// The point is left in the marker's coordinates.
    DisplayObject* hitTestGlobal(Point& point);

    /// Moves the rectangle's corner from the stage's coordinates to the marker's, and answers its part on the hit box.
    Rect intersectTest(Rect& rect) const;

    Rect extent(const Matrix& transform) const override;
    DisplayObject* hitTest(Point point, bool forTouch = false) override;
    void render(Painter& painter, const Placement& placement) override;

protected:
    void measureOwnPaint(PaintBounds& bounds) const override;

private:
    /// Where the hit box lies, as the matrix of a child placed at its corner.
    Matrix boxMatrix() const { return Matrix::translation(_hitBox.x, _hitBox.y); }
    /// The hit box in its own coordinates.
    Rect boxArea() const { return {0, 0, _hitBox.width, _hitBox.height}; }

    Rect _hitBox;
    Point _fileScale{1, 1};
};

}  // namespace ostrel
