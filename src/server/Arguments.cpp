/*
 * Checks a call's arguments while walking into them. Each step into a record or a list gives a new
 * view with a longer path, such as args.choice_items.semence, which a refusal then quotes. The
 * views refer to the caller's value without owning it, so that value must outlive them.
 */
#include "server/Arguments.h"

#include <algorithm>

#include "platform/core/Text.h"

namespace server {

namespace {

constexpr std::size_t MAX_ID_SIZE = 128;

}  // namespace

Arguments Arguments::operator[](std::string_view key) const {
    if (!_value.isMap()) refuse("a record");
    return Arguments(_value[key], fmt::format("{}.{}", _path, key));
}

std::vector<Arguments> Arguments::list(std::size_t maxSize) const {
    if (!_value.isList() || _value.size() > maxSize) refuse(fmt::format("a list of at most {}", maxSize));
    std::vector<Arguments> items;
    items.reserve(_value.size());
    // The path is built before the item is added, so the size is the item's own index, from 0.
    for (const Value& item : _value.asList()) items.emplace_back(item, fmt::format("{}[{}]", _path, items.size()));
    return items;
}

bool Arguments::flag() const {
    if (!_value.isBool()) refuse("true or false");
    return _value.asBool();
}

int Arguments::integer(int min, int max) const {
    const int number = _value.toInt();
    // Comparing with the converted number refuses what the conversion changed: 2.5 equals no int.
    if (_value != Value(number) || number < min || number > max) {
        refuse(fmt::format("a whole number from {} to {}", min, max));
    }
    return number;
}

const std::string& Arguments::id() const {
    if (!_value.isText()) refuse("a text");
    const std::string& text = _value.asText();
    // The byte is unsigned because, as a signed char, each byte of a non-ASCII letter would be
    // negative and pass for a control character.
    const bool hasControl = std::ranges::any_of(text, [](unsigned char byte) { return byte < ' '; });
    if (text.empty() || text.size() > MAX_ID_SIZE || hasControl || !isValidUtf8(text)) {
        refuse(fmt::format("a printable text of 1 to {} bytes", MAX_ID_SIZE));
    }
    return text;
}

void Arguments::refuse(std::string_view wanted) const {
    throw Refusal("{} must be {}", _path, wanted);
}

}  // namespace server
