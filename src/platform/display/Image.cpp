/*
 * Paints a texture over its quad, either as one patch or as a grid of tiles. Setters record a
 * change of look through assign(), and render() reads those values to build the patches, all of
 * which share one placement, rounded first if the image snaps to pixels.
 */
#include "platform/display/Image.h"

#include <cmath>

#include "platform/core/Error.h"
#include "platform/display/Painter.h"
#include "platform/display/WalkTrail.h"

namespace platform {

Image::Image(TexturePtr texture) : Quad(0, 0) {
    setTexture(std::move(texture));
}

void Image::setTexture(TexturePtr texture) {
    // Read before the move below, which leaves the parameter empty.
    if (!texture) throw Error("the image \"{}\" needs a texture", name());
    // The box may stay the same while the picture changes.
    const Rect box = texture->bounds();
    assign(_texture, std::move(texture), Change::Look);
    setBox(box);
}

void Image::setRepeat(int columns, int rows) {
    if (columns < 0 || rows < 0) throw Error("a texture cannot repeat {} by {} times", columns, rows);
    assign(_columns, columns, Change::Look);
    assign(_rows, rows, Change::Look);
}

void Image::render(Painter& painter, const Placement& placement) {
    const Texture* texture = _texture->get();
    if (WalkTrail* trail = painter.trail()) trail->noteInner(texture);
    Placement place = placement;
    // Only the copy's translation is rounded, 10.4 to 10; scale and rotation stay as they are.
    if (*_snapsToPixels) {
        place.matrix.tx = std::round(place.matrix.tx);
        place.matrix.ty = std::round(place.matrix.ty);
    }
    if (*_columns == 1 && *_rows == 1) {
        painter.paint({texture->area(), color(), texture, *_snapsToPixels}, place);
    } else {
        renderTiles(painter, place);
    }
}

/// One patch for each tile, because the GPU's own wrapping would repeat a whole sheet and not a region of it.
void Image::renderTiles(Painter& painter, const Placement& placement) const {
    const double width = box().width / *_columns;
    const double height = box().height / *_rows;
    // A box 100 wide in 4 columns gives tiles 25 wide, the last from 75. With zero columns or rows
    // nothing is painted.
    for (int row = 0; row < *_rows; ++row) {
        for (int column = 0; column < *_columns; ++column) {
            const Rect tile{box().x + column * width, box().y + row * height, width, height};
            painter.paint({tile, color(), _texture->get(), *_snapsToPixels}, placement);
        }
    }
}

}  // namespace platform
