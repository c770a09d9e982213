/*
 * Keeps an ordered list of shared children, each with a raw pointer back to its parent, and
 * combines their matrices on the way down for bounds, hits and painting. A child leaves the list
 * through detach, whether it is removed or moved. Event handlers run in the middle of adding and
 * removing and may change the tree, so ownership is held and parents are checked again around
 * them.
 */
#include "platform/canvas/Sprite.h"

#include <algorithm>

namespace platform::native {
namespace {

// The whole branch is gathered as shared pointers, a parent before its children, before the first
// event goes out. Handlers can then change the child lists without disturbing the loop, and no
// node dies before its turn.
void collectBranch(const std::shared_ptr<Node>& node, std::vector<std::shared_ptr<Node>>& branch) {
    branch.push_back(node);
    if (const auto* sprite = dynamic_cast<const Sprite*>(node.get())) {
        for (const auto& child : sprite->children()) collectBranch(child, branch);
    }
}

/// Skips the nodes that an earlier handler has taken off the stage.
void notifyBranch(const std::shared_ptr<Node>& top, std::string_view type) {
    if (!top->stage()) return;
    std::vector<std::shared_ptr<Node>> branch;
    collectBranch(top, branch);
    for (const auto& node : branch) {
        if (node->stage()) node->dispatchEvent(Event(type));
    }
}

}  // namespace

// Children may live on through other shared pointers, so their raw parent pointers must not
// outlast this sprite.
Sprite::~Sprite() {
    for (const auto& child : _children) child->_parent = nullptr;
}

int Sprite::childIndex(const Node& child) const {
    const auto found = std::ranges::find(_children, &child, [](const auto& node) { return node.get(); });
    return found == _children.end() ? -1 : static_cast<int>(found - _children.begin());
}

bool Sprite::contains(const Node& node) const {
    return &node == this || (node.parent() && contains(*node.parent()));
}

std::shared_ptr<Node> Sprite::findChild(std::string_view name) const {
    const auto found = std::ranges::find(_children, name, &Node::name);
    return found == _children.end() ? nullptr : *found;
}

void Sprite::addChildAt(std::shared_ptr<Node> child, int index) {
    if (!child) throw Error("\"{}\" cannot take a null child", name());
    if (const auto* sprite = dynamic_cast<const Sprite*>(child.get()); sprite && sprite->contains(*this)) {
        throw Error("\"{}\" cannot be added to itself or to one of its descendants", child->name());
    }
    // Keeps this sprite alive while handlers run. Unlike shared_from_this, lock() gives null
    // instead of throwing when no shared pointer owns the sprite.
    const auto self = weak_from_this().lock();
    // A move within the same sprite raises no events: the child is only detached and inserted
    // again.
    const bool isNewcomer = child->_parent != this;
    if (isNewcomer) child->removeFromParent();
    if (child->_parent) child->_parent->detach(*child);
    // The index counts the list without the child, which has been detached by now: with A, B, C,
    // moving A to 2 gives B, C, A.
    _children.insert(_children.begin() + std::clamp(index, 0, numChildren()), child);
    child->_parent = this;
    invalidate();
    if (isNewcomer) notifyBranch(child, ADDED_TO_STAGE);
}

void Sprite::removeChild(Node& child) {
    if (child._parent != this) return;
    const auto self = weak_from_this().lock();
    const auto kept = _children[childIndex(child)];
    // The child is still in the list while its branch hears of the removal. If a handler removes
    // it again, that inner call skips the event and detaches at once, and the parent check below
    // then stops the outer call.
    if (std::ranges::find(_leaving, &child) == _leaving.end()) {
        _leaving.push_back(&child);
        notifyBranch(kept, REMOVED_FROM_STAGE);
    }
    if (child._parent == this) detach(child);
}

// The child must be in the list, as childIndex would otherwise give -1, and the caller must hold a
// shared pointer if it uses the child afterwards.
void Sprite::detach(Node& child) {
    std::erase(_leaving, &child);
    child._parent = nullptr;
    _children.erase(_children.begin() + childIndex(child));
    invalidate();
}

void Sprite::removeChildren() {
    const auto self = weak_from_this().lock();
    // Walks a copy, because removeChild shortens the list. A child that a handler has already
    // taken away fails the parent check there.
    for (const auto& child : std::vector(_children)) removeChild(*child);
}

Rect Sprite::boundsUnder(const Matrix& transform) const {
    // With nothing but empty children, the result is an empty rectangle at the sprite's own
    // origin.
    Rect box{transform.tx, transform.ty, 0, 0};
    for (const auto& child : _children) {
        const Rect part = child->boundsUnder(child->matrix().then(transform));
        if (!part.isEmpty()) box = box.united(part);
    }
    return box;
}

Node* Sprite::hitTest(Point point) {
    if (!visible() || !clickable()) return nullptr;
    // From the last child, which lies on top, to the first. The sprite itself is never the hit,
    // only something below it.
    for (auto child = _children.rbegin(); child != _children.rend(); ++child) {
        if (Node* hit = (*child)->hitTest((*child)->matrix().inverted().transform(point))) return hit;
    }
    return nullptr;
}

PixelRect Sprite::inkBounds(const Matrix& transform) const {
    PixelRect ink;
    for (const auto& child : _children) {
        if (child->visible())
            ink = ink.united(filteredRect(child->filters(), child->inkBounds(child->matrix().then(transform))));
    }
    return ink;
}

void Sprite::paint(Bitmap& target, const Matrix& transform, DrawQuality quality) const {
    for (const auto& child : _children) {
        if (!child->visible()) continue;
        child->paintWithEffects(target, child->matrix().then(transform), child->filters(), child->colorTransform(),
                                quality);
    }
}

}  // namespace platform::native
