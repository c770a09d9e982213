/*
 * Converts alignments to and from their names through one table.
 */
#include "platform/canvas/TextFormat.h"

#include <algorithm>
#include <array>

namespace platform {
namespace {

// In the order of TextAlign, because an index here is cast to the enum and back: "right" is 2 in
// both.
constexpr std::array<std::string_view, 4> ALIGN_NAMES{"left", "center", "right", "justify"};

}  // namespace

std::optional<TextAlign> parseTextAlign(std::string_view name) {
    const auto* found = std::ranges::find(ALIGN_NAMES, name);
    if (found == ALIGN_NAMES.end()) return std::nullopt;
    return static_cast<TextAlign>(found - ALIGN_NAMES.begin());
}

std::string_view textAlignName(TextAlign align) {
    return ALIGN_NAMES.at(static_cast<std::size_t>(align));
}

}  // namespace platform
