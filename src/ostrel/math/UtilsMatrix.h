/// Skew, scale and comparison of affine matrices. Angles are in degrees.
#pragma once

#include "ostrel/Namespace.h"
#include "platform/core/Shapes.h"

namespace ostrel::UtilsMatrix {

/// Follows `matrix`, in place, by a skew.
void skew(Matrix& matrix, double skewX, double skewY);

/// The scale or the skew first, then `matrix`.
Matrix innerScale(const Matrix& matrix, double scaleX, double scaleY);
Matrix innerSkew(const Matrix& matrix, double skewX, double skewY);

/// `matrix` first, then the scale or the skew, the translation staying as it is.
Matrix deltaScale(const Matrix& matrix, double scaleX, double scaleY);
Matrix deltaSkew(const Matrix& matrix, double skewX, double skewY);

/// Looks at the terms a and d only.
bool compareScale(const Matrix& one, const Matrix& other, double offset);
bool hasNoScale(const Matrix& matrix);

/// The translation alone.
Matrix cancelTransforms(const Matrix& matrix);

/// `matrix`, stretched so that something that it makes `width` by `height` measures whole pixels.
Matrix stretchedToWholePixels(const Matrix& matrix, double width, double height);

/// Gives a native display object `matrix`, with its width and height rounded up.
template <class Sprite>
void applyIntTransforms(Sprite& sprite, const Matrix& matrix) {
    sprite.setMatrix(matrix);
    sprite.setMatrix(stretchedToWholePixels(matrix, sprite.width(), sprite.height()));
}

}  // namespace ostrel::UtilsMatrix
