/*
 * Turns a display object into a frame: convertFrameInBmp measures the marker, or the whole target
 * when there is none, and draws the target into a picture sized for that area. The frame records
 * where the object's origin falls, and reduceBitmap can later cut a smaller picture out of it,
 * made by the same picture factory. The debug colour is shared by all instances, so switching it
 * on changes what reduceBitmap fills with everywhere. After destroy, whatever needs the target
 * throws.
 */
#include "ostrel/effects/RasterizeMgr.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ostrel/effects/VlemBitmap.h"
#include "ostrel/system/Config.h"
#include "platform/core/Convert.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"

namespace ostrel {
namespace {

constexpr int WIDEST_USUAL_PICTURE = 1024;

// DEBUG_ARGB stays 0 until setDebugARGB stores a colour, so transparentColor can return it without
// testing the flag.
struct DebugColor : Singleton<DebugColor> {
    bool USE_DEBUG_ARGB = false;
    std::uint32_t DEBUG_ARGB = 0;
};

/// Saturates, so that an absurd length is refused by the picture instead of wrapping round.
int wholePixels(double length) {
    // Rounding up keeps a partly covered last column or row: 60.2 gives 61. A negative length
    // gives 0.
    return static_cast<int>(std::clamp<std::int64_t>(toInt64(std::ceil(length)), 0, std::numeric_limits<int>::max()));
}

std::shared_ptr<Bitmap> createVlemBitmapData(int width, int height, bool transparent, std::uint32_t fill) {
    return std::make_shared<VlemBitmapData>(width, height, transparent, fill);
}

}  // namespace

void RasterizeMgr::setDebugARGB(std::uint32_t color) {
    DebugColor::getInstance().USE_DEBUG_ARGB = true;
    DebugColor::getInstance().DEBUG_ARGB = color;
}

std::uint32_t RasterizeMgr::transparentColor() {
    return DebugColor::getInstance().DEBUG_ARGB;
}

// Without mcDraw the marker is looked up through target(), so a null target throws here; with one
// given, it throws at the first drawing instead. The lookup relies on _target being declared, and
// so initialised, before _mcDraw.
RasterizeMgr::RasterizeMgr(std::shared_ptr<native::Sprite> target, std::optional<Rect> drawZone,
                           std::shared_ptr<native::Node> mcDraw, bool useStabilizer, BitmapDataClass bitmapDataClass)
    : _target(std::move(target)),
      _drawZone(drawZone),
      _mcDraw(mcDraw ? std::move(mcDraw) : this->target().childByName("mcDraw")),
      _useStabilizer(useStabilizer),
      _bitmapDataClass(bitmapDataClass ? std::move(bitmapDataClass) : createVlemBitmapData) {
    if (Config::flag("showRasterizations")) setDebugARGB(DEFAULT_DEBUG_ARGB);
}

native::Sprite& RasterizeMgr::target() const {
    if (!_target) throw Error("the rasteriser has no target");
    return *_target;
}

RasterizedFrame RasterizeMgr::convertFrameInBmp(const BitmapMovieClipOptions& options) const {
    const native::Node& zone = _mcDraw ? *_mcDraw : target();
    const Rect area = zone.bounds(target());
    // Hidden before the drawing, or the marker itself would appear in the picture.
    if (_mcDraw) _mcDraw->setVisible(false);

    // Where the target stands in its parent has no bearing on its picture.
    Matrix matrix = target().matrix();
    matrix.a = std::abs(matrix.a);
    matrix.d = std::abs(matrix.d);
    // The area is in the target's own coordinates, so its corner is scaled before it is moved to
    // pixel (0, 0). With area.x -10 and a scale of -2, matrix.a becomes 2 and tx 20; an area 30
    // wide gives a picture 60 wide.
    matrix.tx = -area.x * matrix.a;
    matrix.ty = -area.y * matrix.d;

    const int width = wholePixels(area.width * matrix.a);
    if (width > WIDEST_USUAL_PICTURE) log::debug("{}", WIDEST_USUAL_PICTURE + 1);
    auto picture = _bitmapDataClass(width, wholePixels(area.height * matrix.d), options.isTransparent, 0);
    target().drawInto(*picture, matrix, {}, DrawQuality::Best);

    auto frame = std::make_shared<RasterizedInfos>();
    frame->ownPicture(std::move(picture));
    frame->x = matrix.tx;
    frame->y = matrix.ty;
    frame->snap = options.pixelSnap();
    frame->smooth = options.isSmooth();
    frame->transparent = options.isTransparent;
    return frame;
}

std::shared_ptr<Bitmap> RasterizeMgr::reduceBitmap(const RasterizedInfos& frame, const PixelRect& area) const {
    // The debug fill may be translucent, as DEFAULT_DEBUG_ARGB is, so the new picture gets alpha
    // even for an opaque frame.
    const bool transparent = frame.transparent || DebugColor::getInstance().USE_DEBUG_ARGB;
    auto reduced = _bitmapDataClass(area.width, area.height, transparent, transparentColor());
    if (frame.bmp()) reduced->copyPixels(*frame.bmp(), area, 0, 0);
    return reduced;
}

ColorMatrixFilter RasterizeMgr::getDebugFilter() {
    return {{0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}};
}

// Here box.x and box.y are the distance from the box's corner to the origin, hence the minus signs
// before and after the turn. At scale 2, {5, 5, 10, 20} becomes offset (10, 10) and size 20 by 40.
// A quarter turn that takes (x, y) to (-y, x) then gives offset (30, 10) and size 40 by 20.
RasterizeMgr::TransformedBox RasterizeMgr::convertTransform(const Rect& box) const {
    Point offset{box.x * target().scaleX(), box.y * target().scaleY()};
    TransformedBox result{box.width * target().scaleX(), box.height * target().scaleY(), target().matrix()};
    if (target().rotation() != 0) {
        const Matrix rotation = Matrix::rotation(target().rotation());
        const Rect turned = rotation.transformBounds({-offset.x, -offset.y, result.width, result.height});
        offset = {-turned.x, -turned.y};
        result.width = turned.width;
        result.height = turned.height;
    }
    result.matrix.tx = offset.x;
    result.matrix.ty = offset.y;
    return result;
}

Rect& RasterizeMgr::getBoundingBox(const native::Node& object, Rect& box) {
    if (const auto* container = dynamic_cast<const native::Sprite*>(&object)) {
        for (const auto& child : container->children()) getBoundingBox(*child, box);
    }
    const PixelRect picture{0, 0, std::max(1, toInt32(object.width())), std::max(1, toInt32(object.height()))};
    // Each filter is measured alone on the unfiltered size, and the largest cover wins; their
    // margins are not added up. A cover from -4 that is 108 wide turns a box of 0 and 100 into -4
    // and 108.
    for (const Filter& filter : object.filters()) {
        const PixelRect covered = filteredRect(filter, picture);
        if (covered.width > box.width) {
            box.width = covered.width;
            box.x = std::min<double>(box.x, covered.x);
        }
        if (covered.height > box.height) {
            box.height = covered.height;
            box.y = std::min<double>(box.y, covered.y);
        }
    }
    return box;
}

void RasterizeMgr::destroy() {
    _target.reset();
    _drawZone.reset();
    _mcDraw.reset();
}

}  // namespace ostrel
