/*
 * Records what a walk paints as patches already placed, so that later frames can send them again
 * without the walk. Between restart() and finish() each patch is kept in painting order, grouped
 * into runs with a box round them, and passed on to the next keeper. Flags gathered on the way
 * tell finish() and shiftFor() whether the record may stand for another placement, and the shift
 * is then all that has to be applied.
 */
#include "platform/display/KeptPaint.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/display/TexturePage.h"

namespace platform {
namespace {

/// In pixels: a corner moved differs from one placed afresh by the rounding of a sum, far below what shows.
constexpr double CORNER_SLACK = 1e-6;

/// Not a number when either is, so that a run with such a corner is never passed over.
double lower(double a, double b) {
    return std::isnan(a) || std::isnan(b) ? std::numeric_limits<double>::quiet_NaN() : std::min(a, b);
}

bool isWhole(double value) {
    return value == std::round(value);
}

bool sameCorners(const PlacedPatch& kept, const PlacedPatch& fresh, Point shift) {
    for (std::size_t i = 0; i < PlacedPatch::CORNERS; ++i) {
        const Point moved = kept.corners[i] + shift;
        // Written as a negated <= because a comparison with NaN is false: such a corner counts as
        // different.
        if (!(std::abs(moved.x - fresh.corners[i].x) <= CORNER_SLACK) ||
            !(std::abs(moved.y - fresh.corners[i].y) <= CORNER_SLACK)) {
            return false;
        }
    }
    return true;
}

bool sameLook(const PlacedPatch& kept, const PlacedPatch& fresh) {
    return kept.picture == fresh.picture && kept.color == fresh.color && kept.uv.left == fresh.uv.left &&
           kept.uv.top == fresh.uv.top && kept.uv.right == fresh.uv.right && kept.uv.bottom == fresh.uv.bottom;
}

}  // namespace

std::optional<PlacedPatch> PlacedPatch::of(const Patch& patch, const Placement& placement) {
    const Texture* texture = patch.texture;
    if (texture && texture->isBlankOnPage()) return std::nullopt;
    return PlacedPatch{cornersOf(patch.area, placement.matrix),
                       texture ? texture->coordinates() : Texture::Coordinates{},
                       premultiplied(patch.color, placement.alpha),
                       texture ? texture->picture() : nullptr,
                       patch.snapsToPixels,
                       texture && texture->isOnPage()};
}

void KeptPaint::restart(const Placement& placement, PaintKeeper& next) {
    _patches.clear();
    _runs.clear();
    _placement = placement;
    _next = &next;
    // Read before the walk, so that a change during it also shows in shiftFor().
    _blankings = PageSlot::blankings();
    _snaps = false;
    _onPages = false;
    _unkept = false;
    _reusable = false;
}

bool KeptPaint::finish(bool changesOnRender) {
    _next = nullptr;
    _reusable = !changesOnRender && !_unkept;
    // What is kept stays for many frames: the room that growing left beyond it would stay with it.
    if (_reusable && _patches.capacity() > _patches.size() + _patches.size() / 4) {
        // For 100 patches, room for 128 is given back while room for 125 stays.
        _patches.shrink_to_fit();
        _runs.shrink_to_fit();
    }
    return _reusable;
}

void KeptPaint::clear() {
    _patches.clear();
    _patches.shrink_to_fit();
    _runs.clear();
    _runs.shrink_to_fit();
    _reusable = false;
}

void KeptPaint::paint(const Patch& patch, const Placement& placement) {
    if (const auto placed = PlacedPatch::of(patch, placement)) {
        paintPlaced(*placed);
    } else {
        // Nothing is kept or passed on for a blank picture, so the record has a gap and must not
        // be sent again.
        _unkept = true;
    }
}

void KeptPaint::paintPlaced(const PlacedPatch& patch) {
    _snaps = _snaps || patch.snapsToPixels;
    _onPages = _onPages || patch.isOnPage;
    keep(patch);
    if (_next) _next->paintPlaced(patch);
}

void KeptPaint::keep(const PlacedPatch& patch) {
    _patches.push_back(patch);
    // Patches 1 to 16 fill the first run; the 17th finds its end at 16 and opens the next.
    if (_runs.empty() || _runs.back().end % RUN_LENGTH == 0) {
        // The box starts at a real corner: started from zeros, it would always stretch to the
        // picture's origin.
        const Point first = patch.corners[0];
        _runs.push_back({_patches.size() - 1, first.x, first.y, first.x, first.y});
    }
    Run& run = _runs.back();
    run.end = _patches.size();
    for (const Point corner : patch.corners) {
        run.left = lower(run.left, corner.x);
        run.top = lower(run.top, corner.y);
        // The greater value, found as a negated least so that NaN still passes through lower():
        // for 3 and 8, -lower(-3, -8) is 8.
        run.right = -lower(-run.right, -corner.x);
        run.bottom = -lower(-run.bottom, -corner.y);
    }
}

void KeptPaint::paintKept(const KeptPaint& kept, Point shift) {
    _snaps = _snaps || kept._snaps;
    _onPages = _onPages || kept._onPages;
    _unkept = _unkept || !kept._reusable;
    // Kept one by one, since the runs here need not begin where those of `kept` do, and their
    // boxes have moved.
    for (const PlacedPatch& patch : kept._patches) {
        PlacedPatch moved = patch;
        for (Point& corner : moved.corners) corner = corner + shift;
        keep(moved);
    }
    // Passed on whole rather than patch by patch, so that the receiver can still use the runs of
    // `kept`.
    if (_next) _next->paintKept(kept, shift);
}

std::optional<Point> KeptPaint::shiftFor(const Placement& placement) const {
    const Matrix& now = placement.matrix;
    const Matrix& then = _placement.matrix;
    // Opacity is already multiplied into the colours, and scale and rotation into the corners;
    // only a translation can be added afterwards.
    if (!_reusable || placement.alpha != _placement.alpha || now.a != then.a || now.b != then.b || now.c != then.c ||
        now.d != then.d || (_onPages && PageSlot::blankings() != _blankings)) {
        return std::nullopt;
    }
    const Point shift{now.tx - then.tx, now.ty - then.ty};
    if (!std::isfinite(shift.x) || !std::isfinite(shift.y)) return std::nullopt;
    // A patch at 10.3 was kept at 10. Moved by 0.4 it would land on 10.4, while a fresh walk
    // rounds 10.7 to 11.
    if (_snaps && !(isWhole(shift.x) && isWhole(shift.y))) return std::nullopt;
    return shift;
}

std::optional<std::string> KeptPaint::differenceFrom(const KeptPaint& fresh, Point shift) const {
    if (fresh._patches.size() != _patches.size()) {
        return fmt::format("{} patches kept where the walk paints {}", _patches.size(), fresh._patches.size());
    }
    // Patches are compared by their place in the painting order, so the same patches in another
    // order count as a difference.
    for (std::size_t i = 0; i < _patches.size(); ++i) {
        const PlacedPatch& kept = _patches[i];
        const PlacedPatch& now = fresh._patches[i];
        if (!sameCorners(kept, now, shift) || !sameLook(kept, now)) {
            return fmt::format("patch {} of {} kept at ({}, {}) where the walk paints it at ({}, {}), or differently",
                               i, _patches.size(), kept.corners[0].x + shift.x, kept.corners[0].y + shift.y,
                               now.corners[0].x, now.corners[0].y);
        }
    }
    return std::nullopt;
}

}  // namespace platform
