/// A class as a value: what a game hands to the framework so that it makes the game's own subclass.
#pragma once

#include <functional>
#include <memory>

#include "ostrel/Namespace.h"
#include "platform/core/Object.h"

namespace ostrel {

template <class Base>
using ClassOf = std::function<std::shared_ptr<Base>()>;

/// `classOf<MyPreload>` converts to `ClassOf<iOSPreload>`.
template <class T>
std::shared_ptr<T> classOf() {
    return create<T>();
}

}  // namespace ostrel
