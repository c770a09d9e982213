/*
 * Keeps a node's transform in two forms, places it in its tree and draws it. The matrix is what
 * drawing and bounds use; scale, rotation and skew are its parts, and each setter brings the two
 * into step. Changes to shown fields pass through change, which calls invalidate, and that climbs
 * the parents. Painting goes straight to the target unless filters or colours call for a layer in
 * between.
 */
#include "platform/canvas/Node.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas/Stage.h"

namespace platform::native {
namespace {

/// The target and the strip round it from which the filters can reach into it.
PixelRect areaOfInfluence(const Bitmap& target, const Filters& filters) {
    const PixelRect spread = filteredRect(filters, PixelRect{});
    // The whole spread goes on each side, since a filter may reach further one way than the other.
    // Halving the room that is left keeps the target and both margins within MAX_SIDE.
    const int marginX = std::min(spread.width, (Bitmap::MAX_SIDE - target.width()) / 2);
    const int marginY = std::min(spread.height, (Bitmap::MAX_SIDE - target.height()) / 2);
    return {-marginX, -marginY, target.width() + 2 * marginX, target.height() + 2 * marginY};
}

}  // namespace

Stage* Node::stage() {
    // Only the top of the tree is tested, so a node in a detached branch gets null.
    return _parent ? _parent->stage() : dynamic_cast<Stage*>(this);
}

void Node::removeFromParent() {
    if (_parent) _parent->removeChild(*this);
}

void Node::setMatrix(const Matrix& matrix) {
    // A mirror is put down to the axis that leaves the smaller rotation.
    const bool mirrored = matrix.determinant() < 0;
    // With a = -1 and d = 1 the mirror goes to x: scale (-1, 1) and rotation 0, where a mirrored y
    // would need half a turn.
    const double signX = mirrored && matrix.a < 0 ? -1 : 1;
    const double signY = mirrored ? -signX : 1;
    _scale = {signX * std::hypot(matrix.a, matrix.b), signY * std::hypot(matrix.c, matrix.d)};
    // An axis without length has no angle of its own.
    const double yAxis = _scale.y == 0 ? 0 : std::atan2(-signY * matrix.c, signY * matrix.d);
    // A flat x axis borrows the angle of the y axis, which makes the skew 0.
    _rotation = _scale.x == 0 ? yAxis : std::atan2(signX * matrix.b, signX * matrix.a);
    _skew = _scale.y == 0 ? 0 : yAxis - _rotation;
    change(_matrix, matrix);
}

void Node::setPosition(Point position) {
    change(_matrix, {_matrix.a, _matrix.b, _matrix.c, _matrix.d, position.x, position.y});
}

void Node::setScale(double x, double y) {
    _scale = {x, y};
    composeMatrix();
}

void Node::setRotation(double angle) {
    _rotation = angle;
    composeMatrix();
}

// Rebuilds the matrix from its parts and keeps the translation. As the angles are stored apart, a
// scale set to 0 and back to 1 restores the rotation.
void Node::composeMatrix() {
    const double yAxis = _rotation + _skew;
    change(_matrix, {_scale.x * std::cos(_rotation), _scale.x * std::sin(_rotation), -_scale.y * std::sin(yAxis),
                     _scale.y * std::cos(yAxis), x(), y()});
}

Matrix Node::globalMatrix() const {
    return _parent ? _matrix.then(_parent->globalMatrix()) : _matrix;
}

Rect Node::bounds(const Node& space) const {
    Matrix transform;
    for (const Node* node = this; node != &space; node = node->_parent) {
        // Past the top of the tree, space is no ancestor and the transform is global, so the way
        // down goes through the inverse of space's own.
        if (!node) return boundsUnder(transform.then(space.globalMatrix().inverted()));
        transform = transform.then(node->_matrix);
    }
    return boundsUnder(transform);
}

Node* Node::hitTest(Point point) {
    return _visible && _clickable && contentBounds().contains(point) ? this : nullptr;
}

void Node::drawInto(Bitmap& target, const Matrix& matrix, const ColorTransform& colors, DrawQuality quality) const {
    paintWithEffects(target, matrix, {}, colors, quality);
}

void Node::paintWithEffects(Bitmap& target, const Matrix& transform, const Filters& filters,
                            const ColorTransform& colors, DrawQuality quality) const {
    if (target.empty()) return;
    if (filters.empty() && colors.isIdentity()) {
        paint(target, transform, quality);
        return;
    }
    // Cropped before filtering, but with the margin, so that ink just outside the target can still
    // blur or cast a shadow into it.
    const PixelRect area = filteredRect(filters, inkBounds(transform)).intersection(areaOfInfluence(target, filters));
    if (area.empty()) return;
    Bitmap layer(area.width, area.height);
    // The layer's pixel (0, 0) stands for the area's corner, so painting is moved back by it and
    // blend puts it in place again.
    paint(layer, transform.then(Matrix::translation(-area.x, -area.y)), quality);
    for (const Filter& filter : filters) applyFilter(filter, layer);
    colors.apply(layer);
    target.blend(layer, area.x, area.y);
}

void Node::invalidate() {
    if (_parent) _parent->invalidate();
}

PixelRect Node::inkBounds(const Matrix& transform) const {
    return PixelRect::around(boundsUnder(transform));
}

EventDispatcher* Node::eventParent() const {
    return _parent;
}

}  // namespace platform::native
