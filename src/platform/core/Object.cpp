#include "platform/core/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace platform {

Owner::Owner(const Object* object) {
    if (!object) return;
    if (!object->_anchor) object->_anchor = std::make_shared<const Object*>(object);
    _anchor = object->_anchor;
}

bool Owner::alive() const {
    return pin().alive;
}

Owner::Pin Owner::pin() const {
    const auto anchor = _anchor.lock();
    if (!anchor) return {};
    const Object& object = **anchor;
    auto keep = object.weak_from_this().lock();
    // A shared object that nobody holds any more is in its destructor.
    const bool isAlive = keep || !object._isShared;
    return {isAlive, std::move(keep)};
}

const Object* Owner::get() const {
    const auto anchor = _anchor.lock();
    return anchor && pin().alive ? *anchor : nullptr;
}

bool Owner::operator==(const Owner& other) const {
    return !_anchor.owner_before(other._anchor) && !other._anchor.owner_before(_anchor);
}

Object::Object() = default;
Object::~Object() = default;

void Object::dropCallbacks() {
    _anchor.reset();
}

void finishCreation(Object& object) {
    object._isShared = true;
    object.onCreated();
}

// Every node of the GUI asks for its class's name when it is built, and demangling costs more than the rest of that:
// each type is demangled once in each thread that asks.
std::string qualifiedClassName(const std::type_info& type) {
    thread_local std::unordered_map<std::type_index, std::string> names;
    const auto [entry, isNew] = names.try_emplace(type);
    if (isNew) {
        const std::unique_ptr<char, decltype(&std::free)> name(
            abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
        entry->second = name ? name.get() : type.name();
    }
    return entry->second;
}

std::string className(const std::type_info& type) {
    thread_local std::unordered_map<std::type_index, std::string> names;
    const auto [entry, isNew] = names.try_emplace(type);
    if (isNew) {
        std::string name = qualifiedClassName(type);
        const auto lastScope = name.rfind("::", name.find('<'));
        entry->second = lastScope == std::string::npos ? std::move(name) : name.substr(lastScope + 2);
    }
    return entry->second;
}

}  // namespace platform
