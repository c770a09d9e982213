/*
 * Sets and prints the options that `BitmapMovieClip` draws by and stores with each record.
 */
#include "ostrel/effects/BitmapMovieClipOptions.h"

#include <fmt/core.h>

namespace ostrel {
namespace {

std::string_view nameOf(native::PixelSnapping snapping) {
    if (snapping == native::PixelSnapping::Never) return "never";
    return snapping == native::PixelSnapping::Auto ? "auto" : "always";
}

}  // namespace

BitmapMovieClipOptions::BitmapMovieClipOptions(Snapping pixelSnap, bool isSmooth, bool isStabil, const Matrix& matrix)
    : concatMtrx(matrix) {
    // Going through the setter means that `usePixelAdjust` is true from construction on, even with
    // default arguments.
    setPixelAdjustParams(pixelSnap, isSmooth, isStabil);
}

void BitmapMovieClipOptions::setPixelAdjustParams(Snapping pixelSnap, bool isSmooth, bool isStabil) {
    _usePixelAdjust = true;
    _pixelSnap = pixelSnap;
    _isSmooth = isSmooth;
    _isStabil = isStabil;
}

void BitmapMovieClipOptions::setOptim(bool frames, bool bounds) {
    // Both flags are replaced: `setOptim(true, false)` also switches off a trimming that was set
    // before.
    _isOptimFrames = frames;
    _isOptimBounds = bounds;
}

std::string BitmapMovieClipOptions::toString() const {
    const auto& [a, b, c, d, tx, ty] = concatMtrx;
    // The optimisation flags and `isTransparent` are not printed, so options that differ in these
    // alone give equal texts.
    return fmt::format("pixelSnap={} isSmooth={} isStabil={} concatMtrx=(a={}, b={}, c={}, d={}, tx={}, ty={})",
                       nameOf(_pixelSnap), _isSmooth, _isStabil, a, b, c, d, tx, ty);
}

}  // namespace ostrel
