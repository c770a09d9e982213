/*
 * Checks the helpers that write numbers, times and durations, clean and escape strings, round and
 * map values, count days, walk maps, name classes and bind arguments. The string tests list pairs
 * of actual and expected text and hand them to `expectAll`. Tests on values and classes use the
 * world fixture, while the others need no set-up.
 */
#include "ostrel/utils/Relegate.h"
#include "ostrel/utils/UtilsDate.h"
#include "ostrel/utils/UtilsMath.h"
#include "ostrel/utils/UtilsObject.h"
#include "ostrel/utils/UtilsString.h"
#include "support/WorldTest.h"

namespace ostrel {
namespace {

using namespace UtilsString;
using Table = std::vector<std::pair<std::string, std::string>>;

// The actual texts are computed while the table is built, so a call that throws ends its test
// before any pair is compared.
void expectAll(const Table& table) {
    for (const auto& [actual, expected] : table) EXPECT_EQ(actual, expected);
}

TEST(UtilsString, WritesNumbers) {
    // `roundString` cuts and does not round: 2.999 gives 2.99. Negative numbers give 0, and asking
    // for no decimals keeps the point, as in "12.". In `intToString` the third argument is the
    // least number of digits, padded before grouping: 1234 with 6 gives 001,234. An `é`, two bytes
    // long, gives a single NUL, so exponents go by character.
    expectAll({{roundString(2.999), "2.99"},
               {roundString(0.1 + 0.2), "0.30"},
               {roundString(2.5), "2.5"},
               {roundString(3), "3"},
               {roundString(-5), "0"},
               {roundString(0.0005), "0"},
               {roundString(12.34, 0), "12."},
               {intToString(1234567), "1,234,567"},
               {intToString(5, ",", 3), "005"},
               {intToString(1234, ",", 6), "001,234"},
               {intToString(1234, ""), "1234"},
               {intToString(-123456), "-123,456"},
               {stringToExponent("109"), "¹⁰⁹"},
               {stringToExponent("é"), std::string(1, '\0')}});
}

TEST(UtilsString, WritesTimesAndDurations) {
    // Times are in milliseconds by default: 83456 is 1 minute, 23 seconds and 45 hundredths, the
    // last digit being cut. Durations are in seconds: 3725 = 3600 + 2 * 60 + 5. For 93784, `dhms`
    // picks the parts and `jhms` the letters written after them. The full form counts 90061 as 25
    // hours unless its last flag is false, which splits off a day.
    expectAll({{timeToString(83456), "1'23\"45"},
               {timeToString(125, "sec"), "2'05"},
               {timeToString(125, "other"), "0'00"},
               {durationToString(3725, "hms", "hms"), "1h 2m 5s "},
               {durationToString(3725, "hms", "hms", " ", true), "01h 02m 05s "},
               {durationToString(59, "hms", "hms"), "0h 0m 59s "},
               {durationToString(93784, "dhms", "jhms", "  "), "1j  2h  3m  4s  "},
               {durationToString(3725), "0125"},
               {durationToString(3725, "H:m:s"), "1:2:5"},
               {durationToString(3725, "h:m:s", "", " ", true), "01:02:05"},
               {durationToString(125, "ms", "ms"), "2m 5s "},
               {durationToString(5500, "s"), "5"},
               {durationToStringFull(90061), "25h 1min 1s"},
               {durationToStringFull(90061, true), "25h 01min 01s"},
               {durationToStringFull(90061, false, false), "1j 1h 1min 1s"}});
}

TEST(UtilsString, TrimsAndEscapes) {
    // `deleteSpaces` leaves the tab that `deleteWhitespaces` removes. The multiline escape closes
    // the literal after each break and reopens it on a new line, joined by a plus.
    expectAll({{trim(" \t\n "), ""},
               {trim("  a b  "), "a b"},
               {trim(" a\nb "), " a\nb "},
               {deleteWhitespaces(" a\tb\r\nc"), "abc"},
               {deleteSpaces(" a\tb c"), "a\tbc"},
               {toStringContentSingleLine("a\n\"b\""), R"(a\n\"b\")"},
               {toStringContentMultiline("a\nb"), "a\\n\"+\n\"b"}});
}

TEST(UtilsNumbers, RoundMapAndCountDays) {
    EXPECT_EQ(UtilsMath::roundNumber(0.3467, 2), 0.35);
    // Halves round upwards, so -2.5 gives -2 and not -3.
    EXPECT_EQ(UtilsMath::roundNumber(-2.5, 0), -2);
    // The arguments are both x values and then both y values: differences of 3 and 4 give 5.
    EXPECT_EQ(UtilsMath::distanceVec2D(1, 4, 10, 14), 5);
    // Results are held within the target range by default, so 150 becomes 100. The flags in the
    // next call lift the upper limit, and in the last one `true` rounds 2.5 to 3.
    EXPECT_EQ(UtilsMath::mapValueTo(15, 0, 10, 0, 100), 100);
    EXPECT_EQ(UtilsMath::mapValueTo(15, 0, 10, 0, 100, false, true, false), 150);
    EXPECT_EQ(UtilsMath::mapValueTo(1, 0, 4, 0, 10, true), 3);
    // These moments lie on two dates in UTC, yet count as 0 days: full spans of 24 hours are
    // counted. The order of the two does not matter in the next line, but `false` in the last
    // keeps the sign and rounds down to -1.
    EXPECT_EQ(UtilsDate::getDaysBetweenTimestamp(7200, 7200 + 23 * 3600), 0);
    EXPECT_EQ(UtilsDate::getDaysBetweenTimestamp(2'000'000'000, 2'000'000'000 - 48 * 3600), 2);
    EXPECT_EQ(UtilsDate::getDaysBetweenDates(1000, 999, false), -1);
}

using UtilsObjectTest = support::WorldTest;

TEST_F(UtilsObjectTest, WalksAndCopiesMaps) {
    using namespace UtilsObject;
    const Value map = Value::map({{"b", 2}, {"a", Value::list({nullptr, "x"})}});
    EXPECT_EQ(toString(Value::map()), "empty");
    // Entries keep their order of insertion and a null prints as nothing. `getKeys` sorts by the
    // comparison given.
    EXPECT_EQ(toString(map), "b : 2\na : ,x");
    EXPECT_THAT(getKeys(map, std::less<>()), testing::ElementsAre("a", "b"));
    EXPECT_TRUE(first(Value::map()).isNull());
    // The copy holds an empty map where the list had a null.
    EXPECT_EQ(cloneObjectRecursive(map), Value::map({{"b", 2}, {"a", Value::list({Value::map(), "x"})}}));
}

TEST_F(UtilsObjectTest, KnowsClasses) {
    using namespace UtilsObject;
    EXPECT_EQ(getClassName(getClass(EventLoop::getInstance())), "EventLoop");
    EXPECT_EQ(getPackageName(typeid(EventLoop)), "platform");
    EXPECT_EQ(getPackageName(typeid(int)), "");
    // The first type is tested against those listed after it, and the answer is the matching type.
    // Without a match the answer tests false.
    EXPECT_EQ((doesInheritsList<EventLoop, Object, Event, EventDispatcher, EventLoop>()),
              std::type_index(typeid(EventDispatcher)));
    EXPECT_FALSE((doesInheritsList<EventDispatcher, EventLoop>()));
    // Two calls on one object differ, so the code can't serve to recognise an object.
    EXPECT_NE(generateHashCode(*this), generateHashCode(*this));
}

TEST(Relegate, AppendsItsArguments) {
    std::string seen;
    // The bound 7 is passed after the argument of the call itself.
    Relegate::create([&](const char* given, int extra) { seen = given + std::to_string(extra); }, 7)("file");
    EXPECT_EQ(seen, "file7");
}

}  // namespace
}  // namespace ostrel
