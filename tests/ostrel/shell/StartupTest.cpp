/*
 * Runs the whole startup chain, from launcher through preload to the launch of the game, on a
 * small package written to disk. The subclasses Root, Resources, Preload and Launcher answer the
 * framework's questions and put what happens to them into the journal of the Script singleton,
 * which the tests then compare entry by entry. Flags in Script select the branches, so a test has
 * to set them before start() creates the launcher. One test varies the screen size, another breaks
 * or removes each package file in turn, and the last takes the preload screen through its frames
 * and off the stage.
 */
#include "ostrel/assets/VlemTextureMgr.h"
#include "ostrel/gui/GUIAssetsMgr.h"
#include "ostrel/lang/ExtendedLocale.h"
#include "ostrel/shell/APreloadScreen.h"
#include "ostrel/shell/GameRoot.h"
#include "ostrel/shell/StartupFailure.h"
#include "ostrel/shell/iOSLauncher.h"
#include "ostrel/shell/iOSPreload.h"
#include "ostrel/system/Constants.h"
#include "platform/canvas/Bitmap.h"
#include "platform/canvas/Domain.h"
#include "platform/canvas/Stage.h"
#include "platform/core/Environment.h"
#include "platform/display/Display.h"
#include "support/WorldTest.h"

namespace ostrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The smallest package with which the chain reaches launchGame; the failure test goes through it
// entry by entry, so a file added here is also tested as missing and as broken. Names have to
// agree across entries: the GUI asset exports "dot", which the atlas supplies as "dot/1", and the
// configured language EN and langPath lead to lang/EN/main_EN.xml.
const std::map<std::string, std::string> PACKAGE{
    {"preload.symbols", R"(<library><symbol class="MobilePreload"><clip name="mcLoaderAnim" frames="40"/>
        <text name="mcLoadText" font="none" size="9" width="9" height="9"/></symbol></library>)"},
    {"globalFiles/config.xml", R"(<system><languages type="Array">EN</languages><langPath>lang/</langPath></system>)"},
    {"globalFiles/GUI_assets.xml", R"(<xml><groups><group><id>main</id><assets><asset><id>dot</id><instance>1</instance>
        <export>dot</export></asset></assets></group></groups></xml>)"},
    {"globalFiles/GUI_structure.xml", "<gui/>"},
    {"globalFiles/sound.xml", R"(<sounds><files><main/></files><groups><general volume="100"/></groups></sounds>)"},
    {"globalFiles/fonts.xml", "<fonts/>"},
    {"lang/EN/main_EN.xml", R"(<xliff><file><header/><body><trans-unit resname="IDS_OK"><source>Fine</source>
        </trans-unit></body></file></xliff>)"},
    {"textures/MD/main/main_1.png", Bitmap(8, 8).encodePng()},
    {"textures/MD/main/main_1.xml",
     R"(<TextureAtlas><SubTexture name="dot/1" x="0" y="0" width="4" height="4" quantity="1"/></TextureAtlas>)"},
    {"notes.txt", "extra"},
    {"intro.video", "frames"}};

/// What the subclasses below are to do, and what happened to them.
struct Script : Singleton<Script> {
    // Read only through Preload::extra(). When it is false, the optional getters answer with
    // nothing and the chain has fewer steps.
    bool hasExtras = true;
    // Makes Preload build the GUI description from symbols instead of reading it from the package.
    bool generatesGUI = false;
    std::vector<std::string> journal;
};

void note(std::string entry) {
    Script::getInstance().journal.push_back(std::move(entry));
}

struct Root : GameRoot {
    // Answers later through the event loop rather than at once, so the chain has to wait for the
    // callback. A chain that went on without it would still pass the journal's first entry, but
    // not rely on the allocation having ended.
    void mallocInGameAssets(Callback<> onAllocated) override {
        note("game assets");
        EventLoop::getInstance().postAfter(100, std::move(onAllocated));
    }
};

struct Resources : ResourceMgr {
    std::string getTextureQuality() const override { return "MD"; }
    std::string imgFileNamingRule(const std::string& name) const override { return name.substr(0, name.find('.')); }
};

struct Preload : iOSPreload {
    Preload() {
        // Records the step index along with each event, so the journal proves not only the order
        // of events but also how far the chain had come: "ShellEvent.LOADED_ASSETS 4" with the
        // extras, 3 without them.
        for (const auto type : {ShellEvent::LOADED_ASSETS, ShellEvent::LOADED_DATAS, ShellEvent::READY}) {
            addEventListener(type, this,
                             [this](Event& event) { note(fmt::format("{} {}", event.type(), _curStepInd)); });
        }
    }

    // Gives the one name, or an empty list when the extras are off. Some getters below call it
    // only to test for emptiness, and there the argument has no influence: the list holds one
    // entry or none, whatever the name says.
    static Names extra(const char* name) { return Script::getInstance().hasExtras ? Names{name} : Names(); }

    ClassOf<Sprite> getOstrelBaseClass() const override { return classOf<Root>; }
    Names getSpriteSheets() const override { return extra("main"); }
    Names getGUIAssetsGroupId() const override { return extra("main"); }
    Names getTxtFiles() const override { return extra("notes.txt"); }
    std::string getGraphicLoaderAssetsGroupId() const override { return extra("").empty() ? "" : "PRELOAD"; }
    std::string getVideoIntro() const override { return extra("").empty() ? "" : "intro.video"; }
    // No value and an empty list are different answers here: nullopt is given when the extras are
    // off, an empty list when they are on but no font file is named.
    std::optional<Names> getFontAssetsFiles() const override {
        return extra("").empty() ? std::nullopt : std::optional(Names());
    }
    // Either reads the description as the base class does or generates it. On the second path this
    // object's listeners come off the texture manager first, so none of them can react to texture
    // events while the description is being generated.
    void loadGUIDescription() override {
        if (!Script::getInstance().generatesGUI) return iOSPreload::loadGUIDescription();
        VlemTextureMgr::getInstance().removeEventListeners(this);
        createGUIMgrDescription();
    }
    void onGUIMallocProgress(int current, int total) override { note(fmt::format("gui {}/{}", current, total)); }
};

struct Launcher : iOSLauncher {
    ClassOf<iOSPreload> getPreloadClass() const override { return classOf<Preload>; }
    ClassOf<ResourceMgr> getResourceMgrClass() const override { return classOf<Resources>; }
    // Only notes the call. The preload screen is left standing, which the last test needs, as it
    // fetches the screen after start() has returned.
    void launchGame() override { note("launchGame"); }
};

class StartupTest : public support::WorldTest {
protected:
    // Writes the package before any test body runs, so a test can replace single files and then
    // call start().
    StartupTest() { writePackage(); }

    void writePackage() {
        for (const auto& [name, content] : PACKAGE) writePackageFile(name, content);
    }

    /// Runs the chain until it has ended, well or badly.
    std::vector<std::string> start() {
        create<Launcher>();
        const auto& journal = Script::getInstance().journal;
        // A failed chain never notes launchGame, so the failure report has to end the wait as
        // well. The journal is checked for being empty first, because back() needs an entry.
        stepUntil(
            [&] { return StartupFailure::wasReported() || (!journal.empty() && journal.back() == "launchGame"); });
        return journal;
    }
};

TEST_F(StartupTest, ChoosesTheTierAndCentresTheDesignSpace) {
    struct Case {
        int width, height;
        const char* tier;
        double scale, offsetX, offsetY;
    };
    // The scale applies to a design space of 2048x1536, 1024x768 or 512x384 for HD, MD and LD. An
    // offset is half of what the scaled space exceeds the screen by, negative where the screen is
    // larger. For 960x640: 1024 * 0.94 = 962.56, and (962.56 - 960) / 2 = 1.28; 768 * 0.94 =
    // 721.92, and (721.92 - 640) / 2 = 40.96.
    for (const Case& each : {Case{2048, 1536, "HD", 1, 0, 0},
                             {1024, 768, "MD", 1, 0, 0},
                             {960, 640, "MD", 0.94, 1.28, 40.96},
                             {1136, 640, "MD", 0.94, -86.72, 40.96},
                             {480, 320, "LD", 0.92, -4.48, 16.64},
                             {512, 342, "LD", 1, 0, 21},
                             {1280, 800, "HD", 0.59, -35.84, 53.12}}) {
        SCOPED_TRACE(each.width);
        // Each case needs a new world with the screen size set before the launcher is created,
        // since the launcher works out the constants as it is built.
        restartWorld();
        Environment::getInstance().screenWidth = each.width;
        Environment::getInstance().screenHeight = each.height;
        create<iOSLauncher>();
        const Constants& screen = Constants::getInstance();
        EXPECT_EQ(screen.TextureType, each.tier);
        EXPECT_EQ(screen.GameScale, each.scale);
        EXPECT_NEAR(screen.GameOffsetX, each.offsetX, 1e-9);
        EXPECT_NEAR(screen.GameOffsetY, each.offsetY, 1e-9);
        // The point (1024, 768) is the middle of the 2048x1536 space in which the screen is laid
        // out, so on every tier it has to land on the screen's centre.
        EXPECT_NEAR(APreloadScreen::getInstance()->localToGlobal({1024, 768}).x, screen.CenterX, 1e-9);
    }
}

TEST_F(StartupTest, GoesThroughEveryStepToReady) {
    EXPECT_THAT(start(), ElementsAre("game assets", "gui 0/1", "gui 1/1", "ShellEvent.LOADED_ASSETS 4",
                                     "ShellEvent.LOADED_DATAS 5", "ShellEvent.READY 5", "launchGame"));
    EXPECT_EQ(ExtendedLocale::text("OK"), "Fine");
    EXPECT_TRUE(VlemTextureMgr::getInstance().getTexture("dot"));
    EXPECT_EQ(VlemLoader::getText("notes.txt") + VlemLoader::getText("intro.video"), "extraframes");

    // Losing and regaining the active state has to stop and restart the display.
    EventLoop::getInstance().setActive(false);
    EXPECT_FALSE(Display::getInstance().isStarted());
    EventLoop::getInstance().setActive(true);
    EXPECT_TRUE(Display::getInstance().isStarted());

    // Once the game is launched, an uncaught error is logged for tracking but no longer counts as
    // a startup failure, so it brings up no failure notice.
    allowUncaughtErrors();
    guard([] { throw Error("in the game"); });
    EXPECT_FALSE(StartupFailure::wasReported());
    EXPECT_TRUE(wasLogged("trackError::true::UE::ERROR::0::in the game"));
}

TEST_F(StartupTest, SkipsTheOptionalSteps) {
    Script::getInstance().hasExtras = false;
    // Without the sprite sheets and the GUI group there are no "gui" entries, and each step index
    // is one lower than in the full run.
    EXPECT_THAT(start(), ElementsAre("game assets", "ShellEvent.LOADED_ASSETS 3", "ShellEvent.LOADED_DATAS 4",
                                     "ShellEvent.READY 4", "launchGame"));
}

TEST_F(StartupTest, CanGenerateTheGUIDescriptionInsteadOfReadingIt) {
    Script::getInstance().generatesGUI = true;
    // The group names a container and a symbol file instead of listing assets. The nesting Main,
    // Panel, dot in gui.symbols is what the generated description has to reproduce, hence the
    // check that Panel contains dot.
    writePackageFile("globalFiles/GUI_assets.xml", R"(<xml><groups><group><id>main</id><container>Main</container>
        <file><name>gui.symbols</name></file><assets/></group></groups></xml>)");
    writePackageFile("gui.symbols", R"(<library><symbol class="dot"/>
        <symbol class="Panel" base="net.korvel.ostrel.gui.templates.AssetTemplate"><instance of="dot"/></symbol>
        <symbol class="Main" base="net.korvel.ostrel.gui.templates.GUITemplate"><instance of="Panel"/></symbol>
        </library>)");
    EXPECT_THAT(start(), testing::Contains("launchGame"));
    EXPECT_TRUE(GUIAssetsMgr::getInstance().contains("Panel", "dot"));
}

TEST_F(StartupTest, AMissingOrBrokenFileIsNamedAndEndsTheProgram) {
    allowUncaughtErrors();
    for (const auto& [name, content] : PACKAGE) {
        for (const bool isMissing : {true, false}) {
            const std::string file = Path(name).filename();
            // These two are never parsed.
            if (!isMissing && (file == "notes.txt" || file == "intro.video")) continue;
            SCOPED_TRACE(name + (isMissing ? " is missing" : " is broken"));
            restartWorld();
            // Undoes the damage of the round before, so that just one file is at fault in each
            // round. It has to follow restartWorld() and precede the broken content.
            writePackage();
            writePackageFile(name, "<broken");
            // With main_EN.xml removed, the language folder still holds this file, and the notice
            // has to name main_EN all the same.
            writePackageFile("lang/EN/other.xml", "<other/>");
            if (isMissing) std::filesystem::remove(Environment::getInstance().applicationFolder / name);

            EXPECT_THAT(start(), testing::Not(testing::Contains("launchGame")));
            const auto notice = native::Stage::getInstance().childByName<native::Sprite>("startupFailure");
            // Stops here if there is no notice, because the next line dereferences it. The text is
            // expected in the last child, and only the stem is compared, so main_1.png and
            // main_1.xml are not told apart.
            ASSERT_TRUE(notice);
            EXPECT_THAT(dynamic_cast<native::TextField&>(*notice->children().back()).text(),
                        HasSubstr(Path(file).stem()));
            // The program ends with status 1 only after the notice has had its reading time.
            advance(StartupFailure::READING_TIME);
            EXPECT_EQ(EventLoop::getInstance().exitStatus(), 1);
        }
    }
}

TEST_F(StartupTest, TheScreenShowsProgressAndLeavesOnTheFifthFrame) {
    start();
    APreloadScreen& screen = *APreloadScreen::getInstance();
    // Half of the 40 frames is frame 20. Progress 0 shows frame 1, as frames count from 1, and a
    // progress above 1 stays on the last frame.
    for (const auto& [progress, frame] : {std::pair(0.0, 1), {0.5, 20}, {3.0, 40}}) {
        screen.updateProgress(progress);
        EXPECT_EQ(screen.getAnim()->currentFrame(), frame);
    }
    screen.destroy();
    // After destroy() the screen is still on the stage for four frames; the fifth takes it off and
    // clears the instance.
    stepFrames(4);
    EXPECT_TRUE(screen.stage());
    stepFrames();
    EXPECT_EQ(APreloadScreen::getInstance(), nullptr);
    EXPECT_FALSE(screen.stage());
    // Nothing makes the screen again, and its picture would stay for as long as the game runs.
    EXPECT_FALSE(native::Domain::application()->hasDefinition(APreloadScreen::SYMBOL));
}

}  // namespace
}  // namespace ostrel
