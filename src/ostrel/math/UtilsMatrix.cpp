/*
 * Composes affine matrices with skews and scales, and compares or trims them. The inner and delta
 * functions differ in which side of then() the matrix stands on, and the delta ones also restore
 * the translation afterwards. Only skew changes its argument; the others return a new value.
 */
#include "ostrel/math/UtilsMatrix.h"

#include <cmath>

#include "ostrel/math/Geometry.h"

namespace ostrel::UtilsMatrix {
namespace {

Matrix skewing(double skewX, double skewY) {
    return {1, Geometry::tanD(skewY), Geometry::tanD(skewX), 1, 0, 0};
}

Matrix followedInPlace(const Matrix& matrix, const Matrix& next) {
    // then() transforms the translation too, so a tx of 10 followed by a scale of 2 would become
    // 20; copying the old values back keeps the origin in place.
    Matrix result = matrix.then(next);
    result.tx = matrix.tx;
    result.ty = matrix.ty;
    return result;
}

double stretchToWhole(double length) {
    // A length of 10.4 gives 11 / 10.4, about 1.058, and a whole length gives 1. Zero and negative
    // lengths also give 1, which avoids dividing by zero.
    return length > 0 ? std::ceil(length) / length : 1;
}

}  // namespace

void skew(Matrix& matrix, double skewX, double skewY) {
    matrix = matrix.then(skewing(skewX, skewY));
}

Matrix innerScale(const Matrix& matrix, double scaleX, double scaleY) {
    return Matrix::scaling(scaleX, scaleY).then(matrix);
}

Matrix innerSkew(const Matrix& matrix, double skewX, double skewY) {
    return skewing(skewX, skewY).then(matrix);
}

Matrix deltaScale(const Matrix& matrix, double scaleX, double scaleY) {
    return followedInPlace(matrix, Matrix::scaling(scaleX, scaleY));
}

Matrix deltaSkew(const Matrix& matrix, double skewX, double skewY) {
    return followedInPlace(matrix, skewing(skewX, skewY));
}

bool compareScale(const Matrix& one, const Matrix& other, double offset) {
    return !(std::abs(one.a - other.a) > offset || std::abs(one.d - other.d) > offset);
}

bool hasNoScale(const Matrix& matrix) {
    constexpr double TOLERANCE = 0.1;
    return compareScale(matrix, Matrix(), TOLERANCE);
}

Matrix cancelTransforms(const Matrix& matrix) {
    return Matrix::translation(matrix.tx, matrix.ty);
}

Matrix stretchedToWholePixels(const Matrix& matrix, double width, double height) {
    Matrix stretched = matrix;
    stretched.a *= stretchToWhole(width);
    stretched.d *= stretchToWhole(height);
    return stretched;
}

}  // namespace ostrel::UtilsMatrix
