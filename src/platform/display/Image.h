/// A quad that shows a texture, at the texture's own size.
#pragma once

#include "platform/display/Quad.h"
#include "platform/display/Texture.h"

namespace platform {

class Image : public Quad {
public:
    /// Throws without a texture.
    explicit Image(TexturePtr texture);

    const TexturePtr& texture() const { return *_texture; }
    /// The image takes the new texture's size and keeps its scale.
    void setTexture(TexturePtr texture);

    /// Makes the texture coordinates run from (0, 0) to (columns, rows): the texture, a sub-texture as well,
    /// repeats that many times within the image's unchanged size.
    void setRepeat(int columns, int rows);
    int repeatColumns() const { return *_columns; }
    int repeatRows() const { return *_rows; }

    /// Rounds the image's place on screen to whole pixels, which keeps drawn text sharp.
    void setSnapsToPixels(bool snaps) { assign(_snapsToPixels, snaps, Change::Look); }

    void render(Painter& painter, const Placement& placement) override;

private:
    void renderTiles(Painter& painter, const Placement& placement) const;

    Shown<TexturePtr> _texture;
    Shown<int> _columns = 1;
    Shown<int> _rows = 1;
    Shown<bool> _snapsToPixels = false;
};

}  // namespace platform
