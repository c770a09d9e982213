/// A symbol of a library, as read from its file: the recipe for a sprite and its children.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/canvas/ColorTransform.h"
#include "platform/canvas/Figure.h"
#include "platform/canvas/Filter.h"
#include "platform/canvas/TextFormat.h"
#include "platform/canvas/Timeline.h"

namespace platform::native {

struct Symbol {
    struct Text {
        std::string text;
        TextFormat format;
        Point size;
        bool multiline = false;
        bool wordWrap = false;
        bool deviceFont = false;
    };

    struct Instance {
        std::string of;
    };

    /// A shape, a bitmap, a text field, an instance of a definition, or a clip without a name of its own.
    using Content = std::variant<Figure, std::shared_ptr<Bitmap>, Text, Instance, std::shared_ptr<const Symbol>>;

    struct Child {
        Content content;
        std::string name;
        Matrix matrix;
        ColorTransform colors;
        Filters filters;
        bool visible = true;
        Track track;
    };

    /// The node class that an instance is made of; empty for a plain timeline clip.
    std::string base;
    /// The file and the line, for errors.
    std::string where;
    int frameCount = 1;
    std::map<std::string, int, std::less<>> labels;
    std::vector<Child> children;
};

}  // namespace platform::native
