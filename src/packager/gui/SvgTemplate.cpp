/*
 * Loads an SVG file as rows of text, fills in its expressions for one use and size, and rasterises
 * the result. Fill copies everything into a SizedDrawing, so render and identity need neither the
 * template nor the variables again.
 */
#include "packager/gui/SvgTemplate.h"

#include <cmath>

#include "packager/base/Svg.h"
#include "platform/core/Text.h"

namespace packager {
namespace {

constexpr std::string_view HEADER_START = "<!-- let ";
constexpr std::string_view HEADER_END = "-->";

// Rounded up to a whole pixel on each side of the middle, so the margin is never cut short and the
// pivot falls on a pixel.
int pixelsFromMiddle(double side) {
    return static_cast<int>(std::ceil((side / 2 + SizedDrawing::MARGIN) * PIXELS_PER_UNIT));
}

}  // namespace

Picture SizedDrawing::render() const {
    const int halfWidth = pixelsFromMiddle(width);
    const int halfHeight = pixelsFromMiddle(height);
    // Back to units from the rounded pixels, so that the view box and the bitmap cover exactly the
    // same area.
    const double reachX = halfWidth / PIXELS_PER_UNIT;
    const double reachY = halfHeight / PIXELS_PER_UNIT;
    // All on the drawing's first line, so that the rasteriser's errors count the lines of its file.
    const std::string document = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}"><style>svg{{overflow:visible}}</style>)"
        R"(<g opacity="{}"><svg width="{}" height="{}">{}</svg></g></svg>)",
        width / 2 - reachX, height / 2 - reachY, 2 * reachX, 2 * reachY, alpha, width, height, svg);
    Picture picture = renderSvg(document, 2 * halfWidth, 2 * halfHeight, where);
    picture.pivotX = halfWidth;
    picture.pivotY = halfHeight;
    return picture;
}

// Holds all that affects the pixels. The file name is left out, as it serves only for messages.
std::string SizedDrawing::identity() const {
    return fmt::format("{} {} {} {}", width, height, alpha, svg);
}

SvgTemplate::SvgTemplate(const Path& file)
    : _fileName(file.string()), _rows(platform::split(platform::readFile(file), "\n")) {
    const std::string_view first = platform::trim(_rows.front());
    if (first.starts_with(HEADER_START) && first.ends_with(HEADER_END)) {
        const std::string_view declarations =
            first.substr(HEADER_START.size(), first.size() - HEADER_START.size() - HEADER_END.size());
        // Without such a header the parameters stay empty, and hasParameter refuses every name.
        _parameters = parseOutline(fmt::format("let {}", declarations), _fileName).front();
    }
}

bool SvgTemplate::hasParameter(std::string_view name) const {
    return _parameters.option(name).has_value();
}

SizedDrawing SvgTemplate::fill(const Variables& globals, const Arguments& use, double width, double height, int frame,
                               int frameCount) const {
    Variables variables(&globals);
    variables.setNumber("w", width);
    variables.setNumber("h", height);
    variables.setNumber("frame", frame);
    // Five frames give 0, 0.25, 0.5, 0.75 and 1. A single frame gets 1, which also avoids dividing
    // by zero.
    variables.setNumber("t", frameCount > 1 ? frame / (frameCount - 1.0) : 1);
    for (const auto& [name, fallback] : _parameters.options) {
        const std::optional<double> given = use.number(name);
        // A default is worked out with the variables set so far, so it may depend on `w` or `h`.
        variables.setNumber(name, given ? *given : variables.number(fallback, _parameters.where));
    }

    SizedDrawing drawing{
        .width = width, .height = height, .alpha = use.number("alpha").value_or(1), .where = _fileName};
    // Expanded row by row, so that an error names the row of the file, counted from 1.
    for (std::size_t row = 0; row < _rows.size(); ++row) {
        drawing.svg += variables.expand(_rows[row], fmt::format("{}:{}", _fileName, row + 1)) + '\n';
    }
    return drawing;
}

}  // namespace packager
