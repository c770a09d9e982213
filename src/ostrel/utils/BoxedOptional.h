/// An optional value that is usually absent: it lives on the heap, so that its absence costs one pointer.
#pragma once

#include <memory>
#include <optional>

namespace ostrel {

/// Reads like a `std::optional` that cannot be changed in place; copies copy the value.
template <class T>
class BoxedOptional {
public:
    using value_type = T;

    BoxedOptional() = default;
    BoxedOptional(T value) : _value(std::make_unique<T>(std::move(value))) {}
    BoxedOptional(std::optional<T> value) : _value(value ? std::make_unique<T>(std::move(*value)) : nullptr) {}
    BoxedOptional(const BoxedOptional& other) : BoxedOptional(std::optional<T>(other)) {}
    BoxedOptional(BoxedOptional&&) noexcept = default;
    BoxedOptional& operator=(const BoxedOptional& other) { return *this = BoxedOptional(other); }
    BoxedOptional& operator=(BoxedOptional&&) noexcept = default;
    ~BoxedOptional() = default;

    explicit operator bool() const { return _value != nullptr; }
    operator std::optional<T>() const { return _value ? std::optional<T>(*_value) : std::nullopt; }
    const T& operator*() const { return *_value; }
    const T* operator->() const { return _value.get(); }
    T value_or(T fallback) const { return _value ? *_value : std::move(fallback); }

private:
    std::unique_ptr<T> _value;
};

}  // namespace ostrel
