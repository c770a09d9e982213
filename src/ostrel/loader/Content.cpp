/*
 * Tests and unwraps a registry content by its stored type; asking for another type gives null
 * rather than an error.
 */
#include "ostrel/loader/Content.h"

#include "platform/core/Value.h"

namespace ostrel {

Content::operator bool() const {
    if (const auto* value = as<Value>()) return value->toBool();
    // Bytes, pictures and documents are true whenever present, even if empty.
    return text() ? !text()->empty() : !isNull();
}

const std::string* Content::bytes() const {
    const auto* raw = as<Bytes>();
    return raw ? &raw->data : nullptr;
}

std::shared_ptr<Bitmap> Content::bitmap() const {
    const auto* picture = as<std::shared_ptr<Bitmap>>();
    return picture ? *picture : nullptr;
}

}  // namespace ostrel
