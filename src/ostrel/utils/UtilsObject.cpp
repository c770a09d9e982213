/*
 * Reads dynamic maps and names classes. The map functions reach members through membersOf, so a
 * value of another kind needs no check of its own; the deep copy also walks lists. The class
 * functions work from type information, and hash texts join a class name to a number from one
 * shared counter.
 */
#include "ostrel/utils/UtilsObject.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/core/Singleton.h"
#include "platform/core/Text.h"

namespace ostrel::UtilsObject {
namespace {

struct HashCounter {
    long next = 0;
};

// The empty map is static because callers get a reference, which must outlive the call.
const Value::Map& membersOf(const Value& map) {
    static const Value::Map NONE;
    return map.isMap() ? map.asMap() : NONE;
}

template <class T>
std::vector<T> column(const Value& map, T Value::Member::*field, const Order<T>& order) {
    std::vector<T> items;
    for (const auto& member : membersOf(map)) items.push_back(member.*field);
    // The stable sort keeps members that compare equal in the map's order; without an order
    // nothing is moved.
    if (order) std::stable_sort(items.begin(), items.end(), order);
    return items;
}

}  // namespace

bool isEmpty(const Value& map) {
    return membersOf(map).empty();
}

int size(const Value& map) {
    return static_cast<int>(membersOf(map).size());
}

std::string toString(const Value& map) {
    std::vector<std::string> lines;
    for (const auto& [key, value] : membersOf(map)) lines.push_back(key + " : " + value.toText());
    return lines.empty() ? "empty" : join(lines, "\n");
}

std::vector<Value> getValues(const Value& map, const Order<Value>& order) {
    return column(map, &Value::Member::second, order);
}

std::vector<std::string> getKeys(const Value& map, const Order<std::string>& order) {
    return column(map, &Value::Member::first, order);
}

Value first(const Value& map) {
    return isEmpty(map) ? Value() : membersOf(map).front().second;
}

Value cloneObject(const Value& map) {
    return membersOf(map);
}

Value cloneObjectRecursive(const Value& value) {
    if (value.isList()) {
        Value::List copy;
        for (const Value& item : value.asList()) copy.push_back(cloneObjectRecursive(item));
        return copy;
    }
    if (!value.isMap() && !value.isNull()) return value;
    Value::Map copy;
    // A null has no members, so it leaves this loop as an empty map.
    for (const auto& [key, member] : membersOf(value)) copy.emplace_back(key, cloneObjectRecursive(member));
    return copy;
}

std::string getClassName(const std::type_info& type) {
    return className(type);
}

std::string getPackageName(const std::type_info& type) {
    constexpr std::string_view SCOPE = "::";
    const std::string name = qualifiedClassName(type);
    // For a::b::C the full name has 7 characters and the own name 1, so rest is 6; taking off the
    // 2 of the separator leaves a::b.
    const std::size_t rest = name.size() - className(type).size();
    return rest == 0 ? std::string() : name.substr(0, rest - SCOPE.size());
}

std::string generateHashCode(const Object& object) {
    return hashCodeOf(object, takeHashNumber());
}

long takeHashNumber() {
    return singleton<HashCounter>().next++;
}

std::string hashCodeOf(const Object& object, long number) {
    return fmt::format("[object {}]{}", className(typeid(object)), number);
}

}  // namespace ostrel::UtilsObject
