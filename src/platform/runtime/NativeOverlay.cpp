#include "platform/runtime/NativeOverlay.h"

#include "platform/canvas/Bitmap.h"
#include "platform/canvas/Stage.h"
#include "platform/display/Painter.h"

namespace platform {

void NativeOverlay::render(Painter& painter) {
    const auto& stage = native::Stage::getInstance();
    if (_drawnRevision != stage.revision() || (_texture && !_texture->hasPixels())) redraw(stage);
    if (_texture) painter.paint({.area = _area, .texture = _texture.get()}, {});
}

bool NativeOverlay::isOutOfDate() const {
    return _drawnRevision != native::Stage::getInstance().revision();
}

/// Only the part that shows something is kept: for most of a game the list holds nothing but empty containers.
void NativeOverlay::redraw(const native::Stage& stage) {
    _drawnRevision = stage.revision();
    _texture.reset();
    if (stage.isBlank()) return;
    Bitmap screen;
    stage.render(screen);
    const PixelRect ink = screen.visibleBounds();
    if (ink.empty()) return;
    _texture = Texture::fromBitmap(screen.cropped(ink));
    _area = Matrix::translation(ink.x, ink.y).transformBounds(_texture->area());
}

}  // namespace platform
