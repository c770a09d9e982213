/// The container of the GPU display list: owns its children and draws them from the first to the last, passing over
/// a child sprite that paints nothing within the picture.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Painter.h"

namespace platform {

class KeptPaint;
class PaintKeeper;
class Recording;

/// Stage notices reach a parent before its children. They come in pairs whatever the listeners do to the tree,
/// and `REMOVED_FROM_STAGE` is sent once the subtree has been detached.
class Sprite : public DisplayObject {
public:
    Sprite();
    ~Sprite() override;

    /// Puts the child on top, taking it from its former parent. A child of this sprite is only moved: no notice.
    void addChild(DisplayObjectPtr child);
    /// As `addChild`, at an index from 0 (the bottom) to `numChildren()`.
    void addChildAt(DisplayObjectPtr child, int index);
    /// Does nothing for an object that is no child of this sprite.
    void removeChild(const DisplayObject& child);
    void removeChild(const DisplayObjectPtr& child);
    DisplayObjectPtr removeChildAt(int index);
    void removeChildren();
    /// As `removeChild` for each, with the list closed up once: a sprite that loses many of its children at a time
    /// pays one pass over the rest, not a shift for each. The stage notices follow once all of them are detached.
    void removeChildren(std::span<const DisplayObject* const> leaving);

    int numChildren() const { return static_cast<int>(_children.size()); }
    /// Copy it before a walk that may add or remove children.
    const std::vector<DisplayObjectPtr>& children() const { return _children; }
    /// Throws for an index out of range.
    DisplayObjectPtr getChildAt(int index) const;
    /// The first direct child of that name, or none.
    DisplayObjectPtr getChildByName(std::string_view name) const;
    /// -1 for an object that is no child of this sprite.
    int getChildIndex(const DisplayObject& child) const;
    /// The index is brought within range. Throws for an object that is no child of this sprite.
    void setChildIndex(const DisplayObject& child, int index);
    /// Whether the object is this sprite or lies anywhere below it.
    bool contains(const DisplayObject& object) const { return object.isWithin(*this); }

    /// Records the children as they are now and draws that record from then on, whatever becomes of them.
    /// Bounds and touches still follow the live children.
    void flatten();
    void unflatten();
    bool isFlattened() const { return _recording != nullptr; }

    /// Keeps what a walk of the sprite paints, placed on the picture, and sends it again while nothing below has
    /// changed what it paints and the sprite's placement has moved by a translation at most: the walk below and the
    /// placing of its patches are then paid once, and a move costs only the batching. Every property that shows
    /// reports its change (`DisplayObject::assign`), which the kept paint hears of. A sprite below that changes on
    /// every render (`changesOnRender`) is walked every time, and so is the whole kept sprite. Only a painter that
    /// places patches for batching keeps them (`Painter::keeper`); under any other the sprite is walked as before.
    void setKeepsPaint(bool keeps);
    bool keepsPaint() const { return _kept != nullptr; }

    Rect extent(const Matrix& transform) const override;
    DisplayObject* hitTest(Point point, bool forTouch = false) override;
    void dispose() override;
    void render(Painter& painter, const Placement& placement) override;

    /// Round all that `render` would paint now, in the sprite's coordinates, hidden children included. Kept until
    /// something below changes. Boundless for a sprite whose `render` changes what it paints, and where measuring would
    /// read more than `MEASURED_NODES` nodes below sprites not yet measured: a big tree is seldom all off the picture,
    /// and measuring it costs what drawing it does.
    const PaintBounds& paintBounds() const {
        if (_paintBoundsKnown) return _paintBounds;
        std::size_t budget = MEASURED_NODES;
        return measurePaint(budget);
    }
    static constexpr std::size_t MEASURED_NODES = 64;

    /// Measures afresh what this sprite and each below it paint, and throws an Error naming the deepest one whose kept
    /// bounds differ: something changed what it paints without `paintChanged`, or a class paints more than it measures.
    /// Boundless bounds, which are always drawn, pass. The build with the tests does it before every walk.
    void checkPaintBounds() const { measureAfresh(); }

protected:
    /// For a subclass whose `render` paints more than the children: adds the areas of those patches, placed in the
    /// sprite's coordinates. A change of them calls `paintChanged`.
    virtual void measureOwnPaint(PaintBounds& /*bounds*/) const {}
    /// True while the next `render` is to change what lies below before painting it; a change of it calls
    /// `paintChanged`. Such a sprite is drawn wherever it lies.
    virtual bool changesOnRender() const { return false; }

private:
    friend class DisplayObject;

    /// Takes what it reads from `budget`.
    const PaintBounds& measurePaint(std::size_t& budget) const;
    /// As `measurePaint`, with no budget and nothing kept; checks the kept bounds on the way.
    PaintBounds measureAfresh() const;
    /// Down here something that the bounds depend on has changed: they are forgotten here and above.
    void forgetPaintBounds() const;
    /// Down here something that shows has changed: what is kept of it here and above no longer holds, nor, with
    /// `bounds`, the bounds.
    void noteChangeBelow(bool bounds) const;
    /// Sends what it kept, or walks anew and keeps that.
    void renderKept(PaintKeeper& keeper, const Placement& placement);
    /// After a walk that it kept: marks this sprite and those below, down to kept ones, as unchanged since. True
    /// when one of them that the walk drew, as `drawn` says of this one, changes on its next render.
    bool markUnchanged(bool drawn) const;
    /// Throws when what it kept, moved by `shift`, is not what a walk paints now. The build with the tests does it
    /// before every move of a kept paint.
    void checkKept(const Placement& placement, Point shift);
    /// A child came or went: what the sprite paints changes, unless it is flattened.
    void childrenChanged() const;
    /// Remembers where the child was found, for its next look-up.
    static int noteFound(const DisplayObject& child, std::size_t index);
    void announceStage(bool onStage) override;
    void renderChildren(Painter& painter, const Placement& placement);

    std::vector<DisplayObjectPtr> _children;
    std::unique_ptr<Recording> _recording;
    mutable PaintBounds _paintBounds;
    /// Once known, the bounds of every sprite that they depend on are known too, so forgetting stops at the first
    /// sprite that has forgotten already.
    mutable bool _paintBoundsKnown = false;
    /// Nothing below has reported a change since a kept walk last marked it. Reports stop at the first sprite that
    /// is not, since that one has been reported above already, or lay where no kept walk drew it.
    mutable bool _unchanged = false;
    std::unique_ptr<KeptPaint> _kept;
};

}  // namespace platform
