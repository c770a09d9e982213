/// An SVG file of the interface. It may hold `{expressions}` over its size, its frame and its own parameters.
#pragma once

#include <string>
#include <vector>

#include "packager/base/Picture.h"
#include "packager/gui/Variables.h"

namespace packager {

/// A drawing whose expressions have been worked out, ready to be rasterised on any thread.
struct SizedDrawing {
    /// How far shadows and glows may reach beyond the drawing's box, in design units.
    static constexpr double MARGIN = 48;

    std::string svg;
    double width = 0;
    double height = 0;
    double alpha = 1;
    std::string where;

    /// With its margin, and the pivot in the middle.
    Picture render() const;
    std::string identity() const;
};

/// A first line `<!-- let colour=green radius=24 -->` declares parameters with their defaults.
class SvgTemplate {
public:
    explicit SvgTemplate(const Path& file);

    bool hasParameter(std::string_view name) const;

    /// `w` and `h` are the size; `frame` counts from 0 and `t` runs from 0 to 1 over the frames.
    SizedDrawing fill(const Variables& globals, const Arguments& use, double width, double height, int frame,
                      int frameCount) const;

private:
    std::string _fileName;
    std::vector<std::string> _rows;
    SourceLine _parameters;
};

}  // namespace packager
