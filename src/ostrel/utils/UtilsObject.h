/// Operations on the two kinds of dynamic value: maps and classes.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "ostrel/Namespace.h"
#include "platform/core/Object.h"
#include "platform/core/Value.h"

namespace ostrel::UtilsObject {

/// "Comes before", as for std::sort.
template <class T>
using Order = std::function<bool(const T&, const T&)>;

// Whatever is not a map counts as an empty one.

bool isEmpty(const Value& map);
int size(const Value& map);

/// One "key : value" line for each key, or "empty".
std::string toString(const Value& map);

std::vector<Value> getValues(const Value& map, const Order<Value>& order = {});
std::vector<std::string> getKeys(const Value& map, const Order<std::string>& order = {});

/// Null for an empty map.
Value first(const Value& map);

Value cloneObject(const Value& map);

/// A deep copy in which every null has become an empty map.
Value cloneObjectRecursive(const Value& value);

/// The class's own name, and the namespace around it.
std::string getClassName(const std::type_info& type);
std::string getPackageName(const std::type_info& type);

inline const std::type_info& getClass(const Object& object) {
    return typeid(object);
}

/// The root of all classes is nobody's mother but its own.
template <class Child, class Mother>
constexpr bool doesInherits() {
    return std::is_same_v<Child, Mother> || (std::is_base_of_v<Mother, Child> && !std::is_same_v<Mother, Object>);
}

/// The first of the mothers that the child is or descends from.
template <class Child, class... Mothers>
std::optional<std::type_index> doesInheritsList() {
    std::optional<std::type_index> found;
    const auto consider = [&found](bool inherits, const std::type_info& mother) {
        if (inherits && !found) found = mother;
    };
    (consider(doesInherits<Child, Mothers>(), typeid(Mothers)), ...);
    return found;
}

template <class Child, class Interface>
constexpr bool doesImplement() {
    return std::is_base_of_v<Interface, Child> && !std::is_same_v<Child, Interface>;
}

/// A text that no other call of this run answers.
std::string generateHashCode(const Object& object);
/// The two halves of `generateHashCode`, for an object that takes its place in the count at once and may never need
/// the text: the number that no other call of this run takes, and the text made of it.
long takeHashNumber();
std::string hashCodeOf(const Object& object, long number);

}  // namespace ostrel::UtilsObject
