/*
 * Turns the text of a layout line into its final form by putting values in place of names and
 * braced expressions. Numbers and texts are stored apart, but setting a text also sets a number of
 * the same name, so that expressions can test it. A lookup goes from the inner place outwards.
 * Arguments sends the words and options of one line through the same two paths, expand for texts
 * and number for expressions, and passes on the line's place for mistakes.
 */
#include "packager/gui/Variables.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Convert.h"

namespace packager {
namespace {

/// Takes "{...}" off the front of `text` and answers what lies between the braces.
std::string_view takeBraces(std::string_view& text, std::string_view where) {
    // The callers have checked that the text starts with "{". The first "}" ends the part, so
    // braces cannot be nested.
    const std::size_t end = text.find('}');
    if (end == std::string_view::npos) throw Error("{}: a brace is not closed", where);
    const std::string_view inside = text.substr(1, end - 1);
    text.remove_prefix(end + 1);
    return inside;
}

std::string_view takeName(std::string_view& text) {
    const auto isNamePart = [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; };
    const std::string_view name(text.begin(), std::ranges::find_if_not(text, isNamePart));
    text.remove_prefix(name.size());
    return name;
}

}  // namespace

Variables::Variables(const Variables* outer) : _outer(outer), _numbers{.outer = outer ? &outer->_numbers : nullptr} {}

void Variables::setText(const std::string& name, std::string value) {
    setNumber(name, value.empty() ? 0 : 1);
    _texts[name] = std::move(value);
}

std::string Variables::expand(std::string_view source, std::string_view where) const {
    std::string result;
    while (!source.empty()) {
        if (source.starts_with('$')) {
            source.remove_prefix(1);
            result += text(source.starts_with('{') ? takeBraces(source, where) : takeName(source), where);
        } else if (source.starts_with('{')) {
            const double value = number(takeBraces(source, where), where);
            // The "#" has already been copied to the result and shows here that a colour is
            // wanted: "#{255}" becomes "#0000FF".
            result += result.ends_with('#') ? colourDigits(value) : platform::toText(value);
        } else {
            result += source.front();
            source.remove_prefix(1);
        }
    }
    return result;
}

double Variables::number(std::string_view expression, std::string_view where) const {
    // A new generator with a fixed seed for each call makes an expression with random parts give
    // the same value whenever it is read.
    platform::Random chance(0);
    try {
        return evaluate(expression, _numbers, chance);
    } catch (const Error& mistake) {
        throw Error("{}: {}", where, mistake.what());
    }
}

const std::string& Variables::text(std::string_view name, std::string_view where) const {
    if (const auto found = _texts.find(name); found != _texts.end()) return found->second;
    if (!_outer) throw Error("{}: unknown text \"${}\"", where, name);
    return _outer->text(name, where);
}

std::string Arguments::name(std::size_t index) const {
    std::string written = word(index);
    // The comparison comes after the expansion, so a variable that holds "-" also stands for no
    // name.
    return written == "-" ? "" : written;
}

std::string Arguments::text(std::string_view option) const {
    return variables.expand(line.option(option).value_or(""), line.where);
}

std::optional<double> Arguments::number(std::string_view option) const {
    const auto expression = line.option(option);
    if (!expression) return std::nullopt;
    return variables.number(*expression, line.where);
}

void Arguments::allowWords(std::size_t count) const {
    if (line.words.size() > count)
        throw line.error("\"{}\" is one value too many for {}", line.words[count], line.keyword);
}

std::string colourDigits(double colour) {
    return fmt::format("{:06X}", platform::toUint32(colour));
}

}  // namespace packager
