/// A painter that keeps what it is given, to paint it again later: the picture of a flattened sprite.
/// The strokes are kept in runs of neighbours in the order of painting, each with the box round them, so that a run
/// that cannot reach the painter's picture is passed over whole: a flattened map is mostly off screen.
#pragma once

#include <memory>
#include <vector>

#include "platform/display/Painter.h"

namespace platform {

class Recording final : public Painter {
public:
    void paint(const Patch& patch, const Placement& placement) override;
    void replay(Painter& painter, const Placement& placement) const;
    /// Round all that it paints, in its own coordinates.
    const PaintBounds& bounds() const { return _bounds; }

    /// Strokes per run.
    static constexpr std::size_t RUN_LENGTH = 16;

private:
    struct Stroke {
        Patch patch;
        Placement placement;
        /// Keeps the patch's texture alive.
        std::shared_ptr<const Texture> texture;
    };

    struct Run {
        /// One past its last stroke.
        std::size_t end = 0;
        /// Of its patches, in the recording's coordinates.
        PaintBounds bounds;
    };

    std::vector<Stroke> _strokes;
    std::vector<Run> _runs;
    PaintBounds _bounds;
};

}  // namespace platform
