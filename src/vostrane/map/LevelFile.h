/// What a level file says: its bounds, its start view and its cells.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Shapes.h"
#include "platform/core/Xml.h"
#include "vostrane/Namespace.h"

namespace vostrane {

struct LevelCell {
    /// (i, j), with i + j even.
    Point position;
    /// Empty for none.
    std::string base;
    std::string decor;
};

struct LevelFile {
    /// Map units for one unit of the files that describe the level and its templates.
    static constexpr double AUTHORING_SCALE = 2.6;

    /// Throws with the file and line of a mistake.
    static LevelFile read(const Xml& level);

    /// In diagonal coordinates, both inclusive.
    Point topLeft;
    Point bottomRight;
    /// The middle of the first view, in the file's units.
    Point startCentre;
    std::vector<LevelCell> cells;
};

}  // namespace vostrane
