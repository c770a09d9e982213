/*
 * Loses the graphics context and checks which pictures come back, when, and at what cost. The
 * fixture shows six items in a row, from sprite sheets, downloads, a replaced bitmap and a text
 * field, and keeps a screenshot of them. Each test then breaks or delays one source, steps frames
 * until the texture manager's events say that the restore has ended, and compares the screen with
 * that screenshot, whole or place by place.
 */
#include "Sheets.h"
#include "ostrel/text/OstrelTextField.h"
#include "ostrel/text/TextDescription.h"
#include "platform/core/Environment.h"
#include "platform/display/Image.h"
#include "support/FakeWeb.h"
#include "support/Faults.h"
#include "support/ScreenTest.h"
#include "support/TestFonts.h"

namespace ostrel {
namespace {

using testing::ElementsAre;

constexpr auto PORTRAIT = "http://pictures.test/portrait.png";
constexpr auto MEDAL = "http://pictures.test/medal.png";
constexpr auto TEXT_BOX = R"(<datas><width>44</width><height>40</height><font>PenumbraSansStdBold</font>
    <color>ffc531</color></datas>)";

/// Shows one texture of each origin, in a row.
struct ContextLossTest : WithSheets<support::ScreenTest> {
    // The order must match the order in which the constructor shows the items, as each value is
    // also a position in the row. Count stays last, being the number of places.
    enum Place { Loading, Tree, Bush, Portrait, Medal, Text, Count };

    ContextLossTest() {
        writeSheet("loading_1", entry("wheel/1", 0));
        writeSheet("Decor_1", entry("tree/1", 5));
        writeSheet("Decor_2", entry("bush/1", 9));
        textures.setLoadingTexture("loading_1");
        upload({"loading", "Decor"});

        web->serve(PORTRAIT, pattern(40, 40, 77).encodePng());
        web->serve(MEDAL, pattern(64, 64, 78).encodePng());
        const auto loader = create<VlemLoader>(false);
        loader->addDisplayFile(PORTRAIT);
        loader->addDisplayFile(MEDAL);
        loader->load();
        stepUntil([] { return !VlemLoader::getContent(MEDAL).isNull(); });
        // Replaces the 64 by 64 download with a 32 by 32 cut-out, so the server no longer has what
        // is shown. The picture must come back from the content kept in memory; fetching it again
        // would give other pixels.
        VlemLoader::setContent(MEDAL, std::make_shared<Bitmap>(VlemLoader::getBitmap(MEDAL)->cropped({3, 3, 32, 32})),
                               true);

        for (const TexturePtr& texture :
             {frameOf("wheel"), frameOf("tree"), frameOf("bush"), textures.loadConcreteTexture(PORTRAIT),
              textures.loadConcreteTexture(MEDAL)}) {
            // Read before the item is added, so the first lands at 0, the next at 50 and so on.
            const int place = stage().numChildren();
            show<Image>(texture)->setX(50 * place);
        }
        // Taken to prove that the text draws something; an empty text place would otherwise match
        // in every test.
        const Bitmap withoutText = screenshot();
        support::registerTestFonts();
        show<OstrelTextField>(std::make_shared<SharedTextDescription>(Xml::parse(TEXT_BOX)), "Été")->setX(50 * Text);
        before = screenshot();
        EXPECT_FALSE(before == withoutText);
    }

    TexturePtr frameOf(std::string_view label) const { return textures.getTexture(label)->front(); }

    // Lists the places whose 50 by 50 cell is pixel for pixel what it was before the loss.
    std::vector<int> placesAsBefore() {
        const Bitmap now = screenshot();
        std::vector<int> places;
        for (int place = 0; place < Count; ++place) {
            const PixelRect area{50 * place, 0, 50, 50};
            if (now.cropped(area) == before.cropped(area)) places.push_back(place);
        }
        return places;
    }

    std::shared_ptr<support::FakeWeb> web = support::FakeWeb::install();
    Bitmap before;
};

TEST_F(ContextLossTest, TheLoadingTextureAndTextsAreBackAtOnceAndThenTheWholeFramePixelForPixel) {
    // The second round shows that a restore leaves behind all that another one needs.
    for (int loss = 0; loss < 2; ++loss) {
        events.clear();
        loseContext();
        EXPECT_THAT(events, ElementsAre("RESTORING"));
        // No frame has been stepped yet: these two return within the loss itself, the others
        // later.
        EXPECT_THAT(placesAsBefore(), ElementsAre(Loading, Text));
        ASSERT_TRUE(stepUntilEvent("RESTORED"));
        EXPECT_TRUE(screenshot() == before);
        // The sheet was read again for the restore, and its content is not kept once uploaded.
        EXPECT_FALSE(VlemLoader::getContent("Decor_1"));
    }
}

TEST_F(ContextLossTest, FilesThatDoNotComeBackCostOnlyTheirOwnTextures) {
    // Both sources are spoilt after their first upload, so the tree and the portrait fail in the
    // restore alone.
    std::filesystem::remove(Environment::getInstance().applicationFolder / (sheetPath("Decor_1") + ".png"));
    web->serve(PORTRAIT, "no picture");
    loseContext();
    ASSERT_TRUE(stepUntilEvent("RESTORED"));
    EXPECT_THAT(placesAsBefore(), ElementsAre(Loading, Bush, Medal, Text));
}

// Every read of a file and every step between two files throws: the restore still ends, with what it has.
TEST_F(ContextLossTest, ARestoreWhoseStepsThrowStillEnds) {
    allowUncaughtErrors();
    const support::FailingWork failing("task");
    loseContext();
    ASSERT_TRUE(stepUntilEvent("RESTORED"));
    EXPECT_EQ(std::ranges::count(events, "RESTORED"), 1);
    // The medal returns too, because its bitmap is still in memory and needs no read.
    EXPECT_THAT(placesAsBefore(), ElementsAre(Loading, Medal, Text));
}

TEST_F(ContextLossTest, ASilentServerIsAskedForAllItsPicturesAtOnce) {
    constexpr auto OTHER = "http://pictures.test/other.png";
    web->serve(OTHER, pattern(8, 8).encodePng());
    const auto loader = create<VlemLoader>(false);
    loader->addDisplayFile(OTHER);
    loader->load();
    stepFrames();
    const TexturePtr other = textures.loadConcreteTexture(OTHER);

    // Forgets the requests of the first downloads, so that the list holds those of the restore.
    web->requested.clear();
    web->hold();
    loseContext();
    stepFrames(20);
    // Both requests are out although neither has been answered. The medal is absent, since its
    // bitmap is in memory.
    EXPECT_THAT(web->requested, ElementsAre(OTHER, PORTRAIT));
    EXPECT_THAT(events, ElementsAre("RESTORING"));
    web->release();
    stepFrames(20);
    EXPECT_THAT(events, ElementsAre("RESTORING", "RESTORED"));
    // The extra picture is not on the stage, so the screenshot cannot vouch for it and its pixels
    // are checked apart.
    EXPECT_TRUE(other->hasPixels() && screenshot() == before);
}

TEST_F(ContextLossTest, ABatchThatIsLoadingAndTheRestoreBothEnd) {
    // Six sheets keep the batch busy while the restore is running.
    for (int number = 1; number <= 6; ++number) writeSheet(fmt::format("More_{}", number), entry("rock/1", number));
    loseContext();
    stepFrames();
    textures.addSpriteSheets({"More"});
    EventLoop::getInstance().runFrame();
    stepFrames(40);
    // Counted rather than compared as a list, because the two may end in either order and progress
    // reports come between.
    EXPECT_EQ(std::ranges::count(events, "RESTORED"), 1);
    EXPECT_EQ(std::ranges::count(events, "COMPLETE"), 1);
    EXPECT_TRUE(screenshot() == before);
    EXPECT_TRUE(frameOf("rock")->hasPixels());
}

}  // namespace
}  // namespace ostrel
