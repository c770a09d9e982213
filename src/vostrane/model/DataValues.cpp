/*
 * Reads numbers from elements, attributes and loose text, and refuses those outside the bounds of
 * their NumberKind. The readers find the text and describe its place, then pass both to readText,
 * which handles blank text, and to within, which checks the bounds. The whole-number variants
 * reuse the double readers and convert at the end. Id and order checks raise errors that give a
 * place too.
 */
#include "vostrane/model/DataValues.h"

#include <cmath>

#include "platform/core/Convert.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"

namespace vostrane {
namespace {

/// The element itself or the nearest one above it that has an id: the record that a value belongs to.
Xml recordOf(const Xml& element) {
    // The search starts at the element, so one with an id is its own record; the nearest id wins
    // over those further out.
    for (Xml record = element; record; record = record.parent()) {
        if (record.hasAttribute("id")) return record;
    }
    return {};
}

double within(double number, std::string_view text, const NumberKind& kind, std::string_view place) {
    // The fraction goes before the bounds are tested, so for UPGRADE 9.7 reads as 9 and passes,
    // while 10.2 reads as 10 and is refused.
    const double read = kind.whole ? std::trunc(number) : number;
    // Zero is exempt: for AMOUNT, 0 passes, 0.004 is refused and 0.01 passes.
    const bool tooSmall = read != 0 && std::abs(read) < kind.smallestAboveZero;
    if (!std::isfinite(number) || !(read >= kind.least && read <= kind.most) || tooSmall) {
        throw Error("{} is \"{}\", which is not {}", place, text, kind.describe());
    }
    return read;
}

double readText(const std::string& text, const NumberKind& kind, std::optional<double> absent, std::string_view place) {
    // Blank text never reaches toNumber; it takes the caller's default or is refused.
    if (trim(text).empty()) {
        // The default must fit the kind as well. With POSITIVE_COUNT, whose least is 1, the usual
        // default of 0 makes the value mandatory.
        if (!absent || !(*absent >= kind.least && *absent <= kind.most)) {
            throw Error("{} is missing, and must be {}", place, kind.describe());
        }
        return *absent;
    }
    return within(toNumber(text), text, kind, place);
}

std::optional<double> widen(std::optional<int> absent) {
    return absent ? std::optional<double>(*absent) : std::nullopt;
}

}  // namespace

std::string NumberKind::describe() const {
    std::string text =
        fmt::format("{} from {} to {}", whole ? "a whole number" : "a number", toText(least), toText(most));
    // Added for kinds with a gap just above zero, since the plain range would seem to allow the
    // refused value.
    if (smallestAboveZero > 0) text += fmt::format(", 0 or at least {}", toText(smallestAboveZero));
    return text;
}

double readNumber(const Xml& element, std::string_view name, const NumberKind& kind, std::optional<double> absent) {
    // The part that would hold it is missing too.
    if (!element) return readText({}, kind, absent, fmt::format("<{}>", name));
    const Xml child = element.child(name);
    // A missing child has no place of its own, so the message gives the parent's place followed by
    // the child's name.
    const std::string place = child ? placeOf(child) : fmt::format("{} <{}>", placeOf(element), name);
    return readText(child.text(), kind, absent, place);
}

int readWhole(const Xml& element, std::string_view name, const NumberKind& kind, std::optional<int> absent) {
    // The conversion comes after the bounds check, so the kind must stay within 32 bits, as COUNT
    // does by ending at 2147483647.
    return toInt32(readNumber(element, name, kind, widen(absent)));
}

double readAttribute(const Xml& element, std::string_view name, const NumberKind& kind, std::optional<double> absent) {
    return readText(element.attribute(name), kind, absent, fmt::format("{} {}", placeOf(element), name));
}

int readWholeAttribute(const Xml& element, std::string_view name, const NumberKind& kind, std::optional<int> absent) {
    return toInt32(readAttribute(element, name, kind, widen(absent)));
}

double readChildAttribute(const Xml& element, std::string_view name, std::string_view attribute, const NumberKind& kind,
                          std::optional<double> absent) {
    // A child that exists but lacks the attribute is handled by readAttribute, whose message can
    // then point at the child itself.
    if (const Xml child = element.child(name)) return readAttribute(child, attribute, kind, absent);
    return readText({}, kind, absent, fmt::format("{}: <{}>", element.source(), name));
}

int readWholeChildAttribute(const Xml& element, std::string_view name, std::string_view attribute,
                            const NumberKind& kind, std::optional<int> absent) {
    return toInt32(readChildAttribute(element, name, attribute, kind, widen(absent)));
}

double checkNumber(std::string_view text, const NumberKind& kind, std::string_view place) {
    // There is no default here: blank text goes to toNumber like any other piece.
    return within(toNumber(text), text, kind, place);
}

std::string placeOf(const Xml& element) {
    std::string place = fmt::format("{}: <{}>", element.where(), element.name());
    // An element inside a record is followed by that record's name and id.
    if (const Xml record = recordOf(element); record && record != element) {
        place += fmt::format(" in <{} id=\"{}\">", record.name(), record.attribute("id"));
    } else if (record) {
        // An element that is itself the record has the text rebuilt, so that its id stands inside
        // its own tag.
        place = fmt::format("{}: <{} id=\"{}\">", element.where(), element.name(), element.attribute("id"));
    } else if (const Xml parent = element.parent(); parent && parent.parent()) {
        // Without any id, the parent is named only when it has a parent of its own.
        place += fmt::format(" in <{}>", parent.name());
    }
    return place;
}

void UniqueIds::add(const Xml& element, const std::string& id) {
    if (id.empty()) throw Error("{}: {} <{}> has no id", element.where(), _category, element.name());
    // try_emplace leaves an existing entry untouched, so the message can still quote where the id
    // was first given.
    if (const auto [first, isNew] = _places.try_emplace(id, element.where()); !isNew) {
        throw Error("{}: {} \"{}\" is given twice, first at {}", element.where(), _category, id, first->second);
    }
}

void requireNotBelow(double value, double previous, std::string_view place, std::string_view what) {
    // Equal neighbours are allowed: 5 after 5 passes, 4 after 5 throws.
    if (value < previous) {
        throw Error("{}: {} {} comes after {}, but the list must not go down", place, what, toText(value),
                    toText(previous));
    }
}

void requireAbove(double value, double previous, std::string_view place, std::string_view what) {
    // Equal neighbours are refused: 5 after 5 throws. The negated test also refuses NaN.
    if (!(value > previous)) {
        throw Error("{}: {} {} comes after {}, but the list must go up", place, what, toText(value), toText(previous));
    }
}

}  // namespace vostrane
