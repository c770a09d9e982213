/// A node of the GPU display list: a transform, an opacity and a place in the tree.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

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

/// How a change bears on what an object draws, and so on what its ancestors keep of it: the bounds of what they paint
/// (`Sprite::paintBounds`) and the patches that a kept sprite sends again (`Sprite::setKeepsPaint`).
enum class Change : std::uint8_t {
    /// Its place in its parent: position, scale, pivot, rotation, skew.
    Transform,
    /// How much of it shows: opacity and visibility. What it paints stays where it was.
    Opacity,
    /// The order in which a sprite draws its children.
    Order,
    /// What it paints in its own coordinates: its picture or frame, colour, box, text, children added or removed.
    Look,
};

/// A property that shows in what a display object draws. Only `DisplayObject::assign` writes one, and that reports
/// the change: a property that draws is declared as one, so none can change what is drawn unseen.
template <class T>
class Shown {
public:
    Shown() = default;
    // NOLINTNEXTLINE(google-explicit-constructor): initialised like the value it holds
    Shown(T value) : _value(std::move(value)) {}

    const T& operator*() const { return _value; }
    const T* operator->() const { return &_value; }

private:
    friend class DisplayObject;
    T _value{};
};

/// A property that most objects leave at its default value, held apart so that those pay only a pointer for it.
template <class T>
class Boxed {
public:
    /// Null while it holds the default value.
    const T* get() const { return _box.get(); }
    bool operator==(const T& value) const { return _box ? *_box == value : value == T{}; }
    Boxed& operator=(const T& value) {
        if (value == T{}) {
            _box.reset();
        } else if (_box) {
            *_box = value;
        } else {
            _box = std::make_unique<T>(value);
        }
        return *this;
    }

private:
    std::unique_ptr<T> _box;
};

/// What turns an object about its pivot, beside its scales: rare outside the town's vehicles and a few pictures.
struct Bend {
    Point pivot;
    Point skew;
    double rotation = 0.0;
    bool operator==(const Bend&) const = default;
};

/// Made by `create<T>()`. Sends `DisplayEvent::ADDED_TO_STAGE`, `DisplayEvent::REMOVED_FROM_STAGE` and
/// `TouchEvent::TOUCH`. Angles are in radians, clockwise; "global" means in the stage's pixels.
class DisplayObject : public EventDispatcher {
public:
    ~DisplayObject() override;

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    double x() const { return _position->x; }
    double y() const { return _position->y; }
    Point position() const { return *_position; }
    void setX(double x) { assign(_position, Point{x, _position->y}, Change::Transform); }
    void setY(double y) { assign(_position, Point{_position->x, y}, Change::Transform); }
    void setPosition(double x, double y);
    void setPosition(Point position) { setPosition(position.x, position.y); }

    virtual double scaleX() const { return _scale->x; }
    virtual double scaleY() const { return _scale->y; }
    virtual void setScaleX(double scale) { assign(_scale, Point{scale, _scale->y}, Change::Transform); }
    virtual void setScaleY(double scale) { assign(_scale, Point{_scale->x, scale}, Change::Transform); }
    void setScale(double scale);

    /// The point of the object that lies at its position, and round which it turns and scales.
    double pivotX() const { return bend().pivot.x; }
    double pivotY() const { return bend().pivot.y; }
    void setPivotX(double x) {
        bendBy([x](Bend& bend) { bend.pivot.x = x; });
    }
    void setPivotY(double y) {
        bendBy([y](Bend& bend) { bend.pivot.y = y; });
    }

    double rotation() const { return bend().rotation; }
    void setRotation(double angle) {
        bendBy([angle](Bend& bend) { bend.rotation = angle; });
    }
    /// `skewX` turns the vertical axis alone, `skewY` the horizontal one.
    double skewX() const { return bend().skew.x; }
    double skewY() const { return bend().skew.y; }
    void setSkewX(double angle) {
        bendBy([angle](Bend& bend) { bend.skew.x = angle; });
    }
    void setSkewY(double angle) {
        bendBy([angle](Bend& bend) { bend.skew.y = angle; });
    }

    /// From the object's coordinates to its parent's. Read for every object of every frame, so kept inline.
    const Matrix& matrix() const {
        if (_matrixIsStale) composeMatrix();
        return _matrix;
    }
    /// Splits the matrix into position, scales, rotation and skews; the pivot becomes (0, 0).
    void setMatrix(const Matrix& matrix);

    /// Kept within 0 to 1. A fully transparent object still takes touches; an invisible one does not.
    double alpha() const { return *_alpha; }
    void setAlpha(double alpha);
    bool visible() const { return *_visible; }
    void setVisible(bool visible) { assign(_visible, visible, Change::Opacity); }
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

    /// The one way in which a property that shows changes: it takes the value and reports the change, unless it held
    /// that value already. True when it changed.
    template <class T, class Value>
    bool assign(Shown<T>& property, Value&& value, Change change) {
        if constexpr (std::equality_comparable_with<const T&, const Value&>) {
            if (property._value == value) return false;
        }
        property._value = std::forward<Value>(value);
        changed(change);
        return true;
    }
    /// The same for a boxed property, which holds its value apart.
    template <class T, class Value>
    bool assign(Shown<Boxed<T>>& property, Value&& value, Change change) {
        if (property._value == value) return false;
        property._value = value;
        changed(change);
        return true;
    }
    /// Reports a change of what the object draws to those that keep something of it, itself and its ancestors. Every
    /// property that shows comes here through `assign`; what changes otherwise calls it itself.
    void changed(Change change) const;
    /// What the object paints has changed otherwise than through a property of its own (`Change::Look`).
    void paintChanged() const { changed(Change::Look); }

private:
    friend class Sprite;
    friend class Stage;

    void composeMatrix() const;
    const Bend& bend() const;
    template <class Edit>
    void bendBy(Edit edit) {
        Bend bent = bend();
        edit(bent);
        assign(_bend, bent, Change::Transform);
    }
    /// Tells the object, then all below it, unless it knows already.
    virtual void announceStage(bool onStage);

    Sprite* _parent = nullptr;
    mutable Matrix _matrix;
    Shown<double> _alpha = 1.0;
    mutable bool _matrixIsStale = false;
    Shown<bool> _visible = true;
    bool _touchable = true;
    bool _useHandCursor = false;
    bool _onStage = false;
    /// Set by `Sprite`, so that the walk tells one without a virtual call.
    bool _isSprite = false;
    /// Where the parent last found it among its children, and where it looks first next time: a child moves little
    /// between two look-ups. A guess, checked before use; it fills room that the flags above leave.
    mutable std::uint16_t _placeHint = 0;
    Shown<Point> _position;
    Shown<Point> _scale = Point{1, 1};
    Shown<Boxed<Bend>> _bend;
    std::string _name;
};

}  // namespace platform
