/// A native node that shows vector figures.
#pragma once

#include <vector>

#include "platform/canvas/Node.h"

namespace platform::native {

/// `create<Shape>(Figure{.path = VectorPath::rectangle({0, 0, 80, 40}, 8), .fill = 0xFF5DB130})`
class Shape : public Node {
public:
    Shape() = default;
    explicit Shape(Figure figure) { _figures.push_back(std::move(figure)); }

    /// On top of the earlier ones.
    void add(Figure figure);
    void clear();

    Node* hitTest(Point point) override;

protected:
    Rect contentBounds() const override;
    void paint(Bitmap& target, const Matrix& transform, DrawQuality quality) const override;

private:
    std::vector<Figure> _figures;
};

}  // namespace platform::native
