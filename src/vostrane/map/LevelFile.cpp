/*
 * Turns the XML of a level into a checked LevelFile, or throws at the first mistake. The bounds
 * and the start view are read and tested before the cells, so a level with bad corners fails
 * without a cell being read.
 */
#include "vostrane/map/LevelFile.h"

#include <cmath>

#include "platform/core/Convert.h"
#include "platform/core/Error.h"

namespace vostrane {
namespace {

/// Far beyond any town, and small enough for the traffic's grids.
constexpr double MAX_COORDINATE = 1000;
constexpr double MAX_CENTRE = 1e6;

// The test is written for the good case, so a NaN, which compares false with everything, ends in
// the error too.
double readNumber(const Xml& parent, std::string_view name, double limit) {
    const Xml element = parent.requireChild(name);
    const double number = parseFloat(element.text());
    if (std::abs(number) <= limit) return number;
    throw Error("{}: <{}> must be a number between -{} and {}", element.where(), name, limit, limit);
}

Point readIJ(const Xml& element) {
    return {std::trunc(readNumber(element, "i", MAX_COORDINATE)), std::trunc(readNumber(element, "j", MAX_COORDINATE))};
}

LevelCell readCell(const Xml& element) {
    const Point position = readIJ(element);
    // Compared with 0 and not with 1, since the remainder of a negative odd sum is -1: (-2, -1)
    // adds up to -3 and is refused like (1, 2).
    if (toInt32(position.x + position.y) % 2 != 0) {
        throw Error("{}: ({}, {}) is no cell, for i + j is odd", element.where(), position.x, position.y);
    }
    return {position, element.child("base").text(), element.child("decor").text()};
}

}  // namespace

LevelFile LevelFile::read(const Xml& level) {
    const Xml dim = level.requireChild("dim");
    const Xml init = dim.requireChild("init");
    LevelFile file{readIJ(dim.requireChild("tl")),
                   readIJ(dim.requireChild("br")),
                   {readNumber(init, "x", MAX_CENTRE), readNumber(init, "y", MAX_CENTRE)},
                   {}};
    // The traffic's grids are indexed by the diagonal coordinates themselves.
    if (file.topLeft != Point{0, 0}) {
        throw Error("{}: the corner <tl> must be (0, 0), where the traffic's grids begin", dim.where());
    }
    // Equal corners pass: both are inclusive, so they bound a single cell.
    if (file.bottomRight.x < file.topLeft.x || file.bottomRight.y < file.topLeft.y) {
        throw Error("{}: the corner <br> comes before the corner <tl>", dim.where());
    }
    for (const Xml& cell : level.requireChild("cells").children()) file.cells.push_back(readCell(cell));
    return file;
}

}  // namespace vostrane
