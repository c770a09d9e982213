/// Singletons, all owned by one scope that ends them in reverse order.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "platform/core/Object.h"

namespace platform {

/// Made first in `main` and in every test: when it ends, nothing of that world is left.
class SingletonScope {
public:
    SingletonScope();
    SingletonScope(const SingletonScope&) = delete;
    SingletonScope& operator=(const SingletonScope&) = delete;
    ~SingletonScope();

    /// Gives an object to the current scope. `forget`, if any, runs just before the object is let go.
    static void adopt(std::shared_ptr<void> object, void (*forget)() = nullptr);
};

namespace detail {
template <class T>
inline T* singletonOf = nullptr;
}

/// The one T if it exists. Destructors use this: a singleton made after them has already ended.
template <class T>
T* findSingleton() {
    return detail::singletonOf<T>;
}

/// Makes `instance`, which may be of a derived class, the one T until the scope ends.
template <class T>
T& installSingleton(std::type_identity_t<std::shared_ptr<T>> instance) {
    T& installed = *instance;
    SingletonScope::adopt(std::move(instance), [] { detail::singletonOf<T> = nullptr; });
    detail::singletonOf<T> = &installed;
    return installed;
}

/// The one T, made on first use. An Object's `onCreated` runs once it can be reached here.
template <class T>
T& singleton() {
    if (T* existing = findSingleton<T>()) return *existing;
    T& made = installSingleton<T>(std::make_shared<T>());
    if constexpr (std::is_base_of_v<Object, T>) finishCreation(made);
    return made;
}

/// Gives a class with a public default constructor its `getInstance()`.
template <class T>
class Singleton {
public:
    static T& getInstance() { return singleton<T>(); }
};

}  // namespace platform
