/// How an asset asks to be rendered. Parsed and inherited; instances are built the same way whatever it says.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ostrel/Namespace.h"
#include "platform/core/Shapes.h"
#include "platform/core/Xml.h"

namespace ostrel {

struct AssetRender {
    static constexpr std::string_view RENDER_VECTO = "vecto";
    static constexpr std::string_view RENDER_BITMAP = "bitmap";
    static constexpr std::string_view PARSE_IN_DEPTH = "in-depth";
    static constexpr std::string_view PARSE_IN_LENGTH = "in-length";

    explicit AssetRender(std::string_view kind, const Xml& element = {});

    std::string render;
    std::string snap;
    bool smooth;
    bool stabil;
    bool optimFrames;
    bool optimSize;
    bool removeAlphaBorder;
    std::optional<Matrix> bmpTrans;
    std::optional<std::string> bmpParseMode;
};

}  // namespace ostrel
