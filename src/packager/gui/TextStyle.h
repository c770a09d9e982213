/// The look of a text in a layout, and how it is written into the GUI structure.
#pragma once

#include <string>

#include "packager/gui/Variables.h"
#include "platform/core/Xml.h"

namespace packager {

struct TextStyle {
    /// 13 pixels on a screen of 1024 by 768: no text is set, or shrunk, below this.
    static constexpr double SMALLEST_SIZE = 26;

    std::string font;
    double size = 0;
    double colour = 0;
    std::string align = "center";
    /// For wrapped texts: "top", "center" or "bottom".
    std::string valign = "center";
    double leading = 0;
    bool caps = false;
    /// The widths of the outline and of the shadow under it; 0 for none.
    double outline = 0;
    double shadow = 0;
    double outlineColour = 0;

    /// Takes over what the line's options say. Throws for an option that is neither a style's nor one of `others`.
    void read(const Arguments& arguments, std::initializer_list<std::string_view> others);

    /// The end of a text class id, from its first "$".
    std::string code(const std::string& key) const;

    /// Describes a box whose middle line passes through the node's origin. Its left edge, its middle or its right
    /// edge lies there, as the text is aligned. Without a height the text stays on one line.
    void describe(const platform::Xml& datas, double width, std::optional<double> height) const;

    void addFilters(platform::Xml childEntry) const;
};

}  // namespace packager
