/// What the `<datas>` element of a `<txtfield>` says. A key that is absent or unreadable takes its default.
#pragma once

#include <memory>
#include <string>

#include "ostrel/Namespace.h"
#include "platform/canvas/TextField.h"
#include "platform/core/Xml.h"

namespace ostrel {

struct TextDescription {
    static constexpr double DEFAULT_SIZE = 24;
    static constexpr double MAX_SIZE = 1024;

    explicit TextDescription(const Xml& datas);

    /// A native field in that box and format, not fitted yet.
    std::shared_ptr<native::TextField> createField(const std::string& text) const;

    std::string name;
    /// The text code, whose pieces are separated by "$".
    std::string code;
    /// In design units.
    Point position;
    int width = 0;
    int height = 0;
    TextFormat format;
    std::string antiAliasType;
    GlyphEdges edges;
    bool wordWrap = false;
    bool multiline = false;
};

}  // namespace ostrel
