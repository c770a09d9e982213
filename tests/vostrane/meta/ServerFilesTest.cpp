/*
 * Tests the check that a server answer must pass before its data and language files are used. Each
 * answer holds the shipped files plus one language file written by the test, so a refusal can be
 * traced to that file or to the one edit made in the data. The check either throws an error naming
 * the file or returns an object that can say whether a text exists. Texts already registered in
 * Locale also count, and since Locale is shared state, a test sets what it needs first.
 */
#include "ostrel/lang/Locale.h"
#include "ostrel/loader/VlemLoader.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"
#include "support/Paths.h"
#include "support/WorldTest.h"
#include "vostrane/meta/ServerFiles.h"

namespace vostrane {
namespace {

// Accepts every name, so that no picture or popup class can cause a refusal and only the texts are
// under test.
const PackageNames EVERY_NAME{
    .isTutorialPopUp = [](std::string_view) { return true; },
    .isMapPicture = [](std::string_view) { return true; },
    .isInterfacePicture = [](std::string_view) { return true; },
};

using ServerFilesTest = support::WorldTest;

/// The shipped data and language files, with one language file more.
Value answerWithLanguageFile(std::string_view text) {
    Value conf = Value::map();
    for (const Path& file : listFolder(support::sourceFolder() / "content/server/conf")) {
        conf.set(file.filename().string(), readFile(file));
    }
    // The added file has no "lang/fr/" in its key, so it stands beside the shipped files and
    // cannot replace one of them.
    Value lang = Value::map({{"game_fr.xml", Value::map({{"file", text}, {"id", "game"}})}});
    for (const Path& file : listFolder(support::sourceFolder() / "content/server/lang/fr")) {
        lang.set("lang/fr/" + file.filename().string(), Value::map({{"file", readFile(file)}, {"id", "shipped"}}));
    }
    return Value::map({{"conf", conf}, {"lang", lang}});
}

// A language file that would leave every text blank is refused with its name.
TEST_F(ServerFilesTest, ALanguageFileOfAnotherShapeIsRefusedByNameBeforeAnythingIsRegistered) {
    // A shipped file passes when sent as the extra one, which shows that the refusals below come
    // from the shape and not from the place.
    const std::string good = readFile(support::sourceFolder() / "content/server/lang/fr/farm_fr.xml");
    EXPECT_NO_THROW(ServerFiles::check(answerWithLanguageFile(good), EVERY_NAME));
    // The first has the right root but lacks the header that the accepted texts further down
    // carry; the second has another root.
    for (const char* bad : {"<xliff><file><body/></file></xliff>", "<html/>"}) {
        SCOPED_TRACE(bad);
        EXPECT_ERROR(ServerFiles::check(answerWithLanguageFile(bad), EVERY_NAME), "game_fr.xml");
    }
}

TEST_F(ServerFilesTest, ALanguageFileThatBlanksAShownTextIsRefusedAndTheTextsOfTheAnswerCount) {
    Locale::setDefaultLang("fr");
    Locale::setString("IDS_OK", "fr", "D'accord");
    Locale::setString("IDS_GONE", "fr", "Parti");
    // Makes IDS_OK a text that a screen shows. IDS_GONE is not required, so an answer may blank it
    // without being refused.
    Locale::requireShownTexts({"IDS_OK"}, "GUI_structure.xml");
    const auto answer = [](std::string_view units) {
        return answerWithLanguageFile(fmt::format("<xliff><file><header/><body>{}</body></file></xliff>", units));
    };
    // A source of one space counts as blank.
    EXPECT_ERROR(
        ServerFiles::check(answer(R"(<trans-unit resname="IDS_OK"><source> </source></trans-unit>)"), EVERY_NAME),
        "game_fr.xml: the text IDS_OK, which GUI_structure.xml shows, is blank");
    EXPECT_EQ(Locale::loadStringEx("IDS_OK", "fr"), "D'accord") << "the refused answer's texts are not taken";

    const ServerFiles files =
        ServerFiles::check(answer(R"(<trans-unit resname="IDS_NAME_A"><source>Blé</source></trans-unit>
        <trans-unit resname="IDS_NAME_B"><source/></trans-unit><trans-unit resname="IDS_GONE"><source/></trans-unit>)"),
                           EVERY_NAME);
    // The answer wins over Locale: IDS_GONE was "Parti" but is blanked here, so it has no text.
    // IDS_OK is left alone by these units and keeps one.
    const std::pair<std::string_view, bool> texts[] = {
        {"IDS_NAME_A", true}, {"IDS_NAME_B", false}, {"IDS_GONE", false}, {"IDS_OK", true}, {"IDS_NONE", false}};
    for (const auto& [id, hasText] : texts) EXPECT_EQ(files.hasText(id), hasText) << id;
}

TEST_F(ServerFilesTest, ATextThatTheDataNamesAndNoLanguageFileGivesIsRefusedByName) {
    const std::string units = R"(<trans-unit resname="IDS_BLANK"><source> </source></trans-unit>)";
    // A text that no file gives and one that is given but blank are refused in the same words.
    for (const char* id : {"IDS_NOWHERE", "IDS_BLANK"}) {
        Value answer =
            answerWithLanguageFile(fmt::format("<xliff><file><header/><body>{}</body></file></xliff>", units));
        // The edited missions.xml goes back into conf, and conf into the answer, so that the check
        // reads the changed data.
        Value conf = answer["conf"];
        conf.set("missions.xml", replaceAll(conf["missions.xml"].asText(), "IDS_MISSION_0_FINAL", id));
        answer.set("conf", conf);
        EXPECT_ERROR(
            ServerFiles::check(answer, EVERY_NAME),
            fmt::format(R"(<IDS_FINAL> in <mission id="mission_0"> names the text {}, which no language)", id));
    }
}

}  // namespace
}  // namespace vostrane
