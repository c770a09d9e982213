// Changes that keep a document well-formed and reach the rules behind the parser: a value becomes one that the
// rules may not hold, siblings swap places, an id is given twice, a list grows.
#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "fuzz/Mutator.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/core/Xml.h"

namespace fuzz {
namespace {

using platform::Random;
using platform::Xml;

/// Zero, negative, beyond 32 bits, fractions, not numbers at all.
constexpr std::array ODD_VALUES{"0",
                                "-1",
                                "-25",
                                "1e15",
                                "4294967296",
                                "2147483648",
                                "-2147483649",
                                "0.5",
                                "2.75",
                                "1e-9",
                                "NaN",
                                "Infinity",
                                "-Infinity",
                                "beaucoup",
                                "",
                                "1e308",
                                "99999999999999999999",
                                "0x10",
                                " 7 "};
constexpr int MOST_COPIES = 4;

template <class Items>
auto& anyOf(Items& items, Random& chance) {
    return items[static_cast<std::size_t>(chance.below(static_cast<int>(items.size())))];
}

bool isNumber(std::string_view text) {
    text = platform::trim(text);
    return !text.empty() && text.find_first_not_of("0123456789.-+eE") == text.npos &&
           text.find_first_of("0123456789") != text.npos;
}

/// A leaf's text or an attribute that holds a number, or a list of them such as "0,60,230".
struct NumberPlace {
    Xml element;
    /// Empty for the text.
    std::string attribute;

    std::string get() const { return attribute.empty() ? element.text() : element.attribute(attribute); }
    void set(std::string_view value) {
        if (attribute.empty()) {
            element.setText(value);
        } else {
            element.setAttribute(attribute, value);
        }
    }
};

bool holdsNumbers(std::string_view value) {
    const std::vector<std::string> pieces = platform::split(value, ",");
    return std::ranges::all_of(pieces, [](const std::string& piece) { return isNumber(piece); });
}

std::vector<Xml> everyElement(const Xml& root) {
    std::vector<Xml> elements = root.descendants();
    elements.insert(elements.begin(), root);
    return elements;
}

std::vector<NumberPlace> numberPlaces(const Xml& root) {
    std::vector<NumberPlace> places;
    for (const Xml& element : everyElement(root)) {
        for (const auto& [name, value] : element.attributes()) {
            if (holdsNumbers(value)) places.push_back({element, name});
        }
        if (element.children().empty() && holdsNumbers(element.text())) places.push_back({element, {}});
    }
    return places;
}

/// One number of the place becomes odd, or two of its list swap, or one of its list comes twice.
bool changeNumber(const Xml& root, Random& chance) {
    std::vector<NumberPlace> places = numberPlaces(root);
    if (places.empty()) return false;
    NumberPlace& place = anyOf(places, chance);
    std::vector<std::string> pieces = platform::split(place.get(), ",");
    std::string& piece = anyOf(pieces, chance);
    enum { Odd, Swap, Repeat, COUNT = Odd + 4 };
    switch (pieces.size() < 2 ? Odd : chance.below(COUNT)) {
        case Swap: std::swap(piece, anyOf(pieces, chance)); break;
        case Repeat: pieces.insert(pieces.begin() + chance.below(static_cast<int>(pieces.size())), piece); break;
        default: piece = anyOf(ODD_VALUES, chance);
    }
    place.set(platform::join(pieces, ","));
    return true;
}

/// The elements that have a sibling of their name, by parent.
std::vector<std::vector<Xml>> siblingsByName(const Xml& root) {
    std::vector<std::vector<Xml>> groups;
    for (const Xml& parent : everyElement(root)) {
        for (const Xml& child : parent.children()) {
            std::vector<Xml> namesakes = parent.children(child.name());
            if (namesakes.size() > 1 && namesakes.front() == child) groups.push_back(std::move(namesakes));
        }
    }
    return groups;
}

/// The parent's children, copied, in place of those it has.
void replaceChildren(Xml parent, const std::vector<Xml>& children) {
    std::vector<Xml> copies;
    for (const Xml& child : children) copies.push_back(child.copy());
    for (const Xml& child : parent.children()) parent.remove(child);
    for (const Xml& copy : copies) parent.appendCopy(copy);
}

bool swapSiblings(const Xml& root, Random& chance) {
    std::vector<std::vector<Xml>> groups = siblingsByName(root);
    if (groups.empty()) return false;
    const std::vector<Xml>& group = anyOf(groups, chance);
    const Xml first = anyOf(group, chance);
    const Xml second = anyOf(group, chance);
    Xml parent = first.parent();
    std::vector<Xml> order = parent.children();
    std::iter_swap(std::ranges::find(order, first), std::ranges::find(order, second));
    replaceChildren(parent, order);
    return true;
}

/// An id copied onto a sibling of the same kind.
bool duplicateId(const Xml& root, Random& chance) {
    std::vector<std::vector<Xml>> groups = siblingsByName(root);
    std::erase_if(groups, [](const std::vector<Xml>& group) { return !group.front().hasAttribute("id"); });
    if (groups.empty()) return false;
    std::vector<Xml>& group = anyOf(groups, chance);
    anyOf(group, chance).setAttribute("id", anyOf(group, chance).attribute("id"));
    return true;
}

/// Copies of one child after the others: more answers, more missions, more steps.
bool lengthenList(const Xml& root, Random& chance) {
    std::vector<Xml> parents = everyElement(root);
    std::erase_if(parents, [](const Xml& parent) { return parent.children().empty(); });
    if (parents.empty()) return false;
    Xml parent = anyOf(parents, chance);
    std::vector<Xml> children = parent.children();
    const Xml model = anyOf(children, chance).copy();
    for (int copies = 1 + chance.below(MOST_COPIES); copies > 0; --copies) parent.appendCopy(model);
    return true;
}

}  // namespace

bool changeStructure(std::string& input, Random& chance) {
    const std::size_t lineEnd = input.find('\n');
    if (lineEnd == input.npos || input.find('<', lineEnd) == input.npos) return false;
    Xml root;
    try {
        root = Xml::parse(std::string_view(input).substr(lineEnd + 1));
    } catch (const platform::Error&) {
        return false;
    }
    constexpr std::array CHANGES{changeNumber, changeNumber, swapSiblings, duplicateId, lengthenList};
    if (!anyOf(CHANGES, chance)(root, chance)) return false;
    input = input.substr(0, lineEnd + 1) + root.toString();
    return true;
}

}  // namespace fuzz
