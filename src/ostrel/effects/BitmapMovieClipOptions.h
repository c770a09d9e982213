/// How a vector clip is drawn into pictures, and how these are shown.
#pragma once

#include <optional>
#include <string>

#include "ostrel/loader/ApplicationDomain.h"
#include "platform/canvas/BitmapNode.h"

namespace ostrel {

class BitmapMovieClipOptions {
public:
    using Snapping = native::PixelSnapping;

    explicit BitmapMovieClipOptions(Snapping pixelSnap = Snapping::Never, bool isSmooth = false, bool isStabil = false,
                                    const Matrix& matrix = {});

    void setPixelAdjustParams(Snapping pixelSnap = Snapping::Never, bool isSmooth = false, bool isStabil = false);
    void setOptim(bool frames = true, bool bounds = true);
    /// Counts only together with one of the two optimisations.
    void setRemoveAlphaFromBorder(bool remove = true) { _removeAlphaFromBorder = remove; }

    bool usePixelAdjust() const { return _usePixelAdjust; }
    Snapping pixelSnap() const { return _pixelSnap; }
    bool isSmooth() const { return _isSmooth; }
    bool isStabil() const { return _isStabil; }
    /// A frame whose picture equals the previous frame's shares it.
    bool isOptimFrames() const { return _isOptimFrames; }
    /// Each picture is trimmed to its visible pixels.
    bool isOptimBounds() const { return _isOptimBounds; }
    /// The visible pixels on a picture's border are made opaque.
    bool removeAlphaFromBorder() const { return _removeAlphaFromBorder; }

    std::string toString() const;
    BitmapMovieClipOptions clone() const { return *this; }

    /// The scale of the drawing, which also names the pictures in the cache.
    Matrix concatMtrx;
    bool isTransparent = true;

    // Carried with the options; the drawing does not read them.
    int minFramesInterval = 1;
    std::optional<ColorTransform> colorTransform;
    ApplicationDomain domain;

private:
    bool _usePixelAdjust = false;
    Snapping _pixelSnap = Snapping::Never;
    bool _isSmooth = false;
    bool _isStabil = false;
    bool _isOptimFrames = false;
    bool _isOptimBounds = false;
    bool _removeAlphaFromBorder = false;
};

}  // namespace ostrel
