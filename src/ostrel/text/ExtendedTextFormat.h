/// A snapshot of a native field's format and box, to which the fitter returns when a try fails.
#pragma once

#include "ostrel/Namespace.h"
#include "platform/canvas/TextField.h"

namespace ostrel {

struct ExtendedTextFormat {
    explicit ExtendedTextFormat(const native::TextField& field);

    /// Everything but the text.
    void restore(native::TextField& field) const;
    /// Only the width and the height.
    void restoreSize(native::TextField& field) const;

    /// In the space of the field's parent.
    double x;
    double y;
    double width;
    double height;
    native::AutoSize autoSize;
    bool wordWrap;
    Filters filters;
    TextFormat format;
};

}  // namespace ostrel
