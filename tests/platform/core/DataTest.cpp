/*
 * Runs the conversion, text, document, archive and file functions against inputs at the edges of
 * what they accept, and fixes both the result and the wording of each refusal. Most tests are a
 * table of inputs with the answers expected for them, or one value built up and questioned step by
 * step. The document tests give each source a name and expect that name, often with a line, in the
 * error. The file tests work in temporary folders, where they cause real failures such as a folder
 * standing in a file's place or several threads writing one file.
 */
#include <cmath>
#include <thread>

#include "platform/core/Convert.h"
#include "platform/core/DocumentLimits.h"
#include "platform/core/Json.h"
#include "platform/core/Shapes.h"
#include "platform/core/Text.h"
#include "platform/core/Xml.h"
#include "platform/core/Zip.h"
#include "support/WorldTest.h"

namespace platform {
namespace {

// Fractions are cut towards zero, and what lies beyond 32 bits wraps round by multiples of 2^32:
// 4294967301 is 2^32 + 5 and gives 5, 2147483648 is 2^31 and gives INT32_MIN. 1e300 is itself a
// multiple of 2^32, so it gives 0, as do infinity and what is not a number. A plain cast of such
// values would be undefined in C++.
TEST(Convert, RealsBecomeIntegersWithoutUndefinedCases) {
    const std::pair<double, std::int32_t> cases[] = {
        {-2.9, -2}, {NOT_A_NUMBER, 0}, {INFINITY, 0}, {2147483648.0, INT32_MIN}, {4294967301.0, 5}, {1e300, 0}};
    for (const auto& [real, whole] : cases) EXPECT_EQ(toInt32(real), whole) << real;
    // The 64-bit conversion stops at its limit instead of wrapping: the same 1e300 that gives 0
    // above gives the largest value here.
    EXPECT_EQ(toInt64(1e300), INT64_MAX);
    // A half goes up towards positive infinity, not away from zero, so -2.5 becomes -2 and not -3.
    EXPECT_EQ(roundHalfUp(-2.5), -2);
    // This is the largest double below one half. Adding 0.5 to it rounds to exactly 1, so a
    // rounding written as floor(x + 0.5) would answer 1.
    EXPECT_EQ(roundHalfUp(0.49999999999999994), 0);
}

TEST(Convert, TextsAreReadWholeOrByTheirLeadingNumber) {
    // The three readers differ in what they accept. toNumber wants the whole text to be a number
    // and takes an empty text as 0; the other two read as far as the text makes sense and find no
    // number in an empty one. For "0xFF", parseFloat stops at the x and gives 0, while parseInt
    // reads the hexadecimal digits. For "1e999", parseInt stops at the e and gives 1.
    const std::array<const char*, 4> cases[] = {
        // text, toNumber, parseFloat, parseInt
        {" -1.5e2 ", "-150", "-150", "-1"},
        {"12px", "NaN", "12", "12"},
        {"", "0", "NaN", "NaN"},
        {"0xFF", "255", "0", "255"},
        {".5", "0.5", "0.5", "NaN"},
        {"nan", "NaN", "NaN", "NaN"},
        {"--1", "NaN", "NaN", "NaN"},
        {"1e999", "Infinity", "Infinity", "1"},
    };
    for (const auto& [text, whole, leading, integer] : cases) {
        // Results are compared as texts because NaN equals nothing, not even itself, so a
        // comparison of the numbers would fail in those rows.
        EXPECT_EQ(toText(toNumber(text)), whole) << text;
        EXPECT_EQ(toText(parseFloat(text)), leading) << text;
        EXPECT_EQ(toText(parseInt(text)), integer) << text;
    }
}

TEST(Convert, NumbersTakeTheirShortestText) {
    // The text is the shortest that reads back as the same double, which is why 0.1 + 0.2 needs
    // all its 17 digits. Negative zero loses its sign. The exponent form begins at 1e21 for large
    // numbers and at 1e-7 for small ones; 0.000001 is still written out.
    const std::pair<double, const char*> cases[] = {{-0.0, "0"},     {0.1 + 0.2, "0.30000000000000004"},
                                                    {1e21, "1e+21"}, {1781082000000.0, "1781082000000"},
                                                    {1e-7, "1e-7"},  {0.000001, "0.000001"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(toText(number), text);
}

TEST(Text, HandlesAccentsAndBrokenBytes) {
    EXPECT_EQ(toUpperCase("récolte à l'œil"), "RÉCOLTE À L'ŒIL");
    // The byte C3 announces a character of two bytes. With the second one missing, a replacement
    // character stands in for it and the text before it is kept.
    EXPECT_EQ(decodeUtf8("a\xC3"), U"a\uFFFD");
    EXPECT_EQ(urlEncode("é &/"), "%C3%A9%20%26%2F");
    // A percent sign without two hexadecimal digits after it stays as it is: x is no such digit,
    // and the last sign has nothing after it.
    EXPECT_EQ(urlDecode("%C3%A9%2x%"), "é%2x%");
    // Empty pieces are kept, also the one after the last separator, so three commas give four
    // pieces.
    EXPECT_THAT(split("a,,b,", ","), testing::ElementsAre("a", "", "b", ""));

    // The third text holds a properly encoded U+FFFD and is valid, so validity cannot be judged by
    // decoding and looking for replacement characters. The last one gives its length of 3 because
    // it begins with a zero byte, at which a plain literal would end.
    const std::pair<std::string_view, bool> texts[] = {{"", true},
                                                       {"betterave", true},
                                                       {"récolte \xEF\xBF\xBD \xF0\x9F\x8C\xB1", true},
                                                       {"a\xC3", false},
                                                       {"a\xFF!", false},
                                                       {"\xC0\xAF", false} /* overlong */,
                                                       {"\xED\xA0\x80", false} /* surrogate */,
                                                       {"\xF4\x90\x80\x80", false} /* beyond U+10FFFF */,
                                                       {"\x80", false},
                                                       {std::string_view("\0\xC3\xA9", 3), true}};
    for (const auto& [text, valid] : texts) EXPECT_EQ(isValidUtf8(text), valid) << testing::PrintToString(text);
}

TEST(Json, KeepsOrderAndNamesWhatIsBroken) {
    const std::string text = R"({"z":[1,2.5,true,null],"a":{"n":1781082000000,"t":"é"}})";
    const Value value = parseJson(text);
    EXPECT_EQ(toJson(value), text);
    // Two maps are equal whatever the order of their keys: the text gives n before t, this map
    // gives t before n.
    EXPECT_EQ(value["a"], Value::map({{"t", "é"}, {"n", 1781082000000}}));
    // A lookup that finds nothing gives null, and null can be asked again, so a chain of lookups
    // needs no check at each step. The list has four items; the tenth is asked for.
    EXPECT_TRUE(value["z"][9]["deeper"].isNull());
    EXPECT_ERROR(value["z"].asText(), "expected a text, found a list");
    // A key given again keeps its first place and takes its last value, in a small object and in a large one.
    EXPECT_EQ(toJson(parseJson(R"({"a":1,"b":[2],"a":{"c":3}})")), R"({"a":{"c":3},"b":[2]})");
    // Builds one object with the 40 keys k and k1 to k39. Giving k a second time must leave the
    // size at 40 and k in front, now with the value "last".
    std::string many = R"({"k":0)";
    for (int key = 1; key < 40; ++key) many += fmt::format(R"(,"k{}":{})", key, key);
    const Value large = parseJson(many + R"(,"k":"last"})");
    EXPECT_EQ(large.size(), 40U);
    EXPECT_EQ(large.asMap().front(), Value::Member("k", "last"));
    EXPECT_ERROR(parseJson("{", "users.json"), "users.json");
    EXPECT_ERROR(parseJson(R"({"a":1} x)", "answer"), "answer: [json.exception.parse_error.101]");
    // The lists are also never closed, but the depth is refused before the end of the text is
    // reached.
    EXPECT_ERROR(parseJson(std::string(100'000, '[')), "nested");
    // Brackets in a text nest nothing, and an escaped quote does not end it.
    const std::string brackets = R"(\"[{)" + std::string(1000, '[');
    EXPECT_EQ(parseJson(fmt::format(R"(["{}", [1]])", brackets))[0].toText(), "\"[{" + std::string(1000, '['));
    // After the same text full of brackets, 200 real lists do count, and go beyond the 128 levels
    // allowed.
    EXPECT_ERROR(parseJson(fmt::format(R"(["{}", {}1{}])", brackets, std::string(200, '['), std::string(200, ']'))),
                 "nested");
}

TEST(Xml, FindsElementsAndPlacesMistakes) {
    const Xml root = Xml::parse("<a>\n<b id='1'> x <![CDATA[ <y> ]]></b>\n<c><b id='2' n='z'/></c></a>", "f.xml");
    // The plain text loses its outer spaces while the CDATA part keeps its own: "x" followed by "
    // <y> ".
    EXPECT_EQ(root.childWith("b", "id", "1").text(), "x <y> ");
    // descendants looks at all depths and finds the b inside c too, where requireChildren below
    // finds only the one directly under the root.
    EXPECT_EQ(root.descendants("b").size(), 2U);
    // A missing child is an empty element that can be asked further, so the fallback comes out at
    // the end of the chain and nothing throws.
    EXPECT_EQ(root.child("none").child("deeper").attribute("id", "fallback"), "fallback");
    // The attribute n holds "z", which is no number. The fallback 0 serves for a missing attribute
    // and does not hide a malformed one.
    EXPECT_ERROR(root.select("c/b[@id='2']").at(0).number("n", 0), "f.xml:3");
    EXPECT_ERROR(Xml::parse("<a>\n<b></a>", "g.xml"), "g.xml:2");
    EXPECT_ERROR(Xml::parse("", "empty.xml"), "empty.xml");
    EXPECT_EQ(root.requireName("a").requireChildren("b").size(), 1U);
    EXPECT_ERROR(root.requireName("tags"), "f.xml:1: the element is <a>, not <tags>");
    EXPECT_ERROR(root.child("c").requireChildren("d"), "f.xml:3: <c> holds no <d>");
    EXPECT_ERROR(root.child("c").child("b").requireChildren(), "f.xml:3: <b> holds no element");
    EXPECT_EQ(root.child("c").line(), 3);
    // An element made in code comes from no text, so its line is 0; parsed elements count from 1.
    EXPECT_EQ(Xml::create("made").line(), 0);

    Xml made = Xml::create("save");
    // append answers with the new child, so the attribute and the text go to id and not to save.
    made.append("id").setAttribute("n", 2).setText("<&>");
    EXPECT_EQ(made.toString(false), R"(<save><id n="2">&lt;&amp;&gt;</id></save>)");
}

/// `depth` elements (or lists), each within the one before, around `inside`.
std::string nested(int depth, std::string_view open, std::string_view close, std::string_view inside = {}) {
    std::string text;
    for (int level = 0; level < depth; ++level) text += open;
    text += inside;
    for (int level = 0; level < depth; ++level) text += close;
    return text;
}

TEST(Documents, AreRefusedByNameBeyondTheirBounds) {
    // A constant expression, so the lambdas in the table can use it without capturing it.
    constexpr int DEEPEST = MAX_DOCUMENT_DEPTH;
    // The bound itself is still allowed: 128 levels pass here, and 129 are refused below.
    EXPECT_NO_THROW(Xml::parse(nested(DEEPEST, "<x>", "</x>"), "deep.xml"));
    EXPECT_EQ(toJson(parseJson(nested(DEEPEST, "[", "]", "1"), "deep.json")), nested(DEEPEST, "[", "]", "1"));
    // Each reading is wrapped in a function so that it happens inside the expectation and not
    // while the table is built. The byte counts follow from the bound of 33554432: the seven
    // characters of <a></a> around that many spaces make 33554439, and one space too many makes
    // 33554433. The rows with 200,000 levels would exhaust the stack of a reader that recursed
    // without a bound.
    const struct {
        std::function<void()> read;
        std::string error;
    } refused[] = {
        {[] { Xml::parse(nested(DEEPEST + 1, "<x>", "</x>"), "deep.xml"); }, "deep.xml:1: <x> lies deeper than 128"},
        {[] { Xml::parse("<a>\n" + nested(200'000, "<b>", "</b>") + "</a>", "save.xml"); }, "save.xml:2: <b>"},
        {[] { parseJson(nested(DEEPEST + 1, "[", "]", "1"), "deep.json"); }, "deep.json: nested deeper than 128"},
        {[] { parseJson(nested(200'000, R"({"a":)", "}"), "network.json"); }, "network.json: nested deeper"},
        {[] { Xml::parse("<a>" + std::string(MAX_DOCUMENT_BYTES, ' ') + "</a>", "big.xml"); },
         "big.xml: 33554439 bytes"},
        {[] { parseJson(std::string(MAX_DOCUMENT_BYTES + 1, ' '), "big.json"); },
         "big.json: 33554433 bytes, more than"},
    };
    for (const auto& [read, error] : refused) EXPECT_ERROR(read(), error);
}

TEST(Zip, RoundTripsAndRejectsDamage) {
    // One entry that packs very well and one that is empty, in a folder of its own, so both
    // extremes of size go through the round trip.
    const std::vector<ZipEntry> entries{{"a.xml", std::string(5000, 'a')}, {"d/empty", ""}};
    std::string archive = writeZip(entries);
    EXPECT_EQ(readZip(archive, "gui.zip"), entries);
    // Forty bytes do not reach as far as the directory at the end of the archive, without which no
    // entry can be found.
    EXPECT_ERROR(readZip(archive.substr(0, 40), "gui.zip"), "gui.zip");
    // The sizes that the directory at the end gives, more or less than what is packed.
    constexpr std::size_t UNPACKED_SIZE_PLACE = 24;
    for (const std::uint32_t size : {200U << 20, 4000U}) {
        std::string lying = archive;
        // The signature marks a directory record, and the first one found is that of a.xml, whose
        // true size is 5000. The four bytes are overwritten lowest first, as the zip format stores
        // its numbers.
        const std::size_t place = lying.find("PK\x01\x02") + UNPACKED_SIZE_PLACE;
        for (std::size_t byte = 0; byte < 4; ++byte) lying[place + byte] = static_cast<char>(size >> (8 * byte));
        EXPECT_ERROR(readZip(lying, "gui.zip"), "gui.zip: cannot unpack a.xml");
    }
    // The local header takes 30 bytes and the name a.xml five more, so byte 40 lies past both. The
    // directory stays intact, and the error can still name the entry.
    archive[40] ^= 0x55;
    EXPECT_ERROR(readZip(archive, "gui.zip"), "a.xml");
}

TEST(Files, AFailedWriteKeepsWhatWasThereAndLeavesNothingBehind) {
    const support::TemporaryFolder folder;
    const Path file = folder.path() / "deep/save.xml";
    // The folder "deep" does not exist yet; writeFile makes it.
    writeFile(file, "first");
    writeFile(file, "second");
    EXPECT_EQ(readFile(file), "second");
    // A folder in the file's place cannot be replaced by a file.
    std::filesystem::remove(file);
    std::filesystem::create_directories(file / "kept");
    EXPECT_ERROR(writeFile(file, "third"), "save.xml");
    // The failed write must leave no temporary file beside its target, and the folder in the
    // target's place keeps what it holds.
    EXPECT_EQ(listFolder(folder.path() / "deep"), std::vector<Path>{file});
    EXPECT_EQ(listFolder(file), std::vector<Path>{file / "kept"});
    EXPECT_ERROR(readFile(folder.path() / "deep"), "deep");
}

TEST(Files, WritersOfOneFileInANewFolderNeverMeet) {
    constexpr int WRITERS = 4;
    constexpr int ROUNDS = 50;
    const support::TemporaryFolder folder;
    std::vector<std::string> failures(WRITERS);
    for (int round = 0; round < ROUNDS; ++round) {
        // A new folder in each round makes the writers compete for creating the folders too, not
        // just for the file.
        const Path file = folder.path() / std::to_string(round) / "userData/savedData.xml";
        std::vector<std::thread> writers;
        for (int writer = 0; writer < WRITERS; ++writer) {
            writers.emplace_back([&, writer] {
                // Each writer fills the file with a letter of its own, so a mixture of two writers
                // would show in the content.
                const std::string error = support::errorOf([&] { writeFile(file, std::string(4096, 'a' + writer)); });
                // A thread touches only its own slot, so no lock is needed, and the slots are read
                // after all threads have been joined. The first error of a writer is kept through
                // later rounds.
                if (failures[writer].empty()) failures[writer] = error;
            });
        }
        for (std::thread& each : writers) each.join();
        const std::string content = readFile(file);
        // Any writer may come last, but the file must be the whole work of one: 4096 times its
        // first letter.
        EXPECT_EQ(content, std::string(4096, content.at(0)));
        EXPECT_EQ(listFolder(file.parent_path()).size(), 1U) << "a temporary file was left";
    }
    for (const std::string& failure : failures) EXPECT_EQ(failure, "");
}

TEST(Files, AnAppendedFileComesBackWhenItWentAway) {
    const support::TemporaryFolder folder;
    AppendedFile log(folder.path() / "deep/hits.jsonl");
    log.append("1\n");
    log.append("2\n");
    EXPECT_EQ(readFile(log.file()), "1\n2\n");
    std::filesystem::remove(log.file());
    // The file was removed under the open log. Writing on to the old handle would succeed and be
    // lost, so the log has to notice and start a new file, which holds this line alone.
    log.append("3\n");
    EXPECT_EQ(readFile(log.file()), "3\n");
    std::filesystem::remove_all(folder.path() / "deep");
    // With a folder where the file belongs the append fails, but the log is not spoiled by it:
    // once the folder is gone, the same object writes again.
    std::filesystem::create_directories(log.file());
    EXPECT_ERROR(log.append("4\n"), "hits.jsonl");
    std::filesystem::remove(log.file());
    log.append("5\n");
    EXPECT_EQ(readFile(log.file()), "5\n");
}

TEST(Files, AReadStopsAtItsBound) {
    const support::TemporaryFolder folder;
    const Path file = folder.path() / "five.txt";
    writeFile(file, "12345");
    EXPECT_EQ(readFile(file, 5), "12345");
    EXPECT_ERROR(readFile(file, 4), "five.txt: it holds more than 4 bytes");
    // This device has no end and reports no useful size, so the bound must be applied to the bytes
    // as they are read.
    EXPECT_ERROR(readFile("/dev/zero", 100'000), "/dev/zero");
}

TEST(Files, APathFromOutsideStaysInItsFolder) {
    EXPECT_EQ(pathInside("/data", "a/../b.png"), Path("/data/b.png"));
    // Steps upwards are counted along the path: "a/../b.png" above stays inside, "a/../../x" ends
    // one level outside. An absolute path is refused as well.
    for (const char* escape : {"../x", "a/../../x", "/etc/passwd"}) EXPECT_FALSE(pathInside("/data", escape)) << escape;
}

TEST(Shapes, TransformsComposeInOrderAndInvert) {
    // The scaling comes first: (1, 1) becomes (2, 4), and the second matrix turns that into (-4 +
    // 10, 2 + 20), which is (6, 22). In the other order the result would be (18, 84).
    const Matrix matrix = Matrix::scaling(2, 4).then({0, 1, -1, 0, 10, 20});
    EXPECT_EQ(matrix.transform({1, 1}), (Point{6, 22}));
    EXPECT_EQ(matrix.inverted().transform({6, 22}), (Point{1, 1}));
    // The turn swaps the sides: the corners (0, 0) and (1, 1) land on (10, 20) and (6, 22), so the
    // box starts at (6, 20), 4 wide and 2 high.
    EXPECT_EQ(matrix.transformBounds({0, 0, 1, 1}), (Rect{6, 20, 4, 2}));
}

}  // namespace
}  // namespace platform
