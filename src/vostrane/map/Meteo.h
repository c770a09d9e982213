/// A weather sprite, which covers more cells than its own.
#pragma once

#include <array>

#include "vostrane/map/MySprite.h"

namespace vostrane {

class Meteo : public MySprite {
public:
    /// The other cells covered, as offsets (di, dj).
    const std::array<Point, 3>& clipMask() const { return _clipMask; }

private:
    std::array<Point, 3> _clipMask{{{-1, -1}, {1, -1}, {0, 2}}};
};

}  // namespace vostrane
