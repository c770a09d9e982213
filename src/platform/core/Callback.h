/// A function tied to an owner: calling it does nothing once the owner is gone.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

#include "platform/core/Object.h"

namespace platform {

template <class Signature = void()>
class Callback;

/// Written `{this, &Shop::onBought}` or `{this, [this](int n) { ... }}`. The function may leave out all the
/// arguments. During a call the function and a shared owner stay alive, whatever the call destroys.
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
        requires(!std::is_member_function_pointer_v<Function>)
    Callback(Owner owner, Function function) : _owner(std::move(owner)), _function(wrap(std::move(function))) {}

    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    Callback(T* owner, Method method) : _owner(owner) {
        if constexpr (std::is_invocable_v<Method, T*, Args...>) {
            _function = wrap([owner, method](Args... all) { return (owner->*method)(std::forward<Args>(all)...); });
        } else {
            _function = wrap([owner, method] { return (owner->*method)(); });
        }
    }

    /// Whether a call would reach a function.
    explicit operator bool() const { return _function && _owner.alive(); }

    const Owner& owner() const { return _owner; }

    /// An empty or orphaned callback answers a default value.
    Result operator()(Args... arguments) const {
        const auto pin = _owner.pin();
        const auto function = _function;
        if (!pin || !function) return Result();
        return (*function)(std::forward<Args>(arguments)...);
    }

private:
    using Stored = std::function<Result(Args...)>;

    template <class Function>
    static std::shared_ptr<const Stored> wrap(Function function) {
        if constexpr (std::is_invocable_v<Function&, Args...>) {
            return std::shared_ptr<const Stored>(new Stored(std::move(function)));
        } else {
            static_assert(std::is_invocable_v<Function&>, "a callback takes all of its arguments or none");
            return wrap([inner = std::move(function)](Args...) mutable { return inner(); });
        }
    }

    Owner _owner;
    std::shared_ptr<const Stored> _function;
};

}  // namespace platform
