/// A painter that checks, as patches pass through it to another painter, that each lies within the paint bounds of the
/// sprite that it lies in: a sprite that paints beyond them is passed over by the walk where it should show.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/display/Painter.h"

namespace platform {

class Sprite;

class PaintCheck final : public Painter {
public:
    explicit PaintCheck(Painter& painter);

    void paint(const Patch& patch, const Placement& placement) override;
    WalkTrail* trail() override { return isDiscarding() ? nullptr : _painter.trail(); }
    /// What a kept sprite sends goes past the check: the walk checks it first as if it passed the sprite over.
    PaintKeeper* keeper() override { return isDiscarding() ? nullptr : _painter.keeper(); }

    /// The patches painted until the matching `leave` belong to `sprite`, whose bounds `matrix` places. Those of a
    /// sprite that the walk passes over are checked and go no further.
    void enter(const Sprite& sprite, const PaintBounds& bounds, const Matrix& matrix, bool passedOver);
    void leave() { _sprites.pop_back(); }

    /// The first patch that lay beyond the bounds of its sprite, told with the sprite's class and name.
    const std::optional<std::string>& fault() const { return _fault; }

private:
    struct Entered {
        const Sprite* sprite;
        PaintBounds bounds;
        /// Where the bounds lie in the picture's coordinates; none when they are boundless.
        std::optional<Rect> box;
        bool discards;
    };

    static std::vector<Entered>& entered();
    bool isDiscarding() const { return !_sprites.empty() && _sprites.back().discards; }

    Painter& _painter;
    /// Kept from walk to walk, so that a steady frame allocates nothing.
    std::vector<Entered>& _sprites;
    std::optional<std::string> _fault;
};

/// The bounds as a text, for a report.
std::string describe(const PaintBounds& bounds);

}  // namespace platform
