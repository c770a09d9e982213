/// A native node that holds others; later children lie on top.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/canvas/Node.h"
#include "platform/core/Error.h"

namespace platform::native {

class Sprite : public Node {
public:
    ~Sprite() override;

    const std::vector<std::shared_ptr<Node>>& children() const { return _children; }
    int numChildren() const { return static_cast<int>(_children.size()); }
    /// -1 for a node that is no child.
    int childIndex(const Node& child) const;
    /// Whether the node is this one or lies below it.
    bool contains(const Node& node) const;

    /// The first child of that name, when it is a T.
    template <class T = Node>
    std::shared_ptr<T> childByName(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(findChild(name));
    }

    template <class T = Node>
    std::shared_ptr<T> requireChild(std::string_view name) const {
        if (auto child = childByName<T>(name)) return child;
        throw Error("\"{}\" has no {} named \"{}\"", definitionName(), className(typeid(T)), name);
    }

    /// Takes the node from its present parent. An index outside the list means its nearer end.
    void addChildAt(std::shared_ptr<Node> child, int index);
    void addChild(std::shared_ptr<Node> child) { addChildAt(std::move(child), numChildren()); }
    /// Does nothing for a node that is no child.
    void removeChild(Node& child);
    void removeChildren();

    Rect boundsUnder(const Matrix& transform) const override;
    Node* hitTest(Point point) override;

    /// For a class that a library symbol names as its base: the symbol's children are in place.
    virtual void onSymbolBuilt() {}

protected:
    PixelRect inkBounds(const Matrix& transform) const override;
    void paint(Bitmap& target, const Matrix& transform, DrawQuality quality) const override;

private:
    std::shared_ptr<Node> findChild(std::string_view name) const;
    void detach(Node& child);

    std::vector<std::shared_ptr<Node>> _children;
    /// The children that are hearing of their removal, so that a handler cannot start it a second time.
    std::vector<const Node*> _leaving;
};

}  // namespace platform::native
