/// Builds objects from the class names that data files give.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Error.h"
#include "platform/core/Singleton.h"

namespace platform {

/// One registry for each base class and list of constructor arguments.
template <class Base, class... Args>
class ClassRegistry : public Singleton<ClassRegistry<Base, Args...>> {
public:
    using Factory = std::function<std::shared_ptr<Base>(Args...)>;

    void add(std::string_view name, Factory factory) { _factories[std::string(name)] = std::move(factory); }

    template <class T>
    void add(std::string_view name) {
        add(name, [](Args... arguments) { return platform::create<T>(std::forward<Args>(arguments)...); });
    }

    bool has(std::string_view name) const { return _factories.contains(name); }

    std::shared_ptr<Base> create(std::string_view name, Args... arguments) const {
        const auto found = _factories.find(name);
        if (found == _factories.end()) throw Error("unknown class \"{}\"", name);
        return found->second(std::forward<Args>(arguments)...);
    }

private:
    std::map<std::string, Factory, std::less<>> _factories;
};

}  // namespace platform
