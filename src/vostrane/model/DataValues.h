/// The one rule by which the numbers, lists and ids of the game's data files are read. Every number that the rules
/// take from a data file is read through the kind that its field declares, so that a value the rules cannot hold
/// (text, a sign or size out of bounds, a number that the type storing it would wrap) is refused where the data
/// enters, with the file, the element and the value, before any of it is used.
#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Xml.h"
#include "vostrane/Namespace.h"

namespace vostrane {

/// What a number may be: its bounds, and whether it counts.
struct NumberKind {
    double least = 0;
    double most = 0;
    /// A counted value has its fraction cut, as the files have always been read, before its bounds are checked.
    bool whole = true;
    /// Below this, a value that is not 0 is refused: it would be shown, and met, as 0.
    double smallestAboveZero = 0;

    /// "a whole number from 0 to 2147483647", for refusals.
    std::string describe() const;
};

namespace kinds {

inline constexpr double INT_MOST = std::numeric_limits<std::int32_t>::max();

/// Coins, experience points, levels, tickets, quantities and seconds: counted, never negative, within 32 bits.
inline constexpr NumberKind COUNT{0, INT_MOST};
/// The same where nothing would make the rule pointless: a quantity taken, a time allowed, a ratio of durations.
inline constexpr NumberKind POSITIVE_COUNT{1, INT_MOST};
/// The upgrade of a machine, a digit, as its id ends with it.
inline constexpr NumberKind UPGRADE{0, 9};
/// A factor by which the rules multiply or divide a duration or a yield. Bounded on both sides, so that what it
/// multiplies stays a number of its type.
inline constexpr NumberKind FACTOR{0, 1000, false};
inline constexpr NumberKind POSITIVE_FACTOR{1.0 / 1000, 1000, false};
/// An amount of a product, in tonnes or hectolitres: the screens show hundredths, and the rules meet a goal within a
/// rounding error.
inline constexpr NumberKind AMOUNT{0, 1e9, false, 0.01};

}  // namespace kinds

/// The number that the text of `element`'s child `name` holds. An absent or empty child reads as `absent`, and is
/// refused when there is none or when the kind does not hold it. Throws an Error that names the file, the element and
/// the value.
double readNumber(const Xml& element, std::string_view name, const NumberKind& kind,
                  std::optional<double> absent = 0.0);
int readWhole(const Xml& element, std::string_view name, const NumberKind& kind, std::optional<int> absent = 0);

/// The same for the element's attribute `name`.
double readAttribute(const Xml& element, std::string_view name, const NumberKind& kind,
                     std::optional<double> absent = 0.0);
int readWholeAttribute(const Xml& element, std::string_view name, const NumberKind& kind,
                       std::optional<int> absent = 0);

/// The same for the attribute `attribute` of the child `name`, as in <TRUE_LEVELS val="12"/>. An absent child
/// reads as `absent`.
double readChildAttribute(const Xml& element, std::string_view name, std::string_view attribute, const NumberKind& kind,
                          std::optional<double> absent = 0.0);
int readWholeChildAttribute(const Xml& element, std::string_view name, std::string_view attribute,
                            const NumberKind& kind, std::optional<int> absent = 0);

/// The same for a number that `text` holds, the piece of a list: `place` says where it is.
double checkNumber(std::string_view text, const NumberKind& kind, std::string_view place);

/// "items.xml:14: <price> in <item id="semence_1">": the file and line of an element, and the record it belongs to.
std::string placeOf(const Xml& element);

/// The ids of one category, each given once.
class UniqueIds {
public:
    /// `category` names them in the refusal: "the item", "the mission".
    explicit UniqueIds(std::string category) : _category(std::move(category)) {}

    /// Throws an Error that names both places when `id` is empty or was given before.
    void add(const Xml& element, const std::string& id);

    bool contains(std::string_view id) const { return _places.contains(id); }

private:
    std::string _category;
    std::map<std::string, std::string, std::less<>> _places;
};

/// Refuses a list that the rules read in order when `value` comes after `previous` against that order.
void requireNotBelow(double value, double previous, std::string_view place, std::string_view what);
void requireAbove(double value, double previous, std::string_view place, std::string_view what);

}  // namespace vostrane
