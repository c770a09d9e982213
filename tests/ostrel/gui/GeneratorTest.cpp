/*
 * Runs GUIMgr over a small symbol library and a catalogue of groups, and checks the two XML
 * documents it makes: the structure, with matrices, text fields and fonts, and the list of assets.
 * The fixture writes the library into the package and counts completion events; generate() starts
 * a run and steps enough frames for it to end. One test feeds the saved documents back into
 * GUIAssetsMgr and taps the popup built from them, others check that a failed run saves nothing
 * and how a ratio alters clip ids.
 */
#include "ostrel/effects/BitmapMovieClip.h"
#include "ostrel/gui/GUIEvents.h"
#include "ostrel/gui/GUIMgr.h"
#include "ostrel/gui/GUITextContainer.h"
#include "ostrel/gui/SmallGUI.h"
#include "ostrel/system/Config.h"
#include "platform/core/Environment.h"
#include "platform/core/Text.h"
#include "platform/core/Zip.h"

namespace ostrel {
namespace {

/// The smallest catalogue: one that describes no asset is refused.
constexpr const char* ONE_ASSET = "<xml><assets><asset><id>a</id></asset></assets></xml>";

using testing::ElementsAre;
using testing::HasSubstr;

/// "@" stands for the package of the marker classes.
constexpr std::string_view LIBRARY = R"(<library>
  <symbol class="art.Btn_up"><rect width="30" height="20" fill="#5DB130"/></symbol>
  <symbol class="art.Btn_down"/>
  <symbol class="art.Zone" base="@HitZone"><rect width="100" height="50"/></symbol>
  <symbol class="Btn" base="@VlemButtonTemplate">
    <instance of="art.Btn_up"/><instance of="art.Btn_down"/><instance of="art.Zone" name="hit" x="-10" scaleY="2"/>
  </symbol>
  <symbol class="Title$HELLO" base="@VlemTextField">
    <text width="301" height="80" font="Penumbra SansStdBold" size="41" color="#804020" align="center">Bonjour</text>
  </symbol>
  <symbol class="Hint" base="@VlemTextField"><text width="9" height="9" font="3D &amp; Co" size="10" bold="true"/></symbol>
  <symbol class="art.Sign"><clip x="5" scaleX="2"><instance of="Hint" name="hint" x="10"/></clip></symbol>
  <symbol class="ui.Note" base="@AssetTemplate">
    <rect width="9" height="9"/><clip/>
    <instance of="Btn" name="ok" x="200" y="100.456"/>
    <instance of="Title$HELLO" name="title" y="300" colors="0.5,1,1,1,0,0,0,0"><filters><glow/><shadow/></filters></instance>
  </symbol>
  <symbol class="Board" base="@TransitionLabelTemplate">
    <instance of="ui.Note"/><instance of="Title$HELLO"/><instance of="art.Sign"/>
  </symbol>
  <symbol class="Main" base="@GUITemplate"><instance of="ui.Note"/></symbol>
  <symbol class="Extra" base="@GUITemplate"><instance of="Board"/></symbol>
  <symbol class="Empty" base="@GUITemplate"/>
</library>)";

// "Gone" has no symbol in the library and is absent from the resulting asset list. "Note" is named
// without the package that its symbol carries.
constexpr std::string_view CATALOGUE = R"(<xml><groups>
  <group><id>main</id><file><name>gui.symbols</name></file><container>Main</container>
    <assets><asset><id>Gone</id></asset><asset><id>Note</id></asset></assets></group>
  <group><id>extra</id><container>Extra</container><assets/></group>
</groups></xml>)";

std::vector<std::string> textsAt(const Xml& root, const char* path) {
    std::vector<std::string> texts;
    // An element with an id attribute gives that id, and one without gives its text, so the same
    // helper reads assets and plain leaves.
    for (const Xml& element : root.select(path)) texts.push_back(element.attribute("id", element.text()));
    return texts;
}

class GeneratorTest : public WithSheets<support::ScreenTest> {
protected:
    GeneratorTest() {
        support::registerTestFonts();
        // The package file has to exist before a run, as the catalogue's main group names it.
        writePackageFile("gui.symbols", replaceAll(LIBRARY, "@", "net.korvel.ostrel.gui.templates."));
        Config::set("exportAssets", true);
        mgr.addEventListener(GUIMgrEvent::CREATION_COMPLETE, this, [this] { ++completions; });
    }

    void generate(GUICreationOptions options, std::string_view catalogue = CATALOGUE) {
        mgr.create(Xml::parse(catalogue), std::move(options));
        stepFrames(6);
    }

    static std::string saved(std::string_view name) {
        return readFile(Environment::getInstance().storageFolder / name);
    }

    GUIMgr& mgr = GUIMgr::getInstance();
    int completions = 0;
};

TEST_F(GeneratorTest, DescribesEachSymbolOnceAndCompletesTheCatalogue) {
    Config::set("export", true);
    generate({.ratio = 0.5});
    EXPECT_EQ(completions, 1);
    const Xml& structure = mgr.getStructure();
    EXPECT_THAT(textsAt(structure, "assets/asset"), ElementsAre("Note", "Btn", "Board"));
    EXPECT_THAT(textsAt(structure, "assets/asset/assets/asset/name"), ElementsAre("ok", "title", "hit"));
    // The position is scaled by the ratio and rounded to two decimals: 200 becomes 100, and
    // 100.456 becomes 50.228, written as 50.23.
    EXPECT_THAT(textsAt(structure, "//asset[name='ok']/matrix/*"), ElementsAre("0.5", "0", "0", "0.5", "100", "50.23"));
    // The zone is placed at x -10 and stretched twice in height, so its 100 by 50 rectangle
    // becomes -5, 0, 50, 50: 50 * 2 * 0.5 gives the height.
    EXPECT_THAT(textsAt(structure, "//rectangle/*"), ElementsAre("-5", "0", "50", "50"));

    // Title$HELLO stands in both Note and Board, yet it is described once.
    EXPECT_THAT(textsAt(structure, "txtfields/*/datas/class"), ElementsAre("Title$HELLO", "Hint"));
    // Half of 41 is 20.5 and half of 301 is 150.5, and both round up. The red multiplier of 0.5 is
    // worked into the colour, turning 804020 into 404020.
    EXPECT_THAT(textsAt(structure, "txtfields/*[@parent='Note']/datas/*[contains('font size width color', name())]"),
                ElementsAre("PenumbraSansStdBold", "21", "151", "404020"));
    // The offset goes through the unnamed clip around the text: 5 + 2 * 10 is 25, and half of that
    // is 12.5.
    EXPECT_THAT(textsAt(structure, "txtfields/*[@parent='Sign']/datas/matrix/tx"), ElementsAre("12.5"));
    EXPECT_THAT(textsAt(structure, "fonts/PenumbraSansStdBold/s000/GlowFilter_DropShadowFilter/size"),
                ElementsAre("21"));
    // A font name that cannot be an XML element name is rewritten: the space and the ampersand
    // collapse into an underscore, and one is put before the leading digit.
    EXPECT_THAT(textsAt(structure, "fonts/_3D_Co/s100/nofilters/size"), ElementsAre("5"));

    EXPECT_THAT(textsAt(mgr.getAssets(), "//group[id='main']//asset/id"),
                ElementsAre("Note", "Btn", "Btn_up", "Btn_down", "Zone", "Title$HELLO"));
    EXPECT_THAT(textsAt(mgr.getAssets(), "//asset[id='Zone']//*[not(*)]"),
                ElementsAre("Zone", "art.Zone", "type", "hitZone"));

    // With asset export off the ratio is not applied, so x stays 200, and neither text fields nor
    // rectangles are described.
    Config::set("exportAssets", false);
    generate({.ratio = 0.5});
    EXPECT_THAT(textsAt(mgr.getStructure(), "//asset[name='ok']/matrix/tx | //txtfield | //rectangle"),
                ElementsAre("200"));
}

TEST_F(GeneratorTest, TheSavedFilesBuildAWorkingPopup) {
    // One run writes the archive and the next the plain files. Both come from the same catalogue,
    // so the archive's entries must equal the files, with the structure first.
    generate({.exportAfterCreation = true, .zipFiles = true});
    generate({.exportAfterCreation = true});
    EXPECT_EQ(completions, 0);
    const std::string structure = saved("GUI_structure.xml");
    const std::string assets = saved("GUI_assets.xml");
    EXPECT_EQ(readZip(saved("GUI.zip"), "GUI.zip"),
              (std::vector<ZipEntry>{{"GUI_structure.xml", structure}, {"GUI_assets.xml", assets}}));

    writeSheet("main_1", entry("Btn_up/1", 0));
    upload({"main"});
    GUIAssetsMgr::init(Xml::parse(assets), Xml::parse(structure));
    GUIAssetsMgr::getInstance().mallocAssets(nullptr);
    const auto popup = show<Note>();
    EXPECT_EQ(dynamic_cast<GUITextContainer&>(*popup->findChild("title")).text(), "Bonjour");

    int taps = 0;
    dynamic_cast<VlemButton&>(*popup->findChild("ok")).addTappedListener({this, [&] { ++taps; }});
    // The button stands at x 200 and its zone starts 10 to the left with a width of 100, so it
    // spans 190 to 290: 280 is a hit and 300 a miss. In height it runs from about 100 to 200.
    tap(Point{280, 190});
    tap(Point{300, 190});
    EXPECT_EQ(taps, 1);
    // The first point lies on the 30 by 20 picture, the second on the touch area alone, which
    // shows no picture.
    EXPECT_NE(pixel(210, 110), pixel(280, 190));
}

TEST_F(GeneratorTest, AnErrorEndsTheRunWithNothingSaved) {
    allowUncaughtErrors();
    // Each row breaks the catalogue by one replacement and gives a part of the single error
    // expected from it.
    for (const auto& [from, to, error] :
         std::vector<std::array<std::string, 3>>{{"gui.symbols", "none.symbols", "none.symbols"},
                                                 {">Extra<", ">Empty<", "La description du GUI extra est vide"},
                                                 {">Extra<", ">Unknown<", "Unknown"},
                                                 {"<assets/>", "", "Error ** extra"}}) {
        uncaughtErrors.clear();
        generate({.exportAfterCreation = true}, replaceAll(CATALOGUE, from, to));
        EXPECT_THAT(uncaughtErrors, ElementsAre(HasSubstr(error)));
    }
    generate({.exportAfterCreation = true, .structureName = "../outside.xml"});
    EXPECT_THAT(uncaughtErrors.back(), HasSubstr("outside the storage folder"));
    // Reading a file back fails with its name if it was not saved, which shows that none of the
    // five runs left one.
    EXPECT_ERROR(saved("GUI_structure.xml"), "GUI_structure.xml");
    EXPECT_ERROR(saved("GUI_assets.xml"), "GUI_assets.xml");
}

TEST_F(GeneratorTest, AGUIRatioBecomesTheScaleOfBitmapClips) {
    // The order of the rows matters: a ratio of 1 gives the bare id at first, but after 0.5 it
    // leaves the smaller scale in force.
    for (const auto& [ratio, id] : {std::pair(1.0, "Tree"), {0.5, "Tree_0.5x0.5"}, {1.0, "Tree_0.5x0.5"}}) {
        GUIAssetsMgr::init(Xml::parse(ONE_ASSET), Xml::parse("<gui/>"), ratio);
        EXPECT_EQ(BitmapMovieClip::getBuildId("Tree"), id);
    }
}

}  // namespace
}  // namespace ostrel
