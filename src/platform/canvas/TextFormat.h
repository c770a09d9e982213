/// The look of a text. One format holds for the whole text of a field.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class TextAlign { Left, Center, Right, Justify };

/// From "left", "center", "right" or "justify".
std::optional<TextAlign> parseTextAlign(std::string_view name);
std::string_view textAlignName(TextAlign align);

struct TextFormat {
    std::string font;
    double size = 12;
    /// 0xRRGGBB.
    std::uint32_t color = 0x000000;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    TextAlign align = TextAlign::Left;
    /// Of the first line of each paragraph.
    double indent = 0;
    /// Extra space below each line.
    double leading = 0;
    bool kerning = false;
    double letterSpacing = 0;
    double blockIndent = 0;
    double leftMargin = 0;
    double rightMargin = 0;

    // Carried with the format; the layout does not read them.
    bool bullet = false;
    std::vector<double> tabStops{};
    std::string url{};
    std::string target{};

    bool operator==(const TextFormat&) const = default;
};

}  // namespace platform
