/// The painter that draws on the GPU, with as few draw calls as the overlaps of a frame allow.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/display/KeptPaint.h"
#include "platform/display/Painter.h"
#include "platform/display/WalkTrail.h"

namespace platform {

class GpuPicture;

/// What the last frame cost.
struct FrameStats {
    int drawCalls = 0;
    int patchesDrawn = 0;
    int patchesOffScreen = 0;
};

/// Patches that share a picture go out in one call. A patch joins an earlier batch, out of order, whenever
/// no later batch has painted where it lies, so interleaved sheets and scattered labels split few batches.
/// Every buffer is kept from frame to frame: a steady frame allocates nothing.
class BatchRenderer final : public Painter, public PaintKeeper {
public:
    /// Starts a frame of the given size in pixels.
    void begin(int width, int height);
    void paint(const Patch& patch, const Placement& placement) override;
    WalkTrail* trail() override { return &_trail; }
    PaintKeeper* keeper() override { return this; }
    void paintPlaced(const PlacedPatch& patch) override;
    void paintKept(const KeptPaint& kept, Point shift) override;
    /// Hands the frame's batches to the GPU.
    void end();

    const FrameStats& stats() const { return _stats; }

private:
    struct Vertex {
        float x, y;
        float u, v;
        std::array<std::uint8_t, 4> color;
    };
    struct Batch {
        std::shared_ptr<GpuPicture> picture;
        std::vector<Vertex> vertices;
    };
    /// An inclusive range of cells of the overlap grid.
    struct Cells {
        std::size_t left, top, right, bottom;
    };
    using Corners = std::array<Point, PlacedPatch::CORNERS>;

    /// Whether none of the run's patches, moved by `shift`, can reach the frame.
    bool liesBeyond(const KeptPaint::Run& run, Point shift) const;
    /// Throws when one of those patches, moved by `shift`, would have been batched: a run's box that does not hold
    /// its patches. The build with the tests does it for every run passed over.
    void checkPassedOver(const std::vector<PlacedPatch>& patches, std::size_t first, std::size_t end,
                         Point shift) const;
    bool findCells(const Corners& corners, Cells& cells) const;
    Batch& claimBatch(const std::shared_ptr<GpuPicture>& picture, const Cells& cells);
    /// Adds a patch that lies on those cells of the picture to a batch.
    void batch(const Cells& cells, const Corners& corners, const Texture::Coordinates& uv,
               std::array<std::uint8_t, 4> color, const std::shared_ptr<GpuPicture>& picture);
    /// Batches a placed patch at those corners, or counts it off the screen.
    void paintAt(const Corners& corners, const PlacedPatch& patch);
    void growIndices(std::size_t patchCount);
    void submit(const Batch& batch);

    std::vector<Batch> _batches;
    std::size_t _batchCount = 0;
    /// For each cell of the screen, the highest batch that has painted it.
    std::vector<std::int32_t> _topBatch;
    std::size_t _columns = 0;
    double _width = 0;
    double _height = 0;
    std::vector<std::int32_t> _indices;
    FrameStats _stats;
    WalkTrail _trail;
};

}  // namespace platform
