/*
 * Keeps an object's place, turn, scale and opacity, and derives the matrix and bounds that
 * drawing, hit tests and coordinate changes use. Setters store the parts through `assign`; a real
 * change goes on to `changed`, which marks the matrix stale if the place changed and tells the
 * sprite concerned, the object itself or its parent. The matrix is composed again on its next
 * read. Questions about the wider tree are answered by following the `_parent` links.
 */
#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/display/Stage.h"

namespace platform {
namespace {

/// Axes that are square to within this angle count as rotated, not skewed.
constexpr double SKEW_TOLERANCE = 1e-4;

// One count per thread: an object must end on the thread that made it for the count to hold.
thread_local int liveObjects = 0;

constexpr Bend UNBENT{};

}  // namespace

DisplayObject::DisplayObject() {
    ++liveObjects;
}

DisplayObject::~DisplayObject() {
    --liveObjects;
}

int DisplayObject::liveCount() {
    return liveObjects;
}

void DisplayObject::setPosition(double x, double y) {
    setX(x);
    setY(y);
}

void DisplayObject::setScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void DisplayObject::setAlpha(double alpha) {
    // Written so that a value that is not a number gives 0.
    assign(_alpha, alpha > 0 ? std::min(alpha, 1.0) : 0.0, Change::Opacity);
}

// The reference lasts only until the bend is next set, which may free the box; `bendBy` therefore
// edits a copy.
const Bend& DisplayObject::bend() const {
    const Bend* bent = _bend->get();
    return bent ? *bent : UNBENT;
}

void DisplayObject::composeMatrix() const {
    const Bend& bent = bend();
    const double across = bent.rotation + bent.skew.y;
    const double down = bent.rotation + bent.skew.x;
    // The pivot goes to the origin, then come scale and turn, then the position. With pivot (10,
    // 0), scale 2, a quarter turn and position (100, 50), the point (11, 0) becomes (1, 0), then
    // (0, 2), then (100, 52).
    _matrix = Matrix::translation(-bent.pivot.x, -bent.pivot.y)
                  .then({_scale->x * std::cos(across), _scale->x * std::sin(across), -_scale->y * std::sin(down),
                         _scale->y * std::cos(down), _position->x, _position->y});
    _matrixIsStale = false;
}

void DisplayObject::setMatrix(const Matrix& matrix) {
    // A mirror goes into the scale of the axis that leaves the smaller turn.
    const bool mirrored = matrix.determinant() < 0;
    const double signX = mirrored && matrix.a <= matrix.d ? -1 : 1;
    const double signY = mirrored && matrix.a > matrix.d ? -1 : 1;
    const double across = std::atan2(matrix.b * signX, matrix.a * signX);
    const double down = std::atan2(-matrix.c * signY, matrix.d * signY);
    // The remainder makes angles a full turn apart count as equal, as pi and -pi are.
    const bool square = std::abs(std::remainder(across - down, 2 * std::numbers::pi)) < SKEW_TOLERANCE;

    // The parts may come out as they were while the matrix differs from theirs by a rounding.
    const bool moved = !(this->matrix() == matrix);
    assign(_position, Point{matrix.tx, matrix.ty}, Change::Transform);
    assign(_scale, Point{signX * std::hypot(matrix.a, matrix.b), signY * std::hypot(matrix.c, matrix.d)},
           Change::Transform);
    assign(_bend, square ? Bend{.rotation = across} : Bend{.skew = {down, across}}, Change::Transform);
    if (moved) changed(Change::Transform);
    // The matrix is kept exactly as given until a part changes; composing it from the parts could
    // differ by a rounding.
    _matrix = matrix;
    _matrixIsStale = false;
}

void DisplayObject::changed(Change change) const {
    if (change == Change::Transform) _matrixIsStale = true;
    const bool ownLook = change == Change::Look || change == Change::Order;
    // Seen from above, a change of an object's place or opacity, or of what a leaf paints, is a change of its parent.
    const Sprite* keeper = ownLook && _isSprite ? static_cast<const Sprite*>(this) : _parent;
    if (!keeper) return;
    // Opacity and order leave the bounds as they are: hidden children count in them.
    keeper->noteChangeBelow(change == Change::Transform || change == Change::Look);
}

void DisplayObject::setWidth(double width) {
    // The width is measured at scale 1: a natural 50 and a wanted 100 give scale 2. An object
    // without width stays at scale 1.
    setScaleX(1);
    const double natural = bounds().width;
    if (natural > 0) setScaleX(width / natural);
}

void DisplayObject::setHeight(double height) {
    setScaleY(1);
    const double natural = bounds().height;
    if (natural > 0) setScaleY(height / natural);
}

Rect DisplayObject::bounds() const {
    return extent(matrix());
}

Rect DisplayObject::boundsIn(const DisplayObject& space) const {
    Matrix upwards;
    for (const DisplayObject* node = this; node; node = node->_parent) {
        if (node == &space) return extent(upwards);
        upwards = upwards.then(node->matrix());
    }
    // Reached when `space` is not on the way up: `upwards` then leads to the root, and the inverse
    // leads down from there into `space`.
    return extent(upwards.then(space.globalMatrix().inverted()));
}

Matrix DisplayObject::globalMatrix() const {
    return _parent ? matrix().then(_parent->globalMatrix()) : matrix();
}

Point DisplayObject::localToGlobal(Point point) const {
    return globalMatrix().transform(point);
}

Point DisplayObject::globalToLocal(Point point) const {
    return globalMatrix().inverted().transform(point);
}

DisplayObject* DisplayObject::hitTest(Point point, bool forTouch) {
    if (forTouch && !(*_visible && _touchable)) return nullptr;
    return extent({}).contains(point) ? this : nullptr;
}

Stage* DisplayObject::stage() const {
    Sprite* top = _parent;
    while (top && top->_parent) top = top->_parent;
    return dynamic_cast<Stage*>(top);
}

bool DisplayObject::isWithin(const DisplayObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->isWithin(ancestor));
}

void DisplayObject::removeFromParent() {
    if (_parent) _parent->removeChild(*this);
}

EventDispatcher* DisplayObject::eventParent() const {
    return _parent;
}

void DisplayObject::announceStage(bool onStage) {
    if (_onStage == onStage) return;
    // Set before the hook and the listeners run, so that a nested call with the same state ends at
    // the check above.
    _onStage = onStage;
    stageChanged(onStage);
    const std::string_view type = onStage ? DisplayEvent::ADDED_TO_STAGE : DisplayEvent::REMOVED_FROM_STAGE;
    if (hasEventListener(type)) dispatchEvent(DisplayEvent(type));
}

}  // namespace platform
