/*
 * Renders a single portrait from model statements given as text. The size is checked in units
 * before anything is parsed, and only then turned into pixels.
 */
#include "packager/world/Studio.h"

#include "packager/render/Renderer.h"
#include "packager/render/SceneBuilder.h"

namespace packager {

constexpr double LARGEST_PORTRAIT = 2048;

Picture Studio::portrait(std::string_view statement, double width, double height, std::string_view where) const {
    if (!(std::min(width, height) >= 1 && std::max(width, height) <= LARGEST_PORTRAIT)) {
        throw Error("{}: a picture cannot measure {}x{}", where, width, height);
    }
    Outline statements = parseOutline(statement, where);
    // Replaces each statement's own position, so that its mistakes name the place the caller gave.
    for (SourceLine& line : statements) line.where = where;
    // Rounds up, so that part of a pixel still gets a whole one.
    const auto pixels = [](double units) { return static_cast<int>(std::ceil(units * PIXELS_PER_UNIT)); };
    return renderPortrait(buildScene(statements, _library), pixels(width), pixels(height));
}

}  // namespace packager
