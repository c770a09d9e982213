#include "platform/core/Value.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>

#include "platform/core/Convert.h"
#include "platform/core/Error.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"

namespace platform {
namespace {

const Value& nullValue() {
    static const Value null;
    return null;
}

std::string_view describe(Value::Type type) {
    constexpr std::array NAMES{"null", "a boolean", "a number", "a text", "a list", "a map", "bytes", "a date"};
    return NAMES[static_cast<std::size_t>(type)];
}

}  // namespace

Value::Value() = default;
Value::Value(std::nullptr_t) {}
Value::Value(double number) : _data(number) {}
Value::Value(const char* text) : _data(std::string(text)) {}
Value::Value(std::string_view text) : _data(std::string(text)) {}
Value::Value(std::string text) : _data(std::move(text)) {}
Value::Value(List list) : _data(std::move(list)) {}
Value::Value(Map map) : _data(std::move(map)) {}
Value::Value(Bytes bytes) : _data(std::move(bytes)) {}
Value::Value(Date date) : _data(date) {}
Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value::~Value() = default;

Value& Value::operator=(Value other) noexcept {
    _data = std::move(other._data);
    return *this;
}

Value Value::list(std::initializer_list<Value> items) {
    return List(items);
}

Value Value::map(std::initializer_list<Member> members) {
    return Map(members);
}

void Value::setBool(bool flag) {
    _data = flag;
}

Value::Type Value::type() const {
    return static_cast<Type>(_data.index());
}

template <Value::Type Wanted>
const auto& Value::get() const {
    if (type() != Wanted) throw Error("expected {}, found {}", describe(Wanted), describe(type()));
    return std::get<static_cast<std::size_t>(Wanted)>(_data);
}

bool Value::asBool() const {
    return get<Type::Bool>();
}

double Value::asNumber() const {
    return get<Type::Number>();
}

const std::string& Value::asText() const {
    return get<Type::Text>();
}

const Value::List& Value::asList() const {
    return get<Type::List>();
}

Value::List& Value::asList() {
    return const_cast<List&>(get<Type::List>());
}

const Value::Map& Value::asMap() const {
    return get<Type::Map>();
}

Value::Map& Value::asMap() {
    return const_cast<Map&>(get<Type::Map>());
}

const Value::Bytes& Value::asBytes() const {
    return get<Type::Bytes>();
}

Value::Date Value::asDate() const {
    return get<Type::Date>();
}

bool Value::toBool() const {
    switch (type()) {
        case Type::Null: return false;
        case Type::Bool: return asBool();
        case Type::Number: return asNumber() != 0 && !std::isnan(asNumber());
        case Type::Text: return !asText().empty();
        default: return true;
    }
}

double Value::toNumber() const {
    switch (type()) {
        case Type::Null: return 0;
        case Type::Bool: return asBool() ? 1 : 0;
        case Type::Number: return asNumber();
        case Type::Text: return platform::toNumber(asText());
        case Type::Date: return asDate().epochMilliseconds;
        default: return NOT_A_NUMBER;
    }
}

std::int32_t Value::toInt() const {
    return toInt32(toNumber());
}

std::string Value::toText() const {
    switch (type()) {
        case Type::Null: return {};
        case Type::Bool: return asBool() ? "true" : "false";
        case Type::Text: return asText();
        case Type::Bytes: return {asBytes().begin(), asBytes().end()};
        case Type::Map: return toJson(*this);
        case Type::List: {
            std::vector<std::string> items;
            for (const Value& item : asList()) items.push_back(item.toText());
            return join(items, ",");
        }
        default: return platform::toText(toNumber());
    }
}

std::size_t Value::size() const {
    if (isList()) return asList().size();
    return isMap() ? asMap().size() : 0;
}

const Value* Value::find(std::string_view key) const {
    if (!isMap()) return nullptr;
    const auto found = std::ranges::find(asMap(), key, &Member::first);
    return found == asMap().end() ? nullptr : &found->second;
}

bool Value::has(std::string_view key) const {
    return find(key) != nullptr;
}

const Value& Value::operator[](std::string_view key) const {
    const Value* member = find(key);
    return member ? *member : nullValue();
}

const Value& Value::operator[](std::size_t index) const {
    return isList() && index < size() ? asList()[index] : nullValue();
}

void Value::set(std::string_view key, Value value) {
    if (isNull()) _data = Map();
    Map& members = asMap();
    if (const auto found = std::ranges::find(members, key, &Member::first); found != members.end()) {
        found->second = std::move(value);
    } else {
        members.emplace_back(key, std::move(value));
    }
}

void Value::push(Value item) {
    if (isNull()) _data = List();
    asList().push_back(std::move(item));
}

void Value::erase(std::string_view key) {
    if (isMap()) std::erase_if(asMap(), [key = std::string(key)](const Member& each) { return each.first == key; });
}

bool Value::operator==(const Value& other) const {
    if (!isMap() || !other.isMap()) return _data == other._data;
    return size() == other.size() && std::ranges::all_of(asMap(), [&](const Member& member) {
               const Value* twin = other.find(member.first);
               return twin && *twin == member.second;
           });
}

std::ostream& operator<<(std::ostream& stream, const Value& value) {
    return stream << toJson(value);
}

}  // namespace platform
