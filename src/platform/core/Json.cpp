#include "platform/core/Json.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/DocumentLimits.h"
#include "platform/core/Error.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

constexpr double LARGEST_EXACT_INTEGER = 0x1.0p53;

Value toValue(const Json& json) {
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_number()) return json.get<double>();
    if (json.is_string()) return json.get<std::string>();
    if (json.is_array()) {
        Value::List list;
        for (const Json& item : json) list.push_back(toValue(item));
        return list;
    }
    if (json.is_object()) {
        Value::Map map;
        for (const auto& member : json.items()) map.emplace_back(member.key(), toValue(member.value()));
        return map;
    }
    return {};
}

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
            json = Json::array();
            for (const Value& item : value.asList()) json.push_back(fromValue(item));
            break;
        case Value::Type::Map:
            json = Json::object();
            for (const auto& [key, member] : value.asMap()) json[key] = fromValue(member);
            break;
    }
    return json;
}

/// Counted on the text itself: the library's parser, given a callback that counts, walks all that an array holds so far
/// at the end of each of its elements, which makes a long list of records quadratic.
void checkDepth(std::string_view text, std::string_view source) {
    int depth = 0;
    bool inText = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (inText) {
            if (c == '\\') ++at;
            inText = c != '"';
        } else if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            if (++depth > MAX_DOCUMENT_DEPTH)
                throw Error("{}: nested deeper than {} levels", source, MAX_DOCUMENT_DEPTH);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
}

}  // namespace

Value parseJson(std::string_view text, std::string_view source) {
    requireDocumentSize(text, source);
    checkDepth(text, source);
    try {
        return toValue(Json::parse(text));
    } catch (const Json::exception& error) {
        throw Error("{}: {}", source, error.what());
    }
}

std::string toJson(const Value& value) {
    return fromValue(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace platform
