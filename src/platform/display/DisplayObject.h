/// A node of the GPU display list: a transform, an opacity and a place in the tree.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Shapes.h"
#include "platform/display/DisplayEvent.h"

namespace platform {

class DisplayObject;
class Painter;
class Sprite;
class Stage;
struct Placement;

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

/// Made by `create<T>()`. Sends `DisplayEvent::ADDED_TO_STAGE`, `DisplayEvent::REMOVED_FROM_STAGE` and
/// `TouchEvent::TOUCH`. Angles are in radians, clockwise; "global" means in the stage's pixels.
class DisplayObject : public EventDispatcher {
public:
    ~DisplayObject() override;

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    double x() const { return _position.x; }
    double y() const { return _position.y; }
    Point position() const { return _position; }
    void setX(double x) { change(_position.x, x); }
    void setY(double y) { change(_position.y, y); }
    void setPosition(double x, double y);
    void setPosition(Point position) { setPosition(position.x, position.y); }

    virtual double scaleX() const { return _scale.x; }
    virtual double scaleY() const { return _scale.y; }
    virtual void setScaleX(double scale) { change(_scale.x, scale); }
    virtual void setScaleY(double scale) { change(_scale.y, scale); }
    void setScale(double scale);

    /// The point of the object that lies at its position, and round which it turns and scales.
    double pivotX() const { return _pivot.x; }
    double pivotY() const { return _pivot.y; }
    void setPivotX(double x) { change(_pivot.x, x); }
    void setPivotY(double y) { change(_pivot.y, y); }

    double rotation() const { return _rotation; }
    void setRotation(double angle) { change(_rotation, angle); }
    /// `skewX` turns the vertical axis alone, `skewY` the horizontal one.
    double skewX() const { return _skew.x; }
    double skewY() const { return _skew.y; }
    void setSkewX(double angle) { change(_skew.x, angle); }
    void setSkewY(double angle) { change(_skew.y, angle); }

    /// From the object's coordinates to its parent's. Read for every object of every frame, so kept inline.
    const Matrix& matrix() const {
        if (_matrixIsStale) composeMatrix();
        return _matrix;
    }
    /// Splits the matrix into position, scales, rotation and skews; the pivot becomes (0, 0).
    void setMatrix(const Matrix& matrix);

    /// Kept within 0 to 1. A fully transparent object still takes touches; an invisible one does not.
    double alpha() const { return _alpha; }
    void setAlpha(double alpha);
    bool visible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }
    /// False hides the object and all below it from touches.
    bool touchable() const { return _touchable; }
    void setTouchable(bool touchable) { _touchable = touchable; }
    bool useHandCursor() const { return _useHandCursor; }
    void setUseHandCursor(bool use) { _useHandCursor = use; }

    /// As seen from the parent. The setters change the scale.
    virtual double width() const { return bounds().width; }
    virtual double height() const { return bounds().height; }
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    /// In the parent's coordinates, hidden children included.
    Rect bounds() const;
    /// In the coordinates of any object of the same tree, this one included.
    Rect boundsIn(const DisplayObject& space) const;
    /// The box round the object once `transform` is applied to its coordinates; empty when it holds nothing.
    virtual Rect extent(const Matrix& transform) const = 0;

    Matrix globalMatrix() const;
    Point localToGlobal(Point point) const;
    Point globalToLocal(Point point) const;

    /// The topmost object at a point of this one's coordinates, or none.
    /// With `forTouch`, invisible and untouchable objects are passed over.
    virtual DisplayObject* hitTest(Point point, bool forTouch = false);

    /// The link is cleared when the parent lets go of the object or ends.
    Sprite* parent() const { return _parent; }
    Stage* stage() const;
    /// Whether this is `ancestor` or lies below it.
    bool isWithin(const DisplayObject& ancestor) const;
    /// The object ends here unless something else holds it; a running dispatch does.
    void removeFromParent();

    /// Frees what the object, and all below it, made for itself on the GPU. Listeners and shared textures stay.
    virtual void dispose() {}

    /// Draws the object; `placement` already includes its own matrix and opacity. An override may change what lies
    /// below the object, but nothing else of the tree. A sprite's override that paints more than its children, or
    /// changes them first, says so (`Sprite::measureOwnPaint`, `Sprite::changesOnRender`), since a sprite that lies
    /// wholly off the picture is passed over.
    virtual void render(Painter& painter, const Placement& placement) = 0;

    /// How many display objects exist.
    static int liveCount();

protected:
    DisplayObject();

    EventDispatcher* eventParent() const override;

    /// The object's own step on arriving on the stage or leaving it, before any listener hears of it. A plain call,
    /// so that no failing listener can make an object miss its own arrival.
    virtual void stageChanged(bool /*onStage*/) {}

    /// What the object paints has moved or changed otherwise than through its transform: the bounds that its ancestors
    /// keep of what they paint are worked out again.
    void paintChanged() const;

private:
    friend class Sprite;
    friend class Stage;

    void change(double& property, double value) {
        property = value;
        _matrixIsStale = true;
        paintMoved();
    }
    /// The transform has changed: the parent's bounds no longer hold.
    void paintMoved() const;
    void composeMatrix() const;
    /// Tells the object, then all below it, unless it knows already.
    virtual void announceStage(bool onStage);

    Sprite* _parent = nullptr;
    mutable Matrix _matrix;
    double _alpha = 1;
    mutable bool _matrixIsStale = false;
    bool _visible = true;
    bool _touchable = true;
    bool _useHandCursor = false;
    bool _onStage = false;
    /// Set by `Sprite`, so that the walk tells one without a virtual call.
    bool _isSprite = false;
    /// Where the parent last found it among its children, and where it looks first next time: a child moves little
    /// between two look-ups. A guess, checked before use; it fills room that the flags above leave.
    mutable std::uint16_t _placeHint = 0;
    Point _position;
    Point _scale{1, 1};
    Point _pivot;
    Point _skew;
    double _rotation = 0;
    std::string _name;
};

}  // namespace platform
