/// Makes callbacks that carry extra arguments after the caller's own.
#pragma once

#include <functional>
#include <utility>

namespace ostrel::Relegate {

/// The result calls `handler(given..., extras...)` and drops what it answers.
template <class Handler, class... Extras>
auto create(Handler handler, Extras... extras) {
    return [handler = std::move(handler), ... extras = std::move(extras)](auto&&... given) {
        std::invoke(handler, std::forward<decltype(given)>(given)..., extras...);
    };
}

}  // namespace ostrel::Relegate
