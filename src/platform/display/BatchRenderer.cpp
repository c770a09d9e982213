/*
 * Gathers the quads of a frame into batches by picture and draws each batch with one SDL call,
 * while quads that overlap keep their paint order. A frame runs `begin`, the paint calls, then
 * `end`. Each quad's corners become a range of grid cells, `claimBatch` picks a batch from the
 * marks on those cells, and four vertices join it. Nothing reaches SDL until `end` submits the
 * batches in index order. `begin` must lay out the grid for the frame's size before the first quad
 * comes.
 */
#include "platform/display/BatchRenderer.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>

#include "platform/core/Error.h"
#include "platform/display/Gpu.h"
#include "platform/display/GpuPicture.h"
#include "platform/display/Texture.h"

namespace platform {
namespace {

/// Of the overlap grid, in pixels. A patch reads and marks every cell that it touches, and coarser cells see overlaps
/// that are not there: at 32 a scrolling frame of the town takes two calls more than at 16 and less time all told,
/// and 24, 40, 48 and 64 took seven more.
constexpr std::size_t CELL_SIZE = 32;
constexpr std::size_t CORNERS = PlacedPatch::CORNERS;
// Corners run top left, top right, bottom left, bottom right, so the two triangles share the
// diagonal between corners 1 and 2.
constexpr std::array<std::int32_t, 6> TWO_TRIANGLES{0, 1, 2, 1, 3, 2};
/// In pixels round the frame. A patch that `paint` keeps takes its part in the batching even when it covers no
/// pixel, so what is passed over unseen must lie clearly outside, whatever the rounding.
constexpr double UNSEEN_MARGIN = 1;

}  // namespace

void BatchRenderer::begin(int width, int height) {
    _width = width;
    _height = height;
    // The extra column and row take positions that `findCells` clamps to the far edge: at a width
    // of 640, x = 640 falls in cell 20, so 21 columns are needed. The marks start at 0 because a
    // quad on unpainted cells may join any batch from 0 on.
    _columns = static_cast<std::size_t>(width) / CELL_SIZE + 1;
    _topBatch.assign(_columns * (static_cast<std::size_t>(height) / CELL_SIZE + 1), 0);
    _batchCount = 0;
    setReach(Rect{0, 0, _width, _height}.inflated(UNSEEN_MARGIN, UNSEEN_MARGIN));
    _stats = {};
    _trail.restart();
}

void BatchRenderer::paint(const Patch& patch, const Placement& placement) {
    const Corners corners = PlacedPatch::cornersOf(patch.area, placement.matrix);
    Cells cells{};
    if (!findCells(corners, cells)) {
        ++_stats.patchesOffScreen;
        return;
    }
    const Texture* texture = patch.texture;
    if (texture && texture->isBlankOnPage()) return;
    // Quads without a texture share a null picture, so they batch with one another as quads of one
    // sheet do.
    static const std::shared_ptr<GpuPicture> SOLID;
    batch(cells, corners, texture ? texture->coordinates() : Texture::Coordinates{},
          PlacedPatch::premultiplied(patch.color, placement.alpha), texture ? texture->picture() : SOLID);
}

void BatchRenderer::paintPlaced(const PlacedPatch& patch) {
    paintAt(patch.corners, patch);
}

void BatchRenderer::paintKept(const KeptPaint& kept, Point shift) {
    const std::vector<PlacedPatch>& patches = kept.patches();
    std::size_t first = 0;
    // A run gives only its end and starts where the one before ended: ends 3 and 8 stand for
    // patches 0 to 2 and 3 to 7. So `first` must move on past a skipped run too.
    for (const KeptPaint::Run& run : kept.runs()) {
        if (liesBeyond(run, shift)) {
#ifdef VOSTRANE_CHECK_PAINT_BOUNDS
            checkPassedOver(patches, first, run.end, shift);
#endif
        } else {
            for (std::size_t i = first; i < run.end; ++i) {
                const Corners& at = patches[i].corners;
                paintAt({at[0] + shift, at[1] + shift, at[2] + shift, at[3] + shift}, patches[i]);
            }
        }
        first = run.end;
    }
}

bool BatchRenderer::liesBeyond(const KeptPaint::Run& run, Point shift) const {
    // Clear of the frame by the margin, as `findCells` would find each of its patches; a box that is not a number
    // is not passed over.
    return run.right + shift.x < -UNSEEN_MARGIN || run.left + shift.x > _width + UNSEEN_MARGIN ||
           run.bottom + shift.y < -UNSEEN_MARGIN || run.top + shift.y > _height + UNSEEN_MARGIN;
}

void BatchRenderer::checkPassedOver(const std::vector<PlacedPatch>& patches, std::size_t first, std::size_t end,
                                    Point shift) const {
    for (std::size_t i = first; i < end; ++i) {
        const Corners& at = patches[i].corners;
        Cells cells{};
        if (findCells({at[0] + shift, at[1] + shift, at[2] + shift, at[3] + shift}, cells)) {
            throw Error("a kept run of patches {} to {} was passed over, but patch {} reaches the frame at ({}, {})",
                        first, end, i, at[0].x + shift.x, at[0].y + shift.y);
        }
    }
}

void BatchRenderer::paintAt(const Corners& corners, const PlacedPatch& patch) {
    Cells cells{};
    if (findCells(corners, cells)) {
        batch(cells, corners, patch.uv, patch.color, patch.picture);
    } else {
        ++_stats.patchesOffScreen;
    }
}

void BatchRenderer::batch(const Cells& cells, const Corners& corners, const Texture::Coordinates& uv,
                          std::array<std::uint8_t, 4> color, const std::shared_ptr<GpuPicture>& picture) {
    // The reference holds only until the next claim, which may move the batches. The vertices
    // follow at once, as `submit` reads the first vertex of every claimed batch.
    Batch& batch = claimBatch(picture, cells);
    const auto vertex = [&](const Point& at, float u, float v) {
        return Vertex{static_cast<float>(at.x), static_cast<float>(at.y), u, v, color};
    };
    batch.vertices.insert(batch.vertices.end(),
                          {vertex(corners[0], uv.left, uv.top), vertex(corners[1], uv.right, uv.top),
                           vertex(corners[2], uv.left, uv.bottom), vertex(corners[3], uv.right, uv.bottom)});
    ++_stats.patchesDrawn;
}

void BatchRenderer::end() {
    for (std::size_t i = 0; i < _batchCount; ++i) {
        submit(_batches[i]);
        // Lets go of the picture, so that the renderer does not keep it alive between frames.
        _batches[i].picture.reset();
    }
}

bool BatchRenderer::findCells(const Corners& corners, Cells& cells) const {
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    // Written so that a corner that is not a number counts as off screen.
    if (!(right > 0 && left < _width && bottom > 0 && top < _height)) return false;
    // Clamped before the cast, since a negative position has no unsigned value. A quad from x = 40
    // to 70 takes cells 1 and 2; one that ends at exactly 64 marks cell 2 as well, which may cost
    // a batch but not the order.
    const auto cell = [](double position, double limit) {
        return static_cast<std::size_t>(std::clamp(position, 0.0, limit)) / CELL_SIZE;
    };
    cells = {cell(left, _width), cell(top, _height), cell(right, _width), cell(bottom, _height)};
    return true;
}

// A quad may join only the highest batch marked in its cells or a later one, or it would be drawn
// beneath what was painted before it. Say sheet A paints cell 1 (batch 0) and sheet B paints over
// it (batch 1). A at cell 9 finds 0 and joins batch 0; A at cell 1 finds 1, does not match B, and
// opens batch 2.
BatchRenderer::Batch& BatchRenderer::claimBatch(const std::shared_ptr<GpuPicture>& picture, const Cells& cells) {
    const std::size_t span = cells.right - cells.left + 1;
    std::int32_t lowestAllowed = 0;
    for (std::size_t row = cells.top; row <= cells.bottom; ++row) {
        const std::int32_t* first = &_topBatch[row * _columns + cells.left];
        for (std::size_t i = 0; i < span; ++i) {
            lowestAllowed = std::max(lowestAllowed, first[i]);
        }
    }

    auto index = static_cast<std::size_t>(lowestAllowed);
    while (index < _batchCount && _batches[index].picture != picture) {
        ++index;
    }
    if (index == _batchCount) {
        // The list never shrinks, so a batch used again keeps its vertex memory and must be
        // emptied here.
        _batches.resize(std::max(_batches.size(), ++_batchCount));
        _batches[index].picture = picture;
        _batches[index].vertices.clear();
    }

    for (std::size_t row = cells.top; row <= cells.bottom; ++row) {
        std::fill_n(&_topBatch[row * _columns + cells.left], span, static_cast<std::int32_t>(index));
    }
    return _batches[index];
}

void BatchRenderer::growIndices(std::size_t patchCount) {
    // Each batch counts its vertices from 0, so one index list serves them all. With one patch
    // covered already, a count of 2 adds 4, 5, 6, 5, 7, 6.
    for (std::size_t patch = _indices.size() / TWO_TRIANGLES.size(); patch < patchCount; ++patch) {
        for (const std::int32_t corner : TWO_TRIANGLES) {
            _indices.push_back(static_cast<std::int32_t>(patch * CORNERS) + corner);
        }
    }
}

void BatchRenderer::submit(const Batch& batch) {
    SDL_Renderer* renderer = Gpu::getInstance().renderer();
    SDL_Texture* texture = batch.picture ? batch.picture->handle() : nullptr;
    // A picture without a texture drops its batch, though the patches are already in
    // `patchesDrawn`. A null picture is still drawn, in the vertex colours alone.
    if (!renderer || (batch.picture && !texture)) return;
    const std::size_t patchCount = batch.vertices.size() / CORNERS;
    growIndices(patchCount);
    const Vertex& first = batch.vertices.front();
    constexpr int STRIDE = sizeof(Vertex);
    if (SDL_RenderGeometryRaw(renderer, texture, &first.x, STRIDE, reinterpret_cast<const SDL_Color*>(&first.color),
                              STRIDE, &first.u, STRIDE, static_cast<int>(batch.vertices.size()), _indices.data(),
                              static_cast<int>(patchCount * TWO_TRIANGLES.size()), sizeof(std::int32_t)) != 0) {
        throw Error("cannot draw: {}", SDL_GetError());
    }
    ++_stats.drawCalls;
}

}  // namespace platform
