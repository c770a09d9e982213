/*
 * Checks how translation files are read, merged, refused and switched between languages. Helpers
 * build small XLIFF texts, which a test writes to the package or puts straight into the loader's
 * registry. The fixture's load then starts the reading and waits for it to settle, and lookups
 * show what reached the text tables. Configuration has to be set before the first load, which
 * settles the language.
 */
#include "ostrel/lang/ALocalisationInterpreter.h"
#include "ostrel/lang/ExtendedLocale.h"
#include "ostrel/loader/LoadingStages.h"
#include "ostrel/loader/VlemLoader.h"
#include "ostrel/system/Config.h"
#include "support/WorldTest.h"

namespace ostrel {
namespace {

// The attributes come last in the parameters but before the text in the output. The numeric id is
// the same in each unit, so tests tell units apart by resname.
std::string unit(std::string_view id, std::string_view text, std::string_view attributes = "") {
    return fmt::format(R"(<trans-unit id="001" resname="{}" {}><source>{}</source></trans-unit>)", id, attributes,
                       text);
}

// The empty header is required: the body is looked for as the second child of the file element.
std::string xliff(const std::string& units, std::string_view bodyAttributes = "") {
    return fmt::format("<xliff><file><header/><body {}>{}</body></file></xliff>", bodyAttributes, units);
}

class LocaleTest : public support::WorldTest {
protected:
    LocaleTest() {
        Config::set("langPath", "lang/");
        Config::set("languages", "fr,en");
        ExtendedLocale::getInstance().addEventListener(ExtendedLocaleEvent::ALL_COMPLETE, this,
                                                       [this] { ++completions; });
    }

    // Settling lets files from the package finish loading. Files already in the registry complete
    // within initialize itself.
    void load(const std::vector<std::string>& names) {
        ExtendedLocale::getInstance().initialize(names);
        settle();
    }

    int completions = 0;
};

TEST_F(LocaleTest, ReadsTextsAndFlags) {
    // The file starts with a byte order mark, which the reader must skip. The body's html flag
    // applies to its units unless one sets its own, as IDS_LINES does.
    writePackageFile("lang/fr/main_fr.xml", "\xEF\xBB\xBF" + xliff(unit("IDS_OK", "D'accord ") +
                                                                       unit("IDS_LINES", R"(a\nb\\nc)", "html='no'") +
                                                                       unit("IDS_EMPTY", "") + unit("", "nameless"),
                                                                   "html='true'"));
    load({"main"});
    EXPECT_EQ(completions, 1);
    // The lookup adds the IDS_ prefix when it is missing, and the trailing space is kept.
    EXPECT_EQ(ExtendedLocale::loadString("OK"), (LocalisedText{"D'accord ", true}));
    // In the file a backslash and n become a line break, while a doubled backslash and n stay as
    // one backslash and n.
    EXPECT_EQ(ExtendedLocale::loadString("IDS_LINES"), (LocalisedText{"a\nb\\nc", false}));
    EXPECT_EQ(ExtendedLocale::loadString("IDS_ABSENT"), LocalisedText());
    // A text that exists in French is not lent to English: the result is the same empty value as
    // for an unknown id.
    EXPECT_EQ(ExtendedLocale::loadString("IDS_OK", "en"), LocalisedText());
    EXPECT_TRUE(ExtendedLocale::isIDSExist("IDS_EMPTY"));
    // Unlike loadString, this check takes the id literally and adds no prefix.
    EXPECT_FALSE(ExtendedLocale::isIDSExist("OK"));
    // Three of the four units count, as the one without a name is dropped.
    EXPECT_THAT(Locale::stringIDArray(), testing::SizeIs(3));
}

TEST_F(LocaleTest, LaterFilesWinAndRegistryFilesCompleteAtOnce) {
    writePackageFile("lang/fr/one_fr.xml", xliff(unit("IDS_A", "1") + unit("IDS_B", "1")));
    writePackageFile("lang/fr/two_fr.xml", xliff(unit("IDS_B", "2")));
    load({"one", "two"});
    // A comes from the first file and B from the second, which overrides the first one's value,
    // hence 1 followed by 2.
    EXPECT_EQ(ExtendedLocale::text("A") + ExtendedLocale::text("B"), "12");
    // The tables keep the texts; the files' own texts go.
    EXPECT_TRUE(VlemLoader::getContent("lang/fr/one_fr.xml").isNull());

    VlemLoader::setContent("lang/fr/two_fr.xml", xliff(unit("IDS_B", "3")), true);
    // Changing the setting after the first load does not change the language in use: the French
    // file is still the one read, and B becomes 3.
    Config::set("language", "en");
    ExtendedLocale::getInstance().initialize({"two"});
    ExtendedLocale::getInstance().initialize({});
    // One completion from load, one for the registry file and one for the empty list. The last two
    // arrive without settling.
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(ExtendedLocale::text("B"), "3");
}

TEST_F(LocaleTest, AFileThatWouldGiveNoTextIsNamedAndChangesNothing) {
    // Pairs a faulty file with part of the error expected for it. In the last case the unit has a
    // target but no source, so it counts as no unit.
    const std::pair<std::string, std::string> faults[] = {
        {"<texts/>", "lang/fr/odd_fr.xml:1: the root element is <texts>, not <xliff>"},
        {"<xliff><header/><file/></xliff>", "the first child of <xliff> is not <file>"},
        {"<xliff><file><body>" + unit("IDS_A", "no header") + "</body></file></xliff>",
         "the second child of <file> is not <body>"},
        {xliff(""), "<body> holds no <trans-unit>"},
        {xliff("<trans-unit resname='IDS_A'><target>x</target></trans-unit>"), "<body> holds no <trans-unit>"},
    };
    writePackageFile("lang/fr/one_fr.xml", xliff(unit("IDS_A", "1")));
    load({"one"});
    allowUncaughtErrors();
    for (const auto& [content, message] : faults) {
        SCOPED_TRACE(content);
        VlemLoader::setContent("lang/fr/odd_fr.xml", content, true);
        uncaughtErrors.clear();
        load({"odd"});
        EXPECT_THAT(uncaughtErrors, testing::ElementsAre(testing::HasSubstr(message)));
        // The earlier text survives, so a refused file leaves the tables as they were.
        EXPECT_EQ(ExtendedLocale::text("A"), "1");
    }
}

TEST_F(LocaleTest, AFileThatLeavesAShownTextBlankOrMissingIsRefusedByFileAndId) {
    const std::string shown = unit("IDS_OK", "D'accord") + unit("IDS_PLAY", "Jouer");
    // A text of spaces and line breaks counts as blank, and faults are reported together, one to a
    // line. A longer id such as IDS_OK_RENAMED does not stand in for IDS_OK.
    const std::pair<std::string, std::string> faults[] = {
        {unit("IDS_OK", "") + unit("IDS_PLAY", " \n "),
         "lang/fr/main_fr.xml: the text IDS_OK, which GUI.xml shows, is blank\n"
         "lang/fr/main_fr.xml: the text IDS_PLAY, which GUI.xml shows, is blank"},
        {unit("IDS_OK_RENAMED", "D'accord") + unit("IDS_PLAY", "Jouer"),
         "lang/fr/main_fr.xml: no text IDS_OK, which GUI.xml shows"},
        {unit("IDS_PLAY", "Jouer"), "lang/fr/main_fr.xml: no text IDS_OK, which GUI.xml shows"},
        {shown, ""},
    };
    for (const auto& [units, message] : faults) {
        SCOPED_TRACE(units);
        // Clears the texts of the previous round, which would otherwise hide a missing id. The
        // configuration is lost with them and has to be set again.
        restartWorld();
        Config::set("langPath", "lang/");
        Config::set("languages", "fr");
        // IDS_FREE is blank in each round but is not among the shown texts, so no message mentions
        // it.
        VlemLoader::setContent("lang/fr/main_fr.xml", xliff(units + unit("IDS_FREE", "")), true);
        load({"main"});
        EXPECT_ERROR(Locale::requireShownTexts({"IDS_OK", "IDS_PLAY"}, "GUI.xml"), message);
    }

    // Once the interface is known, a later file that would blank one of its texts is refused, and others are not.
    allowUncaughtErrors();
    // Continues in the world of the last round, whose texts were complete. The ids required there
    // are remembered, so the blank IDS_PLAY gets this file refused while the blank IDS_FREE is no
    // obstacle.
    VlemLoader::setContent("lang/fr/late_fr.xml", xliff(unit("IDS_FREE", "") + unit("IDS_PLAY", " ")), true);
    load({"late"});
    EXPECT_THAT(uncaughtErrors, testing::ElementsAre(testing::HasSubstr(
                                    "lang/fr/late_fr.xml: the text IDS_PLAY, which GUI.xml shows, is blank")));
    EXPECT_EQ(ExtendedLocale::text("PLAY"), "Jouer");
    EXPECT_NO_THROW(Locale::checkShownTexts({{"IDS_FREE", "001", "", std::nullopt}}, "other.xml"));
}

TEST_F(LocaleTest, FallsBackOnTheFirstOrThePlainLanguage) {
    // German is not in the configured list of fr and en, so the first entry is taken.
    Config::set("language", "de");
    load({});
    EXPECT_EQ(Config::language(), "fr");

    // With no list of languages, the file name is used as given, without a language folder or
    // suffix, and the texts go under the language named default.
    Config::set("languages", nullptr);
    writePackageFile("lang/texts.xml", xliff(unit("IDS_A", "plain")));
    load({"texts.xml"});
    EXPECT_EQ(ExtendedLocale::getDefaultLang(), "default");
    EXPECT_EQ(ExtendedLocale::text("A"), "plain");
}

TEST_F(LocaleTest, ANewLanguageWaitsForItsFontsThenLoadsEveryFile) {
    for (const char* language : {"fr", "en"}) {
        for (const char* name : {"a", "b"}) {
            writePackageFile(fmt::format("lang/{0}/{1}_{0}.xml", language, name),
                             xliff(unit(std::string("IDS_") + name, language)));
        }
    }
    load({"a", "b"});
    Callback<> fontsLoaded;
    // Keeps the callback instead of loading fonts, so the test decides when they are ready.
    LoadingStages::getInstance().reloadFonts = [&](const auto&, const Callback<>& done) { fontsLoaded = done; };
    std::string shown;
    int refreshes = 0;
    Locale::addDelayedInstance({this, [&](const std::string& text) { shown = text; }}, "IDS_a");
    ExtendedLocale::addTextInstance({this, [&] { ++refreshes; }});

    ExtendedLocale::changeLanguage("en");
    settle();
    // Nothing is refreshed before the fonts arrive, even after settling.
    EXPECT_EQ(refreshes, 0);
    fontsLoaded();
    settle();
    // A unit's text is its language's code, so three times en proves that both files and the
    // delayed instance switched.
    EXPECT_EQ(ExtendedLocale::text("a") + ExtendedLocale::text("b") + shown, "enenen");
    EXPECT_EQ(refreshes, 1);
    // The one completion is from the first load; the change of language adds none.
    EXPECT_EQ(completions, 1);
}

TEST_F(LocaleTest, TextsPassThroughTheNewestInterpreter) {
    struct Brackets : ALocalisationInterpreter {
        std::string doInterpretText(std::string_view source, const Context&, bool) override {
            return fmt::format("[{}]", source);
        }
    };
    Locale::setDefaultLang("fr");
    Locale::setString("IDS_A", "fr", "a");
    // The returned pointer is dropped, yet the interpreter stays in use: creating it makes it the
    // current one, until destroyCurrent.
    create<Brackets>();
    EXPECT_EQ(ExtendedLocale::text("A"), "[a]");
    ALocalisationInterpreter::destroyCurrent();
    EXPECT_EQ(ExtendedLocale::text("A"), "a");
}

TEST_F(LocaleTest, EditsActOnEveryLanguage) {
    writePackageFile("lang/fr/main_fr.xml", xliff(unit("IDS_A", "a")));
    load({"main"});
    // The false result does not mean that nothing was copied, as the next line finds the text
    // under the new id.
    EXPECT_FALSE(Locale::duplicateID("IDS_A", "IDS_B", "002"));
    EXPECT_EQ(Locale::loadStringEx("IDS_B", "fr"), "a");
    // This lookup tells a missing text from an empty one by returning no value, where loadString
    // gives an empty string.
    EXPECT_EQ(Locale::loadStringEx("IDS_A", "en"), std::nullopt);
    Locale::fillEmptyIDS();
    EXPECT_TRUE(Locale::deleteID("IDS_A"));
    Locale::addNewLang("de");
    EXPECT_EQ(Locale::loadString("IDS_B"), "");
    Locale::resetLocale();
    // Both operands must be false: the reset clears the texts and the numeric ids, and the list of
    // languages as well.
    EXPECT_FALSE(Locale::isIDSExist("IDS_B", "fr") || Locale::getNumID("IDS_B"));
    EXPECT_THAT(Locale::languageCodeArray(), testing::IsEmpty());
}

}  // namespace
}  // namespace ostrel
