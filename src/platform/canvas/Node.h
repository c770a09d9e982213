/// The base of the native display list, which is drawn by the processor and shown above the GPU's.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/canvas/ColorTransform.h"
#include "platform/canvas/Figure.h"
#include "platform/canvas/Filter.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Shapes.h"

namespace platform::native {

class Sprite;
class Stage;

/// Made by `create`. Frames are the event loop's: listen to `EventLoop::ENTER_FRAME`.
class Node : public EventDispatcher {
public:
    /// Sent to every node of a branch; the second just before the branch leaves.
    static constexpr std::string_view ADDED_TO_STAGE = "addedToStage";
    static constexpr std::string_view REMOVED_FROM_STAGE = "removedFromStage";

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    /// The name under which a Domain made this node, as "package::Name"; empty for a plain node.
    const std::string& definitionName() const { return _definitionName; }
    void setDefinitionName(std::string name) { _definitionName = std::move(name); }

    Sprite* parent() const { return _parent; }
    /// Null while the node is not on the stage.
    Stage* stage();
    void removeFromParent();

    const Matrix& matrix() const { return _matrix; }
    void setMatrix(const Matrix& matrix);
    double x() const { return _matrix.tx; }
    double y() const { return _matrix.ty; }
    void setX(double x) { setPosition({x, y()}); }
    void setY(double y) { setPosition({x(), y}); }
    void setPosition(Point position);
    double scaleX() const { return _scale.x; }
    double scaleY() const { return _scale.y; }
    void setScale(double x, double y);
    /// In radians.
    double rotation() const { return _rotation; }
    void setRotation(double angle);

    /// From this node's space to that of the top of its tree, the top's own transform included.
    Matrix globalMatrix() const;
    Point localToGlobal(Point point) const { return globalMatrix().transform(point); }
    Point globalToLocal(Point point) const { return globalMatrix().inverted().transform(point); }

    /// The box round the node and its descendants, hidden ones too and filters aside, under a transform.
    virtual Rect boundsUnder(const Matrix& transform) const { return transform.transformBounds(contentBounds()); }
    /// That box in the space of this node or of another.
    Rect bounds(const Node& space) const;
    /// In the parent's space.
    double width() const { return boundsUnder(_matrix).width; }
    double height() const { return boundsUnder(_matrix).height; }

    bool visible() const { return _visible; }
    void setVisible(bool visible) { change(_visible, visible); }
    /// The colour transform's alpha multiplier.
    double alpha() const { return _colorTransform.alphaMultiplier; }
    void setAlpha(double alpha) { change(_colorTransform.alphaMultiplier, alpha); }
    const ColorTransform& colorTransform() const { return _colorTransform; }
    void setColorTransform(const ColorTransform& transform) { change(_colorTransform, transform); }
    const Filters& filters() const { return _filters; }
    void setFilters(const Filters& filters) { change(_filters, filters); }

    /// When off, clicks pass through the node and its descendants.
    bool clickable() const { return _clickable; }
    void setClickable(bool clickable) { _clickable = clickable; }
    /// The topmost visible and clickable node at a point of this node's space.
    virtual Node* hitTest(Point point);

    /// Draws the node and its descendants into a picture. `matrix` and `colors` stand in for the node's own transform
    /// and colour transform; its own filters and visibility do not count.
    void drawInto(Bitmap& target, const Matrix& matrix = {}, const ColorTransform& colors = {},
                  DrawQuality quality = DrawQuality::Medium) const;
    /// The pixels that `drawInto` may touch with that matrix; none outside them.
    PixelRect drawnBounds(const Matrix& matrix = {}) const { return inkBounds(matrix); }

    /// Tells the stage that the node looks different. The setters do so; call it after changing a shown bitmap.
    virtual void invalidate();

protected:
    virtual Rect contentBounds() const { return {}; }
    /// The pixels that `paint` may touch.
    virtual PixelRect inkBounds(const Matrix& transform) const;
    virtual void paint(Bitmap& target, const Matrix& transform, DrawQuality quality) const = 0;

    EventDispatcher* eventParent() const override;

    /// Sets a field that shows; false when it held that value already.
    template <class T>
    bool change(T& field, const T& value) {
        if (field == value) return false;
        field = value;
        invalidate();
        return true;
    }

private:
    friend class Sprite;

    void composeMatrix();
    void paintWithEffects(Bitmap& target, const Matrix& transform, const Filters& filters, const ColorTransform& colors,
                          DrawQuality quality) const;

    std::string _name;
    std::string _definitionName;
    Sprite* _parent = nullptr;
    Matrix _matrix;
    // The matrix taken apart, kept so that a scale of 0 does not lose the angles.
    Point _scale{1, 1};
    double _rotation = 0;
    double _skew = 0;
    ColorTransform _colorTransform;
    Filters _filters;
    bool _visible = true;
    bool _clickable = true;
};

}  // namespace platform::native
