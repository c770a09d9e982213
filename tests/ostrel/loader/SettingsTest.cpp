/*
 * Checks how settings are merged from configuration files and launch parameters, and how the
 * player's save survives restarts, refusals and damaged files. Both parts put XML into the
 * loader's registry by hand and then initialise the manager under test, so no loader has to run.
 * Restarting the world clears the state in memory while the save file stays on disk, and the save
 * tests rely on that to imitate a new launch. Files set aside keep their bytes under numbered
 * suffixes, which also tells how often that happened.
 */
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "ostrel/loader/ConfigLoader.h"
#include "ostrel/loader/MobileSaveMgr.h"
#include "ostrel/system/Config.h"
#include "platform/core/Environment.h"
#include "support/WorldTest.h"

namespace ostrel {
namespace {

using ConfigTest = support::WorldTest;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(ConfigTest, FilesAreTypedAndLaunchParametersWin) {
    // Shows the conversions: the number is trimmed to 12.5, "True" with a capital gives false, an
    // empty text element gives null, and the list is split at the comma without trimming, which
    // leaves " en".
    VlemLoader::setContent("one.xml", R"(<system>
        <size type="Number"> 12.5 </size> <fps type="Boolean">True</fps> <mute type="Boolean">true</mute>
        <flag type="Boolean">false</flag> <codes type="Array">fr, en</codes> <mainPath type="String"/>
        <quality>MEDIUM</quality> <helpURL>there</helpURL> <context>live</context></system>)");
    // The malformed file is logged and skipped, and the one after it still applies: context goes
    // from live to beta.
    VlemLoader::setContent("broken.xml", "<system><context>");
    VlemLoader::setContent("two.xml", "<system><context>beta</context></system>");
    // Parameters are applied over the files. An untyped "false" stays a text under flag, while
    // debug is read as a flag and becomes true. An empty value replaces helpURL but leaves mute as
    // the file set it.
    Environment::getInstance().launchParameters = {{"quality", "LOW"}, {"flag", "false"},      {"debug", "false"},
                                                   {"helpURL", ""},    {"languages", "fr,en"}, {"mute", ""}};
    ConfigLoader loader;
    std::string versionAtCompletion;
    // Listeners run before the version is settled: they still see 0.0.0, and 1.0.0 is there once
    // initialize has returned.
    loader.addEventListener(ConfigLoaderEvent::LOAD_COMPLETE, this, [&] { versionAtCompletion = Config::version(); });
    loader.initialize(nullptr, {"one.xml", "broken.xml", "two.xml"});

    const Value expected = Value::map({{"size", 12.5},
                                       {"fps", false},
                                       {"mute", true},
                                       {"flag", "false"},
                                       {"debug", true},
                                       {"codes", Value::list({"fr", " en"})},
                                       {"languages", Value::list({"fr", "en"})},
                                       {"mainPath", nullptr},
                                       {"quality", "LOW"},
                                       {"helpURL", ""},
                                       {"context", "beta"},
                                       {"version", "1.0.0"}});
    // Walks the expected keys, so a setting that is not listed here goes unnoticed.
    for (const auto& [key, value] : expected.asMap()) EXPECT_EQ(Config::get(key), value) << key;
    EXPECT_EQ(versionAtCompletion, "0.0.0");
    EXPECT_TRUE(wasLogged("broken.xml:1"));
}

TEST_F(ConfigTest, AValueThatItsTypeOrItsKeyCannotHoldRefusesItsFile) {
    // Two kinds of refusal: text that does not convert to its declared type, including 1e999,
    // which is beyond the range of a double, and a value that converts but whose key is read as
    // another type, such as 7 for langPath.
    const std::pair<std::string_view, std::string_view> refused[] = {
        {R"(<langPath type="Number">lang/</langPath>)", "is not a number"},
        {R"(<size type="Number">beaucoup</size>)", "is not a number"},
        {R"(<size type="Number">1e999</size>)", "is not a number"},
        {R"(<langPath type="Number">7</langPath>)", "is read as a text"},
        {R"(<language type="Array">fr,en</language>)", "is read as a text"},
        {R"(<debug type="String">false</debug>)", "is read as a flag (Boolean)"},
        {R"(<languages type="Number">3</languages>)", "is read as a list (Array)"},
    };
    for (const auto& [element, why] : refused) {
        SCOPED_TRACE(element);
        // Each case needs a fresh world, or settings from the previous one could hide what this
        // file did.
        restartWorld();
        // The valid quality comes before the refused element. Reading HIGH afterwards proves that
        // the file is judged as a whole before any of its values is applied.
        VlemLoader::setContent("config.xml", fmt::format(R"(<system><quality>LOW</quality>{}</system>)", element));
        ConfigLoader loader;
        loader.initialize(nullptr, {"config.xml"});
        EXPECT_THAT(loader.refusedValues(), ElementsAre(fmt::format("config.xml: {} {}", element, why)));
        EXPECT_EQ(Config::quality(), "HIGH") << "a refused file gives nothing";
    }
    restartWorld();
    // The accepted counterpart: a negative number, an empty-handed type name such as Other, and a
    // list key without a type, which still becomes a list of one.
    VlemLoader::setContent("config.xml", R"(<system><size type="Number">-2.5</size><xmlPath type="String">x</xmlPath>
        <debug type="Boolean">false</debug><mode type="Other">3</mode><languages>fr</languages></system>)");
    ConfigLoader loader;
    loader.initialize(nullptr, {"config.xml"});
    EXPECT_THAT(loader.refusedValues(), IsEmpty());
    EXPECT_EQ(Config::get("size"), Value(-2.5));
    EXPECT_EQ(Config::get("languages"), Value::list({"fr"}));
}

/// Refuses the note "old", as a record refuses a document of an earlier format.
struct Note : MobileSaveDatas {
    // The root element that initialise requires; a template with another root is reported by name.
    static constexpr std::string_view DOCUMENT_ROOT = "save";
    using MobileSaveDatas::MobileSaveDatas;
    std::string text() const { return _currentSaveFile.child("note").text(); }
    bool acceptsDocument() const override { return text() != "old"; }
};

// Drives the save manager through a sequence of launches. The save file outlives restartWorld(),
// so what a test saved, or wrote by hand, is what the next start() finds.
class SaveTest : public support::WorldTest {
protected:
    /// Starts the program afresh and answers what its record reads.
    std::string start(std::string_view userData = "") {
        restartWorld();
        // The template has to be registered before initialise, which takes the record from it when
        // no save can be used.
        VlemLoader::setContent("saveTemplate.xml", documentOf("template", userData).toString());
        MobileSaveMgr::getInstance().initialise<Note>();
        return note();
    }

    // Needs a start() first. The cast to a reference throws if the record is not a Note.
    static std::string note() { return dynamic_cast<Note&>(*MobileSaveMgr::getInstance().getSavedDatas()).text(); }

    static Xml documentOf(std::string_view text, std::string_view userData = "") {
        return Xml::parse(fmt::format("<save>{}<note>{}</note></save>", userData, text));
    }

    // Several tests call this before any initialise, so saving must work without a record in
    // place.
    static void save(std::string_view text, std::string_view userData = "") {
        MobileSaveMgr::getInstance().saveDatas(documentOf(text, userData));
    }
};

TEST_F(SaveTest, SurvivesARestartUntilItIsReset) {
    EXPECT_EQ(start(), "template");
    // The first launch already writes the template to disk, declared as UTF-8 and indented.
    EXPECT_EQ(readFile(MobileSaveMgr::saveFile()),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<save>\n  <note>template</note>\n</save>\n");
    save("mine");
    EXPECT_EQ(start(), "mine");

    int resets = 0;
    MobileSaveMgr::getInstance().addEventListener(MobileSaveEvent::DATAS_RESET, this, [&] { ++resets; });
    // With 0 the record is kept and no event is sent; the call without an argument does the reset.
    // The counter therefore ends at 1 after both.
    MobileSaveMgr::getInstance().resetSavedDatas(0);
    EXPECT_EQ(note(), "mine");
    MobileSaveMgr::getInstance().resetSavedDatas();
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(start(), "template");
}

TEST_F(SaveTest, ARefusedDocumentGivesTheTemplateAndACopyIsKept) {
    const std::string file = MobileSaveMgr::saveFile().string();
    save("mine", "<userData version='3'/>");
    const std::string mine = readFile(file);
    // The save carries version 3 and the template 4, so the template is used while the file stays
    // as it was. The next launch refuses it again without a second copy, since .refused2 is still
    // free further down. A template of version 3.0b accepts the same save.
    EXPECT_EQ(start("<userData version='4'/>"), "template");
    EXPECT_EQ(start(), "template");
    EXPECT_EQ(readFile(file), mine) << "until the next save";
    EXPECT_EQ(readFile(file + ".refused"), mine);
    EXPECT_EQ(start("<userData version='3.0b'/>"), "mine");

    writeFile(file, "<other><note>theirs</note></other>");
    EXPECT_EQ(start(), "template");
    EXPECT_EQ(readFile(file + ".refused2"), "<other><note>theirs</note></other>");

    save("old");
    EXPECT_EQ(start(), "old");
    EXPECT_EQ(readFile(file + ".refused3"), readFile(file));
    EXPECT_FALSE(std::filesystem::exists(file + ".refused4")) << "the same document is kept once";
}

TEST_F(SaveTest, ATemplateOfAnotherRootIsRefusedByNameAndTheSaveIsLeftAlone) {
    for (const bool isStored : {false, true}) {
        SCOPED_TRACE(isStored);
        restartWorld();
        if (isStored) save("mine");
        const std::string stored = isStored ? readFile(MobileSaveMgr::saveFile()) : "";
        VlemLoader::setContent("saveTemplate.xml", "<other><note>template</note></other>");
        EXPECT_ERROR(MobileSaveMgr::getInstance().initialise<Note>(),
                     "saveTemplate.xml:1: the element is <other>, not <save>");
        // A faulty template must not cost the player anything: no save is created where there was
        // none, an existing one keeps its bytes, and no refused copy appears.
        EXPECT_EQ(std::filesystem::exists(MobileSaveMgr::saveFile()), isStored);
        if (isStored) {
            EXPECT_EQ(readFile(MobileSaveMgr::saveFile()), stored);
        }
        EXPECT_FALSE(std::filesystem::exists(MobileSaveMgr::saveFile().string() + ".refused"));
    }
}

TEST_F(SaveTest, AFileThatCannotBeReadIsSetAside) {
    const Path file = MobileSaveMgr::saveFile();
    // Well formed, but the two tags add 13 bytes to the maximum, so its length alone rules it out.
    const std::string tooLong = "<save>" + std::string(MobileSaveMgr::MAX_SAVE_BYTES, ' ') + "</save>";
    const std::vector<std::pair<std::string, std::function<void()>>> cases{
        {"not well formed", [&] { writeFile(file, "<first"); }},
        {"too long", [&] { writeFile(file, tooLong); }},
        {"endless", [&] { std::filesystem::create_symlink("/dev/zero", file); }},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
        {"a folder", [&] { std::filesystem::create_directory(file); }}};
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        // Clears what the previous case left at this path, because creating a link, pipe or folder
        // fails where something already exists.
        std::filesystem::remove(file);
        make();
        EXPECT_EQ(start(), "template");
        // The second launch must find nothing more to set aside. Otherwise the numbers would run
        // ahead of the five cases, and the checks on .broken to .broken5 would miss.
        EXPECT_EQ(start(), "template");
    }
    EXPECT_EQ(readFile(file.string() + ".broken"), "<first");
    EXPECT_EQ(readFile(file.string() + ".broken2"), tooLong);
    // The link itself is moved, not what it points to.
    EXPECT_TRUE(std::filesystem::is_symlink(file.string() + ".broken3"));
    EXPECT_TRUE(std::filesystem::is_fifo(file.string() + ".broken4"));
    EXPECT_TRUE(std::filesystem::is_directory(file.string() + ".broken5"));
}

TEST_F(SaveTest, AnInterruptedWriteLeavesThePreviousSave) {
    save("mine");
    // The limit on a file's size kills the writer half-way through.
    const auto writeTooMuch = [] {
        const rlimit limit{1000, 1000};
        // EXPECT_EXIT runs this in a child process, so neither the limit nor the signal handler
        // reaches the other tests. The 5000 characters exceed the 1000 bytes allowed, and _exit
        // leaves without any cleanup, much as a crash would.
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, [](int) { _exit(1); });
        save(std::string(5000, 'x'));
    };
    EXPECT_EXIT(writeTooMuch(), testing::ExitedWithCode(1), "");
    EXPECT_EQ(start(), "mine");
}

}  // namespace
}  // namespace ostrel
