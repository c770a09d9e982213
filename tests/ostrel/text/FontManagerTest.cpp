/*
 * Runs the font manager against an XML description and font packs written as package files, and
 * records its completion events in order. The fixture writes the description and picks French; a
 * test then writes its packs, calls `initialize`, adds packs and settles so that pending loads
 * finish. Packs must be added after the description is read, or `addPacks` fails. One variant
 * holds a bold font and the other a plain one, so the weight of the registered `_Title` tells
 * which was loaded.
 */
#include "ostrel/text/FontManager.h"

#include "ostrel/lang/Locale.h"
#include "ostrel/text/VlemTextField.h"
#include "platform/canvas/Font.h"
#include "platform/canvas/FontRegistry.h"
#include "support/TestFonts.h"
#include "support/WorldTest.h"

namespace ostrel {
namespace {

// `fr` is served by the first entry, whose list says `french`, and not by the later one that names
// `fr` exactly. The `<note>` among the fonts must be passed over.
constexpr std::string_view DESCRIPTION = R"(<packs>
    <main>
      <files>
        <latin><languages>french,es</languages><name>_latin</name></latin>
        <unused><languages>fr</languages><name>_unused</name></unused>
      </files>
      <fonts><font>Title</font><note>no font</note></fonts>
    </main>
  </packs>)";

class FontManagerTest : public support::WorldTest {
public:
    FontManagerTest() {
        writePackageFile("fonts.xml", DESCRIPTION);
        Locale::setDefaultLang("fr");
        // Both event types go to one list, so that a test can check their order as well as their
        // presence.
        for (const auto type : {FontManagerEvent::INIT_COMPLETE, FontManagerEvent::LOAD_COMPLETE}) {
            fonts.addEventListener(type, this, [this](Event& event) { events.push_back(event.type()); });
        }
    }

    // The file is named after the pack and the variant's `<name>`: `main` and `_latin` give
    // `main_latin.symbols`.
    void writePack(const std::string& name, const Path& font) const {
        writePackageFile(name + ".symbols", support::fontPack(name, "Title", font));
    }

    void initialize() {
        fonts.initialize("fonts.xml");
        settle();
    }

    // Call this once a pack has registered `_Title`, as the result of `find` is used unchecked.
    static bool titleIsBold() { return FontRegistry::getInstance().find("_Title")->bold(); }

    FontManager& fonts = FontManager::getInstance();
    std::vector<std::string> events;
};

TEST_F(FontManagerTest, RegistersTheVariantOfEachLanguageInTurn) {
    writePack("main_latin", support::boldFontFile());
    writePack("main_gen", support::plainFontFile());
    initialize();
    fonts.addPacks({"main"});
    // Loading goes on after `addPacks` returns, so the load event appears only once the loop has
    // settled.
    EXPECT_THAT(events, testing::ElementsAre(FontManagerEvent::INIT_COMPLETE));
    settle();
    ASSERT_EQ(events.back(), FontManagerEvent::LOAD_COMPLETE);
    EXPECT_TRUE(titleIsBold());

    // No entry lists German, so `main_gen` is loaded and its plain font takes over the name
    // `_Title`.
    Locale::setDefaultLang("de");
    fonts.majLoadedPacks();
    settle();
    EXPECT_TRUE(wasLogged("language de not found in xml for pack main. Using _gen as default."));
    EXPECT_FALSE(titleIsBold());

    events.clear();
    Locale::setDefaultLang("es");
    fonts.majLoadedPacks();
    // The Latin variant was loaded at the start, so switching back completes inside the call, with
    // no `settle`.
    EXPECT_THAT(events, testing::ElementsAre(FontManagerEvent::LOAD_COMPLETE));
    EXPECT_TRUE(FontRegistry::getInstance().find("_Title", true)->bold());
}

TEST_F(FontManagerTest, NothingToReloadCompletesAtOnceButUnknownPacksAreErrors) {
    fonts.majLoadedPacks();
    EXPECT_THAT(events, testing::ElementsAre(FontManagerEvent::LOAD_COMPLETE));
    EXPECT_ERROR(fonts.addPacks({"main"}), "before the font description");
    initialize();
    EXPECT_ERROR(fonts.addPacks({"other"}), "other");

    allowUncaughtErrors();
    // The pack loads but lacks its font symbol, named from pack, variant and font: `main`,
    // `_latin`, `_font_`, `Title`. This fails while the loop settles, so it surfaces as an
    // uncaught error, and no load event follows.
    writePackageFile("main_latin.symbols", "<library/>");
    fonts.addPacks({"main"});
    settle();
    EXPECT_THAT(uncaughtErrors, testing::ElementsAre(testing::HasSubstr("main_latin_font_Title")));
    EXPECT_EQ(events.back(), FontManagerEvent::INIT_COMPLETE);
}

TEST_F(FontManagerTest, AMalformedDescriptionIsLoggedAndNothingFollows) {
    writePackageFile("fonts.xml", "<packs>");
    initialize();
    EXPECT_TRUE(wasLogged("FontManager : description xml not well-formed"));
    EXPECT_FALSE(fonts.isReady());
    EXPECT_TRUE(events.empty());
}

TEST_F(FontManagerTest, FieldsTakeTheManagedNames) {
    const auto field = create<native::TextField>();
    field->setFormat({.font = "Title"});
    field->setFontSource(native::FontSource::Device);
    fonts.setUseFontManager(*field);
    // The second call must change nothing: the name stays `_Title` and gains no further
    // underscore.
    fonts.setUseFontManager(*field);
    EXPECT_EQ(field->format().font, "_Title");
    EXPECT_EQ(field->fontSource(), native::FontSource::Registered);

    // The using-declaration makes the method callable from the test.
    struct Fitter : VlemTextField {
        using VlemTextField::changeFontToManagerFont;
    };
    const auto fitter = create<Fitter>();
    fitter->setTarget(field);
    field->setFormat({.font = "Big Title", .bold = true, .italic = true});
    fitter->changeFontToManagerFont();
    // Until the description is read, the name is left as it was. Afterwards the space goes, the
    // styles move into the name, and the bold and italic flags are cleared, as the whole-format
    // comparison shows.
    EXPECT_EQ(field->format().font, "Big Title");
    initialize();
    fitter->changeFontToManagerFont();
    EXPECT_EQ(field->format(), (TextFormat{.font = "_BigTitleBoldItalic"}));
}

}  // namespace
}  // namespace ostrel
