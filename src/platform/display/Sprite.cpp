/*
 * Holds an ordered list of children, paints them from first to last and tells them when they come
 * onto or leave the stage. Painting goes through `renderChildren`, which passes over child sprites
 * whose bounds miss the painter's reach, replays a recording for a flattened one, and lets a kept
 * one send its earlier patches again. Two caches make this cheap, the paint bounds and the
 * `_unchanged` mark; a change clears them from the sprite upwards. Listeners may rearrange the
 * tree during an announcement, so the methods that announce hold on to the sprite and look again
 * at what they knew before.
 */
#include "platform/display/Sprite.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "platform/core/Error.h"
#include "platform/display/KeptPaint.h"
#include "platform/display/PaintCheck.h"
#include "platform/display/Recording.h"
#include "platform/display/WalkTrail.h"

namespace platform {
namespace {

/// Visits a copy of the children, which listeners may change meanwhile. Most sprites have few, copied without an
/// allocation.
template <class Visit>
void forEachOfCopy(const std::vector<DisplayObjectPtr>& children, Visit visit) {
    constexpr std::size_t FEW = 4;
    if (children.size() > FEW) {
        for (const auto& child : std::vector(children)) visit(child);
        return;
    }
    std::array<DisplayObjectPtr, FEW> few;
    const auto end = std::ranges::copy(children, few.begin()).out;
    for (auto each = few.begin(); each != end; ++each) visit(*each);
}

/// Takes out the empty places that removed children left, the others keeping their order and told their new places.
template <class NotePlace>
void closeUp(std::vector<DisplayObjectPtr>& children, NotePlace notePlace) {
    // From A, none, B, none, C, `out` starts at 1, B moves to 1 and C to 2, and the end is cut
    // from 3. The place is told before the move, which empties the pointer.
    auto out = std::ranges::find(children, nullptr);
    for (auto each = out; each != children.end(); ++each) {
        if (!*each) continue;
        notePlace(**each, static_cast<std::size_t>(out - children.begin()));
        *out++ = std::move(*each);
    }
    children.erase(out, children.end());
}

}  // namespace

Sprite::Sprite() {
    // The walks test this flag and then cast statically to `Sprite`.
    _isSprite = true;
}

Sprite::~Sprite() {
    // A child that others still hold would otherwise point to a parent that is gone.
    for (const auto& child : _children) child->_parent = nullptr;
}

void Sprite::addChild(DisplayObjectPtr child) {
    addChildAt(std::move(child), numChildren());
}

void Sprite::addChildAt(DisplayObjectPtr child, int index) {
    if (!child) throw Error("cannot add a missing child to \"{}\"", name());
    if (index < 0 || index > numChildren()) {
        throw Error("cannot add a child at {}: \"{}\" has {} children", index, name(), numChildren());
    }
    if (isWithin(*child)) throw Error("cannot add \"{}\" below itself", child->name());
    // A move within the same parent only reorders, and announces nothing. An index equal to the
    // count is clamped to the last place.
    if (child->_parent == this) return setChildIndex(*child, index);

    // A listener may drop the last outside reference to this sprite. For one that no shared
    // pointer owns, `lock` gives null instead of throwing.
    const auto keep = weak_from_this().lock();
    // A listener of the removal may give the child yet another parent.
    while (child->_parent) child->removeFromParent();
    // The index was checked before the removal, whose listeners may have taken children from this
    // sprite, so it is limited again.
    _children.insert(_children.begin() + std::min(index, numChildren()), child);
    noteFound(*child, static_cast<std::size_t>(std::min(index, numChildren() - 1)));
    // Parent and list are complete before the announcement, so that listeners find the child in
    // its place.
    child->_parent = this;
    childrenChanged();
    child->announceStage(_onStage);
}

void Sprite::removeChild(const DisplayObject& child) {
    if (child._parent == this) removeChildAt(getChildIndex(child));
}

void Sprite::removeChild(const DisplayObjectPtr& child) {
    if (child) removeChild(*child);
}

DisplayObjectPtr Sprite::removeChildAt(int index) {
    const auto keep = weak_from_this().lock();
    // This reference keeps the child alive once the list lets go of it; an index out of range
    // throws here.
    DisplayObjectPtr child = getChildAt(index);
    // A child that is removed while the arrival is still being announced hears of the arrival first.
    if (_onStage) child->announceStage(true);
    // If a listener has already taken the child away, nothing is left to do and the child is still
    // returned.
    if (child->_parent == this) {
        // The announcement may have moved the child within this sprite.
        const auto place = static_cast<std::size_t>(index);
        const auto at = place < _children.size() && _children[place] == child ? _children.begin() + index
                                                                              : std::ranges::find(_children, child);
        _children.erase(at);
        child->_parent = nullptr;
        childrenChanged();
        child->announceStage(false);
    }
    return child;
}

void Sprite::removeChildren() {
    const auto keep = weak_from_this().lock();
    // Walks a copy, since each removal changes the list. A child that a listener has moved
    // elsewhere is skipped by `removeChild`, and one added meanwhile stays.
    for (const auto& child : std::vector(_children)) removeChild(*child);
}

void Sprite::removeChildren(std::span<const DisplayObject* const> leaving) {
    const auto keep = weak_from_this().lock();
    // Arrivals are announced in a pass of their own, because their listeners may change the list.
    // From there until the list is closed up no listener runs, so none sees the empty places.
    for (const DisplayObject* child : leaving) {
        // A child that is removed while the arrival is still being announced hears of the arrival first.
        if (child->_parent == this && _onStage && !child->_onStage) {
            _children[static_cast<std::size_t>(getChildIndex(*child))]->announceStage(true);
        }
    }
    std::vector<DisplayObjectPtr> removed;
    for (const DisplayObject* child : leaving) {
        if (child->_parent != this) continue;
        // Moving the pointer out leaves an empty place, so the other children keep their indices
        // and `getChildIndex` still finds them. A child listed twice is skipped the second time,
        // having no parent by then.
        removed.push_back(std::move(_children[static_cast<std::size_t>(getChildIndex(*child))]));
        removed.back()->_parent = nullptr;
    }
    if (removed.empty()) return;
    closeUp(_children, [](const DisplayObject& child, std::size_t index) { noteFound(child, index); });
    childrenChanged();
    for (const auto& child : removed) child->announceStage(false);
}

DisplayObjectPtr Sprite::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) {
        throw Error("no child at {}: \"{}\" has {} children", index, name(), numChildren());
    }
    return _children[static_cast<std::size_t>(index)];
}

DisplayObjectPtr Sprite::getChildByName(std::string_view name) const {
    // Looks at direct children only; the first of several with the same name wins.
    const auto found = std::ranges::find(_children, name, &DisplayObject::name);
    return found == _children.end() ? nullptr : *found;
}

int Sprite::getChildIndex(const DisplayObject& child) const {
    const std::size_t count = _children.size();
    if (count == 0) return -1;
    // A child that has just been added, to be moved into its place.
    if (_children.back().get() == &child) return noteFound(child, count - 1);
    // Outward from where it was last found, which others' arrivals and departures have shifted a little if at all.
    const std::size_t hint = std::min<std::size_t>(child._placeHint, count - 1);
    // With 8 children and a hint of 5, the places are tried in the order 5, 4, 6, 3, 7, 2, 1, 0.
    // The farther end sets the number of steps, so the whole list is searched before -1 is given.
    for (std::size_t step = 0; step <= std::max(hint, count - 1 - hint); ++step) {
        if (step <= hint && _children[hint - step].get() == &child) return noteFound(child, hint - step);
        if (hint + step < count && _children[hint + step].get() == &child) return noteFound(child, hint + step);
    }
    return -1;
}

int Sprite::noteFound(const DisplayObject& child, std::size_t index) {
    // Places past 65535 are stored as 65535. The hint is only where a search starts, so this costs
    // time but no correctness.
    child._placeHint = static_cast<std::uint16_t>(std::min<std::size_t>(index, UINT16_MAX));
    return static_cast<int>(index);
}

void Sprite::setChildIndex(const DisplayObject& child, int index) {
    if (child._parent != this) throw Error("\"{}\" is no child of \"{}\"", child.name(), name());
    const auto from = _children.begin() + getChildIndex(child);
    const auto to = _children.begin() + std::clamp(index, 0, numChildren() - 1);
    if (from != to) changed(Change::Order);
    // Only the children between the two places shift, by one each. In A, B, C, D, moving A to 2
    // gives B, C, A, D, and moving D to 1 gives A, D, B, C.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    noteFound(child, static_cast<std::size_t>(to - _children.begin()));
}

void Sprite::childrenChanged() const {
    // A flattened sprite paints its recording, whatever becomes of its children.
    if (!_recording) paintChanged();
}

void Sprite::flatten() {
    auto recording = std::make_unique<Recording>();
    // The default placement records in the sprite's own coordinates. The live children are drawn,
    // not an earlier recording, which is replaced only once the new one is complete. A recording
    // offers no keeper, so kept sprites below are walked as any other.
    renderChildren(*recording, {});
    _recording = std::move(recording);
    paintChanged();
}

void Sprite::unflatten() {
    if (!_recording) return;
    _recording.reset();
    paintChanged();
}

void Sprite::setKeepsPaint(bool keeps) {
    if (keeps == keepsPaint()) return;
    _kept = keeps ? std::make_unique<KeptPaint>() : nullptr;
    // The new kept paint is still empty, so the next `renderKept` has to walk.
    _unchanged = false;
}

Rect Sprite::extent(const Matrix& transform) const {
    Rect box;
    // Hidden children count too, and a recording is not consulted.
    for (const auto& child : _children) box = box.united(child->extent(child->matrix().then(transform)));
    // With nothing inside, the answer is the placed origin with no size, so the sprite's position
    // is still told.
    return box.isEmpty() ? transform.transformBounds({}) : box;
}

DisplayObject* Sprite::hitTest(Point point, bool forTouch) {
    if (forTouch && !(visible() && touchable())) return nullptr;
    // From last to first, since the last child is painted on top. The point is taken into the
    // child's coordinates by the inverse of its matrix.
    for (const auto& child : std::views::reverse(_children)) {
        if (DisplayObject* hit = child->hitTest(child->matrix().inverted().transform(point), forTouch)) return hit;
    }
    return nullptr;
}

void Sprite::dispose() {
    unflatten();
    if (_kept) _kept->clear();
    // Walks a copy, in case disposing of a child changes the list.
    for (const auto& child : std::vector(_children)) child->dispose();
}

void Sprite::render(Painter& painter, const Placement& placement) {
    if (_recording) {
        _recording->replay(painter, placement);
    } else {
        renderChildren(painter, placement);
    }
}

void Sprite::renderChildren(Painter& painter, const Placement& placement) {
    WalkTrail* trail = painter.trail();
    PaintKeeper* keeper = painter.keeper();
    if (trail) trail->noteInner(_children.data());
    // Read once for the whole loop, so rendering a child must not remove any from this list.
    const std::size_t count = _children.size();
    for (std::size_t i = 0; i < count; ++i) {
        const DisplayObject& child = *_children[i];
        // The trail is told of hidden children as well, hence before the test that skips them.
        if (trail) trail->pass(child);
        if (!*child._visible || *child._alpha <= 0) continue;
        const Placement nested = placement.nested(child.matrix(), *child._alpha);
        if (!child._isSprite) {
            _children[i]->render(painter, nested);
            continue;
        }
        const auto& sprite = static_cast<const Sprite&>(child);
        const PaintBounds& bounds = sprite.paintBounds();
        // Empty bounds count as beyond even for a painter without a reach. Only sprites are
        // tested; other children were painted above without a test.
        const bool passedOver = bounds.liesBeyond(painter, nested.matrix);
#ifdef VOSTRANE_CHECK_PAINT_BOUNDS
        // What the walk passes over is walked all the same, painting nothing, so that what it paints is checked too.
        if (auto* check = dynamic_cast<PaintCheck*>(&painter)) {
            // A kept sprite is checked as one that is passed over, and then sends what it kept.
            check->enter(sprite, bounds, nested.matrix, passedOver || (sprite._kept && keeper));
            // While the entry discards, the check gives neither trail nor keeper, so this walk
            // leaves the trail alone and no kept sprite further down sends anything.
            _children[i]->render(painter, nested);
            check->leave();
            if (!passedOver && sprite._kept && keeper) static_cast<Sprite&>(*_children[i]).renderKept(*keeper, nested);
            continue;
        }
#endif
        if (passedOver) continue;
        if (sprite._kept && keeper) {
            static_cast<Sprite&>(*_children[i]).renderKept(*keeper, nested);
        } else {
            _children[i]->render(painter, nested);
        }
    }
}

// Sends the kept patches again, moved by a shift, when nothing below has reported a change and the
// new placement differs by no more than a shift can express. Otherwise the sprite is walked into
// its kept paint afresh and the subtree is marked unchanged.
void Sprite::renderKept(PaintKeeper& keeper, const Placement& placement) {
    if (_unchanged) {
        if (const auto shift = _kept->shiftFor(placement)) {
#ifdef VOSTRANE_CHECK_PAINT_BOUNDS
            checkKept(placement, *shift);
#endif
            keeper.paintKept(*_kept, *shift);
            return;
        }
    }
    _kept->restart(placement, keeper);
    render(*_kept, placement);
    if (!_kept->finish(markUnchanged(true))) keeper.noteUnkept();
}

// Marks this sprite and those below it, hidden ones included, because a change climbs only through
// marked sprites. Kept sprites below are not entered. The result tells whether a sprite that is
// drawn here changes on each render.
bool Sprite::markUnchanged(bool drawn) const {
    _unchanged = true;
    bool changes = drawn && changesOnRender();
    // What a flattened sprite draws is its recording; a hidden child shows nothing, until its showing is reported.
    const bool childrenDrawn = drawn && !_recording;
    for (const auto& child : _children) {
        if (child->_isSprite && !static_cast<const Sprite&>(*child)._kept) {
            const bool shown = childrenDrawn && *child->_visible && *child->_alpha > 0;
            // The call stands before the `||`, which would otherwise skip marking the remaining
            // sprites once one of them changes.
            changes = static_cast<const Sprite&>(*child).markUnchanged(shown) || changes;
        }
    }
    return changes;
}

void Sprite::checkKept(const Placement& placement, Point shift) {
    // Takes the patches of the comparing walk and drops them, so that the check adds nothing to
    // the picture.
    struct Nowhere final : PaintKeeper {
        void paintPlaced(const PlacedPatch& /*patch*/) override {}
        void paintKept(const KeptPaint& /*kept*/, Point /*shift*/) override {}
    } nowhere;
    KeptPaint fresh;
    fresh.restart(placement, nowhere);
    render(fresh, placement);
    if (const auto difference = _kept->differenceFrom(fresh, shift)) {
        throw Error(
            "{} \"{}\" sends a kept paint that its walk no longer paints: {}; something below changed what "
            "it paints without reporting it",
            qualifiedClassName(typeid(*this)), name(), *difference);
    }
}

// The budget is shared by the whole descent and counts children. With 10, a sprite of 6 leaves 4,
// so a sprite of 5 below it becomes boundless and makes its ancestors in this measuring boundless
// too. That costs only the chance to pass them over. Bounds already known use no budget.
const PaintBounds& Sprite::measurePaint(std::size_t& budget) const {
    if (_paintBoundsKnown) return _paintBounds;
    PaintBounds bounds;
    measureOwnPaint(bounds);
    if (_recording) {
        bounds.add(_recording->bounds(), {});
    } else if (_children.size() > budget || changesOnRender()) {
        bounds.makeBoundless();
    } else {
        budget -= _children.size();
        for (const auto& child : _children) {
            // Nothing can narrow boundless bounds, so the remaining children are left unmeasured.
            if (bounds.isBoundless()) break;
            if (child->_isSprite) {
                bounds.add(static_cast<const Sprite&>(*child).measurePaint(budget), child->matrix());
            } else {
                // Visibility plays no part, so a hidden child widens the bounds as well.
                bounds.add(child->extent({}), child->matrix());
            }
        }
    }
    // A boundless result is kept too, and is not measured again until a change forgets it.
    _paintBounds = bounds;
    _paintBoundsKnown = true;
    return _paintBounds;
}

// Measures without the budget and ignoring kept results, then compares each sprite's kept bounds
// with the fresh ones. It takes the same steps in the same order as `measurePaint`, so the
// comparison can be exact.
PaintBounds Sprite::measureAfresh() const {
    PaintBounds bounds;
    measureOwnPaint(bounds);
    const bool byChildren = !_recording && !changesOnRender();
    if (_recording) {
        bounds.add(_recording->bounds(), {});
    } else if (changesOnRender()) {
        bounds.makeBoundless();
    }
    // Every child is measured, even where it adds nothing, so that what it keeps is checked too.
    for (const auto& child : _children) {
        if (child->_isSprite) {
            const PaintBounds inner = static_cast<const Sprite&>(*child).measureAfresh();
            if (byChildren) bounds.add(inner, child->matrix());
        } else if (byChildren) {
            bounds.add(child->extent({}), child->matrix());
        }
    }
    // Kept bounds may be boundless where the fresh ones are not, for instance when the budget ran
    // out; that hides nothing.
    if (_paintBoundsKnown && !_paintBounds.isBoundless() && !(_paintBounds == bounds)) {
        throw Error(
            "{} \"{}\" keeps the paint bounds {} but paints {}: something changed what it paints without "
            "paintChanged",
            qualifiedClassName(typeid(*this)), name(), describe(_paintBounds), describe(bounds));
    }
    return bounds;
}

void Sprite::noteChangeBelow(bool bounds) const {
    if (bounds) forgetPaintBounds();
    // Stops at the first sprite already cleared, so repeated changes between two walks do not
    // climb again.
    for (const Sprite* sprite = this; sprite && sprite->_unchanged; sprite = sprite->_parent) {
        sprite->_unchanged = false;
    }
}

void Sprite::forgetPaintBounds() const {
    // Unknown bounds may end the climb: an ancestor that keeps a box from its children has
    // measured every sprite among them, and one that is boundless or flattened does not rest on
    // them.
    for (const Sprite* sprite = this; sprite && sprite->_paintBoundsKnown; sprite = sprite->_parent) {
        sprite->_paintBoundsKnown = false;
    }
}

void Sprite::announceStage(bool onStage) {
    // Hearing the same news twice does nothing, which lets a removal announce an arrival that may
    // already have been told.
    if (_onStage == onStage) return;
    // Its pictures go with the last other user.
    if (!onStage && _kept) _kept->clear();
    DisplayObject::announceStage(onStage);
    // The sprite's own announcement comes first. The children are then told `_onStage` as it
    // stands, not the argument, since a listener may have moved the sprite on or off the stage
    // again.
    forEachOfCopy(_children, [this](const DisplayObjectPtr& child) {
        // A listener may have moved the child, or this sprite.
        if (child->_parent == this) child->announceStage(_onStage);
    });
}

}  // namespace platform
