/// A dynamically typed value, for the edges of the program: the wire, the configuration, event payloads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

/// A tree with value semantics. The `as` functions demand their type and throw an Error otherwise; the `to` functions
/// convert whatever is there.
class Value {
public:
    using List = std::vector<Value>;
    using Member = std::pair<std::string, Value>;
    /// Members keep the order of their arrival.
    using Map = std::vector<Member>;
    using Bytes = std::vector<std::uint8_t>;
    struct Date {
        double epochMilliseconds = 0;
        bool operator==(const Date&) const = default;
    };

    enum class Type { Null, Bool, Number, Text, List, Map, Bytes, Date };

    Value();
    Value(std::nullptr_t);
    Value(double number);
    Value(const char* text);
    Value(std::string_view text);
    Value(std::string text);
    Value(List list);
    Value(Map map);
    Value(Bytes bytes);
    Value(Date date);

    template <class T>
        requires std::is_integral_v<T>
    Value(T whole) : Value(static_cast<double>(whole)) {
        if constexpr (std::is_same_v<T, bool>) setBool(whole);
    }

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value();

    static Value list(std::initializer_list<Value> items = {});
    static Value map(std::initializer_list<Member> members = {});

    template <class Range>
    static Value listOf(const Range& items) {
        return List(items.begin(), items.end());
    }

    Type type() const;
    bool isNull() const { return type() == Type::Null; }
    bool isBool() const { return type() == Type::Bool; }
    bool isNumber() const { return type() == Type::Number; }
    bool isText() const { return type() == Type::Text; }
    bool isList() const { return type() == Type::List; }
    bool isMap() const { return type() == Type::Map; }

    bool asBool() const;
    double asNumber() const;
    const std::string& asText() const;
    const List& asList() const;
    List& asList();
    const Map& asMap() const;
    Map& asMap();
    const Bytes& asBytes() const;
    Date asDate() const;

    /// False for null, false, 0, not-a-number and the empty text.
    bool toBool() const;
    /// Null is 0, a text is read whole, a list or a map is not-a-number.
    double toNumber() const;
    std::int32_t toInt() const;
    /// Null is the empty text, a list its items joined by ",", a map its JSON.
    std::string toText() const;

    /// The number of items or members; 0 for anything else.
    std::size_t size() const;
    bool has(std::string_view key) const;

    /// Null when there is no such member or item, so that lookups can be chained.
    const Value& operator[](std::string_view key) const;
    const Value& operator[](std::size_t index) const;

    /// A null value becomes a map, or a list, at the first of these.
    void set(std::string_view key, Value value);
    void push(Value item);

    void erase(std::string_view key);

    /// Maps are equal whatever the order of their members.
    bool operator==(const Value& other) const;

private:
    void setBool(bool flag);
    const Value* find(std::string_view key) const;

    template <Type Wanted>
    const auto& get() const;

    std::variant<std::monostate, bool, double, std::string, List, Map, Bytes, Date> _data;
};

/// Writes the value as JSON.
std::ostream& operator<<(std::ostream& stream, const Value& value);

}  // namespace platform
