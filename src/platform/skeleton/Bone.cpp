/*
 * Combines rest pose and offset: scales multiply (2 and 1.5 give 3), rotations and positions add.
 * Scaling comes first, then rotation, translation and the parent's matrix.
 */
#include "platform/skeleton/Bone.h"

namespace platform {

void Bone::pose(const BonePose& offset, const Matrix& parentMatrix) {
    const BonePose& rest = _data.rest;
    const Point position = rest.position + offset.position;
    _matrix = Matrix::scaling(rest.scale.x * offset.scale.x, rest.scale.y * offset.scale.y)
                  .then(Matrix::rotation(rest.rotation + offset.rotation))
                  .then(Matrix::translation(position.x, position.y))
                  .then(parentMatrix);
}

}  // namespace platform
