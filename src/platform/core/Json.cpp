/*
 * Converts between JSON text and Value trees. For reading, the library's parser calls ValueReader
 * token by token; each finished value joins the innermost open container, and the outermost one
 * ends up as the result. For writing, fromValue first builds a tree of the library's own type,
 * which is then dumped. Failures while reading leave as exceptions, so the reader's callbacks
 * answer true whenever they return.
 */
#include "platform/core/Json.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>
#include <unordered_map>

#include "platform/core/DocumentLimits.h"
#include "platform/core/Error.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

// 2 to the 53rd: up to this size a double holds each whole number exactly.
constexpr double LARGEST_EXACT_INTEGER = 0x1.0p53;

// Whole numbers become integers, so that 3.0 is written as 3, while 2.5 stays a double. The size
// test also keeps the cast within the range of int64. Not-a-number and the infinities fail it and
// stay doubles, which the library dumps as null.
Json fromNumber(double number) {
    const bool whole = std::abs(number) <= LARGEST_EXACT_INTEGER && number == std::trunc(number);
    return whole ? Json(static_cast<std::int64_t>(number)) : Json(number);
}

Json fromValue(const Value& value) {
    Json json;
    switch (value.type()) {
        case Value::Type::Null: break;
        case Value::Type::Bool: return value.asBool();
        case Value::Type::Number:
        case Value::Type::Date: return fromNumber(value.toNumber());
        case Value::Type::Text: return value.asText();
        case Value::Type::Bytes: return value.asBytes();
        case Value::Type::List:
            // Set before the loop, so that an empty list is written as [] and not as null.
            json = Json::array();
            for (const Value& item : value.asList()) json.push_back(fromValue(item));
            break;
        case Value::Type::Map:
            json = Json::object();
            // The ordered Json type keeps the members in the map's order, where the library's
            // default type would sort them by key.
            for (const auto& [key, member] : value.asMap()) json[key] = fromValue(member);
            break;
    }
    return json;
}

/// Builds the values as the library's parser meets them, with no tree of its own in between. Of a key given twice
/// the last value counts, in the place of the first, as in the library's own tree.
class ValueReader {
public:
    explicit ValueReader(std::string_view source) : _source(source) {}

    bool null() { return add({}); }
    bool boolean(bool flag) { return add(flag); }
    // Beyond 2 to the 53rd the cast rounds: 9007199254740993 becomes 9007199254740992.
    bool number_integer(std::int64_t number) { return add(static_cast<double>(number)); }
    bool number_unsigned(std::uint64_t number) { return add(static_cast<double>(number)); }
    bool number_float(double number, const std::string& /*text*/) { return add(number); }
    bool string(std::string& text) { return add(std::move(text)); }
    bool binary(Json::binary_t& /*bytes*/) { return add({}); }
    bool key(std::string& name) {
        _keys.push_back(std::move(name));
        return true;
    }
    bool start_object(std::size_t /*members*/) { return open(Value::Map()); }
    bool start_array(std::size_t /*items*/) { return open(Value::List()); }
    bool end_object() {
        // Has to come before close, which moves the map off the stack.
        keepLastOfEachKey(_open.back().asMap());
        return close();
    }
    bool end_array() { return close(); }
    bool parse_error(std::size_t /*at*/, const std::string& /*token*/, const nlohmann::detail::exception& error) {
        // Throwing ends the parse at once, which is why parseJson can ignore what sax_parse
        // returns.
        throw Error("{}: {}", _source, error.what());
    }

    Value take() { return std::move(_result); }

private:
    bool open(Value container) {
        // Checked before the push: MAX_DOCUMENT_DEPTH containers may be open at once, and one more
        // throws.
        if (_open.size() >= static_cast<std::size_t>(MAX_DOCUMENT_DEPTH)) {
            throw Error("{}: nested deeper than {} levels", _source, MAX_DOCUMENT_DEPTH);
        }
        _open.push_back(std::move(container));
        return true;
    }

    bool close() {
        // Taken off the stack first, so that add finds the parent on top, or an empty stack for
        // the outermost container.
        Value done = std::move(_open.back());
        _open.pop_back();
        return add(std::move(done));
    }

    bool add(Value value) {
        if (_open.empty()) {
            _result = std::move(value);
        } else if (Value& parent = _open.back(); parent.isList()) {
            parent.asList().push_back(std::move(value));
        } else {
            // The last key is this member's, as inner objects have used up theirs by now: in
            // {"a":{"b":1}} the 1 takes b, then the closed inner object takes a.
            parent.asMap().emplace_back(std::move(_keys.back()), std::move(value));
            _keys.pop_back();
        }
        return true;
    }

    static bool hasRepeatedKey(const Value::Map& members) {
        // Up to this size, comparing pairs needs no allocation. Larger objects sort views of their
        // names, which brings equal ones side by side without quadratic time.
        constexpr std::size_t FEW = 16;
        if (members.size() <= FEW) {
            for (auto member = members.begin(); member != members.end(); ++member) {
                if (std::find_if(members.begin(), member,
                                 [&](const auto& other) { return other.first == member->first; }) != member) {
                    return true;
                }
            }
            return false;
        }
        std::vector<std::string_view> names(members.size());
        std::ranges::transform(members, names.begin(),
                               [](const auto& member) -> std::string_view { return member.first; });
        std::ranges::sort(names);
        return std::ranges::adjacent_find(names) != names.end();
    }

    /// In one pass over the members, however many share a key.
    static void keepLastOfEachKey(Value::Map& members) {
        if (!hasRepeatedKey(members)) return;
        Value::Map kept;
        // Reserved, so that the names the index looks at stay where they are.
        kept.reserve(members.size());
        std::unordered_map<std::string_view, std::size_t> places;
        for (Value::Member& member : members) {
            if (const auto first = places.find(member.first); first != places.end()) {
                // Only the value is replaced: {"a":1,"b":2,"a":3} ends as a:3, b:2.
                kept[first->second].second = std::move(member.second);
            } else {
                kept.push_back(std::move(member));
                // The view must be of the name in kept, as the one in members has just been moved
                // from.
                places.emplace(kept.back().first, kept.size() - 1);
            }
        }
        members = std::move(kept);
    }

    // A view only: the text behind it must outlive the reader.
    std::string_view _source;
    std::vector<Value> _open;
    std::vector<std::string> _keys;
    Value _result;
};

}  // namespace

Value parseJson(std::string_view text, std::string_view source) {
    requireDocumentSize(text, source);
    ValueReader reader(source);
    Json::sax_parse(text, &reader);
    return reader.take();
}

std::string toJson(const Value& value) {
    // Invalid UTF-8 in a text is written as the replacement character; the library's default
    // handler would throw.
    return fromValue(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace platform
