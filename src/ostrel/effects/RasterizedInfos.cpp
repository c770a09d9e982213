/*
 * Manages the pixels behind a frame, which it either holds itself or reaches through a chain of
 * shared frames ending at the owner. A frame can adopt an equal picture with tryShareFrame, or be
 * trimmed: checkBounds measures what a trim would save and doesNeedDescription weighs that against
 * the previous frame, while optimizeBounds cuts the picture at once. Operations on the pixels
 * throw when the owner has no picture.
 */
#include "ostrel/effects/RasterizedInfos.h"

#include <algorithm>

#include "ostrel/effects/ABMCPanelMgr.h"
#include "ostrel/effects/BitmapStoredData.h"
#include "ostrel/effects/RasterizeMgr.h"
#include "platform/canvas/Pixel.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"

namespace ostrel {
namespace {

std::int64_t bitsOf(const PixelRect& area) {
    // Widened before multiplying, since 20000 by 20000 pixels already exceed 32 bits once counted
    // in bits.
    return std::int64_t{area.width} * area.height * RasterizedInfos::BITS_PER_PIXEL;
}

std::string describe(const PixelRect& area) {
    return fmt::format("(x={}, y={}, w={}, h={})", area.x, area.y, area.width, area.height);
}

}  // namespace

RasterizedInfos::DebugCounters& RasterizedInfos::counters() {
    return singleton<DebugCounters>();
}

Bitmap& RasterizedInfos::picture() const {
    if (!bmp()) throw Error("the frame \"{}\" has no picture", id());
    return *bmp();
}

void RasterizedInfos::ownPicture(std::shared_ptr<Bitmap> picture) {
    _bmp = std::move(picture);
    _clone.reset();
    width = _bmp->width();
    height = _bmp->height();
    size = bitsOf(_bmp->rect());
}

void RasterizedInfos::sharePicture(RasterizedFrame other) {
    _clone = std::move(other);
    _bmp.reset();
}

std::string RasterizedInfos::id() const {
    const RasterizedInfos& owner = pictureOwner();
    const auto record = owner.storedData();
    if (!record) return {};
    const auto& frames = record->framesData();
    const auto found = std::ranges::find(frames, &owner, &RasterizedFrame::get);
    return fmt::format("{}_fr{}", record->id(), found - frames.begin() + 1);
}

bool RasterizedInfos::slowBmpComparaison(const RasterizedInfos& other) const {
    return picture() == other.picture();
}

bool RasterizedInfos::tryShareFrame(const RasterizedFrame& other) {
    // The owner test comes before the slow pixel comparison and also prevents a loop: if the other
    // frame already draws on this one, linking back would make pictureOwner recurse for ever.
    if (_clone || &other->pictureOwner() == this || !slowBmpComparaison(*other)) return false;
    sharePicture(other);
    size = other->size;
    snap = other->snap;
    smooth = other->smooth;
    transparent = other->transparent;
    offsetRect = other->offsetRect;
    return true;
}

void RasterizedInfos::checkBounds() {
    offsetRect = picture().visibleBounds();
    // A 100 by 50 picture with 80 by 40 visible gains (5000 - 3200) * 32 = 57600 bits.
    gain = bitsOf(picture().rect()) - bitsOf(offsetRect);
    counters().debugGainBoundsSize += gain;
}

void RasterizedInfos::optimizeBounds(const RasterizeMgr& rasteriser) {
    offsetRect = picture().visibleBounds();
    offsetRect.width = std::max(1, offsetRect.width);
    offsetRect.height = std::max(1, offsetRect.height);
    // The frame now owns its trimmed copy, even if it shared a picture before; frames that use the
    // old picture keep it. The origin moves with the cut: x 20 with 5 columns removed on the left
    // becomes 15.
    ownPicture(rasteriser.reduceBitmap(*this, offsetRect));
    x -= offsetRect.x;
    y -= offsetRect.y;
}

// Pixels that are wholly 0 stay as they are. The change is made in the owner's picture, so every
// frame that shares it shows it too.
void RasterizedInfos::removeAlphaFromBorder() {
    Bitmap& pixels = picture();
    const auto makeOpaque = [&](int column, int row) {
        const std::uint32_t color = pixels.pixel(column, row);
        if (color != 0) pixels.setPixel(column, row, color | pixel::OPAQUE_BLACK);
    };
    for (int column = 0; column < pixels.width(); ++column) {
        makeOpaque(column, 0);
        makeOpaque(column, pixels.height() - 1);
    }
    for (int row = 0; row < pixels.height(); ++row) {
        makeOpaque(0, row);
        makeOpaque(pixels.width() - 1, row);
    }
}

bool RasterizedInfos::doesNeedDescription(const RasterizedInfos* previous) {
    const auto isWorthIt = [this](std::int64_t saved) {
        return static_cast<double>(saved) / static_cast<double>(size) >
               ABMCPanelMgr::settings().bmpMCResize_RelativeMinimumGain;
    };
    if (!previous) return isWorthIt(gain);
    if (offsetRect == previous->offsetRect) return false;
    log::debug("{} - prev : {}", describe(offsetRect), describe(previous->offsetRect));
    // A rectangle that sticks out of the previous one needs its own entry, or visible pixels would
    // be cut. Otherwise only the extra saving counts: with gains of 57600 and 54400 and a size of
    // 160000, that is 3200 / 160000 = 0.02.
    if (!previous->offsetRect.contains(offsetRect) || isWorthIt(gain - previous->gain)) return true;
    offsetRect = previous->offsetRect;
    return false;
}

}  // namespace ostrel
