/// A marker of a layout template: a named place with a hit box.
#pragma once

#include "ostrel/display/StaticSprite.h"
#include "platform/core/Xml.h"

namespace ostrel {

/// Drawn at scale 1 or -1 whatever its matrix says: it keeps the matrix's rotation, skew and mirroring only.
class TemplateInstance : public StaticSprite {
public:
    explicit TemplateInstance(Xml dict) : _instanceXml(std::move(dict)) {}

    /// Builds the marker from its element. Throws with the file and line when that is malformed.
    void init();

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

private:
    Xml _instanceXml;
    Rect _hitBox;
    Point _fileScale{1, 1};
};

}  // namespace ostrel
