/// What the walk below a kept sprite painted, placed on the picture, to be sent again while nothing there changes.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Painter.h"
#include "platform/display/Texture.h"

namespace platform {

class GpuPicture;
class KeptPaint;

/// A patch as a batching painter sends it: its corners on the picture, its texture's coordinates, its colour.
struct PlacedPatch {
    static constexpr std::size_t CORNERS = 4;

    /// Top left, top right, bottom left, bottom right.
    std::array<Point, CORNERS> corners;
    Texture::Coordinates uv;
    /// Premultiplied by the placement's opacity; red, green, blue, alpha.
    std::array<std::uint8_t, 4> color{};
    /// None for a solid colour.
    std::shared_ptr<GpuPicture> picture;
    /// As the patch's: it does not follow a move by a fraction of a pixel.
    bool snapsToPixels = false;
    /// Its picture shares a page, where another may take its place once it is disposed.
    bool isOnPage = false;

    /// Where the corners of `area` land once `matrix` has placed it.
    static std::array<Point, CORNERS> cornersOf(const Rect& area, const Matrix& matrix) {
        const Point origin = matrix.transform({area.x, area.y});
        const Point across{matrix.a * area.width, matrix.b * area.width};
        const Point down{matrix.c * area.height, matrix.d * area.height};
        return {origin, origin + across, origin + down, origin + across + down};
    }
    /// 0xRRGGBB at that opacity.
    static std::array<std::uint8_t, 4> premultiplied(std::uint32_t color, double alpha) {
        const auto opacity = static_cast<std::uint32_t>(std::lrint(alpha * 255));
        const auto channel = [&](int shift) {
            return static_cast<std::uint8_t>((((color >> shift) & 0xFFU) * opacity + 127) / 255);
        };
        return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(opacity)};
    }
    /// None for a patch that must not be drawn: one whose picture is blank on its page.
    static std::optional<PlacedPatch> of(const Patch& patch, const Placement& placement);
};

/// A painter that takes patches placed already, and those that a kept sprite sends again.
class PaintKeeper {
public:
    virtual ~PaintKeeper() = default;
    virtual void paintPlaced(const PlacedPatch& patch) = 0;
    /// Sends the patches of `kept` again, each moved by `shift`.
    virtual void paintKept(const KeptPaint& kept, Point shift) = 0;
    /// What was sent last will not be sent the same way again: something there changes on every render.
    virtual void noteUnkept() {}
};

/// While a kept sprite is walked, it takes what the walk paints, places it, keeps it, and hands it on to the painter
/// of the frame; from then on the sprite sends what it kept. It has no reach: what lies off the picture now may come
/// into it with a move, so the walk below passes over nothing.
class KeptPaint final : public Painter, public PaintKeeper {
public:
    /// Starts anew for a walk at that placement, whose patches go on to `next`.
    void restart(const Placement& placement, PaintKeeper& next);
    /// Once the walk has ended; true when what it kept may be sent again. What a sprite that changes on its next
    /// render paints may not.
    bool finish(bool changesOnRender);
    /// Forgets what it holds, so that the pictures go with their last other user.
    void clear();

    void paint(const Patch& patch, const Placement& placement) override;
    PaintKeeper* keeper() override { return this; }
    void paintPlaced(const PlacedPatch& patch) override;
    void paintKept(const KeptPaint& kept, Point shift) override;
    void noteUnkept() override { _unkept = true; }

    /// By how much its patches move for a walk at `placement`, when they may stand for that walk: the placement
    /// differs from the kept one at most by a translation (by whole pixels where a patch snaps to them), and, where a
    /// patch shows a picture on a shared page, no such picture has lost its pixels since.
    std::optional<Point> shiftFor(const Placement& placement) const;
    const std::vector<PlacedPatch>& patches() const { return _patches; }

    /// Neighbours in the order of painting, with the box round their corners on the picture, so that a painter can
    /// pass over a run that a move leaves off its picture: a kept layer of the whole town is mostly off screen.
    struct Run {
        /// One past its last patch.
        std::size_t end = 0;
        double left = 0, top = 0, right = 0, bottom = 0;
    };
    const std::vector<Run>& runs() const { return _runs; }
    /// Patches per run.
    static constexpr std::size_t RUN_LENGTH = 16;
    /// What differs between the patches of `fresh` and these moved by `shift`, beyond the rounding of the two ways
    /// of placing them; none when nothing does.
    std::optional<std::string> differenceFrom(const KeptPaint& fresh, Point shift) const;

private:
    /// Keeps the patch, placed, and takes it into the last run.
    void keep(const PlacedPatch& patch);

    std::vector<PlacedPatch> _patches;
    std::vector<Run> _runs;
    Placement _placement;
    PaintKeeper* _next = nullptr;
    std::uint64_t _blankings = 0;
    /// A patch snaps to whole pixels.
    bool _snaps = false;
    /// A patch shows a picture on a shared page.
    bool _onPages = false;
    /// Something will be drawn otherwise: a patch was blank on its page, or a kept sprite below cannot keep.
    bool _unkept = false;
    bool _reusable = false;
};

}  // namespace platform
