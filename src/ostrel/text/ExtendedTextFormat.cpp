/*
 * Copies a native field's box, layout flags, filters and format when built and writes them back on
 * request, without changing the copy.
 */
#include "ostrel/text/ExtendedTextFormat.h"

#include <cmath>

namespace ostrel {

ExtendedTextFormat::ExtendedTextFormat(const native::TextField& field)
    : x(field.x()),
      y(field.y()),
      width(field.width()),
      height(field.height()),
      autoSize(field.autoSize()),
      wordWrap(field.wordWrap()),
      filters(field.filters()),
      format(field.format()) {}

void ExtendedTextFormat::restore(native::TextField& field) const {
    field.setAutoSize(autoSize);
    field.setPosition({x, y});
    restoreSize(field);
    field.setFilters(filters);
    field.setWordWrap(wordWrap);
    field.setFormat(format);
}

void ExtendedTextFormat::restoreSize(native::TextField& field) const {
    // The size is divided by the scale's magnitude: 100 at a scale of -0.5 is set as 200, not
    // -200.
    field.setWidth(width / std::abs(field.scaleX()));
    field.setHeight(height / std::abs(field.scaleY()));
}

}  // namespace ostrel
