/// One thing of the content registry: a text, bytes, a picture, a document, the root of a symbol library, or any other
/// value.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "ostrel/Namespace.h"

namespace platform {
class Bitmap;
}

namespace ostrel {

/// A cheap handle: copies share the value.
class Content {
public:
    /// Raw bytes, as opposed to a text.
    struct Bytes {
        std::string data;
    };

    Content() = default;
    Content(std::nullptr_t) {}
    Content(const char* text) : Content(std::string(text)) {}
    Content(std::string_view text) : Content(std::string(text)) {}

    template <class T>
        requires(!std::is_same_v<T, Content>)
    Content(T value) : _value(std::make_shared<std::any>(std::move(value))) {}

    bool isNull() const { return !_value; }

    /// False for nothing, for the empty text and for a Value that tests as false.
    explicit operator bool() const;

    /// Null when the content is of another type.
    template <class T>
    const T* as() const {
        return std::any_cast<T>(_value.get());
    }

    const std::string* text() const { return as<std::string>(); }
    const std::string* bytes() const;
    std::shared_ptr<Bitmap> bitmap() const;

private:
    std::shared_ptr<const std::any> _value;
};

}  // namespace ostrel
