/*
 * Runs a texture manager against small sheets and reads its behaviour from the event list, the
 * frames found under a label, and the errors or log lines. Sheets are first written as package
 * files and then loaded, and frames are stepped by hand so that the moment of an event can be
 * pinned down. upload() leaves an empty event list behind, so what a test finds afterwards comes
 * from its own later steps.
 */
#include "Sheets.h"
#include "platform/display/Display.h"
#include "platform/display/TexturePages.h"

namespace ostrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct TexturesTest : WithSheets<support::WorldTest> {
    /// Each sheet a picture of its own, so that a frame's x is its place in its sheet.
    TexturesTest() { sheetHeight = TexturePages::MOST_HEIGHT + 1; }

    // An unknown label gives an empty list, just as a label without frames would; a test that must
    // tell the two apart asks getTexture() itself.
    std::vector<double> framesOf(std::string_view label) const {
        std::vector<double> lefts;
        if (const FrameList* frames = textures.getTexture(label)) {
            for (const TexturePtr& frame : *frames) lefts.push_back(frame->region().x);
        }
        return lefts;
    }

    static void loseContext() { Display::getInstance().rebuildContext(); }
};

TEST_F(TexturesTest, SheetsGoUpOneAFrameAndTheBatchEndsThreeFramesLater) {
    // The gap at Decor_3 ends the numbering, so Decor_4 is not counted and the totals below read
    // 2.
    for (const auto* id : {"Decor_1", "Decor_2", "Decor_4"}) writeSheet(id, entry("tree/1", 0));
    textures.addSpriteSheets({"Decor"});
    EXPECT_ERROR(textures.removeSpriteSheets({"Decor"}), "still running");
    ASSERT_TRUE(stepUntilEvent("1/2"));
    // Sheets go up from the highest number down, so at 1/2 Decor_2 exists and Decor_1 is still to
    // come.
    EXPECT_TRUE(textures.getRuntimeTexture("Decor_2"));
    EXPECT_FALSE(textures.getRuntimeTexture("Decor_1"));
    stepFrames(4);
    EXPECT_THAT(events, ElementsAre("1/2", "2/2"));
    stepFrames();
    EXPECT_THAT(events, ElementsAre("1/2", "2/2", "COMPLETE"));
    // The picture is on the GPU and the atlas in the frame lists: neither file stays.
    EXPECT_FALSE(VlemLoader::getContent("Decor_1"));
    EXPECT_FALSE(VlemLoader::getContent("Decor_1.xml"));

    upload({"Decor"});
    EXPECT_TRUE(wasLogged("Decor :: ALREADY LOADED"));
    EXPECT_EQ(textures.getNumSpriteSheets(), 2);
    textures.addSpriteSheets({"Nothing"});
    // This COMPLETE answers the name that has no files. It comes within the call, as no frame is
    // stepped in between.
    EXPECT_THAT(events, ElementsAre("COMPLETE"));
}

TEST_F(TexturesTest, FramesAreMergedAcrossSheetsAndSortedAsTexts) {
    writeSheet("Decor_1", entry("walk/9", 1) + entry("walk/B", 2) + entry("tree/1", 3, R"(quantity="3")") +
                              entry("ghost/1", 4, ""));
    writeSheet("Decor_2", entry("walk/10", 5, R"(quantity="1" pivotX="12px" pivotY="7")") + entry("walk/9", 6) +
                              entry("walk/a", 7));
    upload({"Decor"});
    // The order is 10, 9, a, B: texts, not numbers, and without regard to case. walk/9 lies in
    // both sheets, and the one from Decor_1, which goes up last, wins with x 1 over x 6.
    EXPECT_THAT(framesOf("walk"), ElementsAre(5, 1, 7, 2));
    EXPECT_THAT(framesOf("tree"), ElementsAre(3, 3, 3));
    EXPECT_EQ(textures.getTexture("ghost"), nullptr);
    EXPECT_EQ(textures.getTexture("walk")->front()->area(), (Rect{-12, -7, 30, 20}));

    writeSheet("More_1", entry("walk/0", 8));
    upload({"More"});
    // A later batch replaces the frames of a label instead of adding to them, while the pivot read
    // from walk/10 outlives them.
    EXPECT_THAT(framesOf("walk"), ElementsAre(8));
    EXPECT_EQ(textures.getPivot("walk"), (Point{12, 7}));
}

TEST_F(TexturesTest, UnloadingDropsWholeLabelsAndWaitsLongerAfterManySheets) {
    for (const auto* id : {"Big_1", "Big_2", "Big_3"}) writeSheet(id, entry("tree/1", 0) + entry("walk/1", 1));
    writeSheet("Small_1", entry("walk/2", 2));
    upload({"Big", "Small"});
    const TexturePtr sheet = textures.getRuntimeTexture("Small_1");

    textures.removeSpriteSheets({"Small", "Unknown"});
    stepFrames(4);
    EXPECT_THAT(events, ElementsAre("1/1", "COMPLETE"));
    // walk/1 belongs to the Big sheets, which are still loaded, yet it goes too: a label is
    // dropped as a whole.
    EXPECT_THAT(framesOf("walk"), IsEmpty());
    EXPECT_THAT(framesOf("tree"), ElementsAre(0));
    EXPECT_TRUE(sheet->isDisposed());

    textures.removeSpriteSheets({"Big"});
    stepFrames(4);
    // After three sheets the end also waits for the clock: 1999 is one short of the 2000 it takes.
    advance(1999);
    EXPECT_EQ(events.back(), "3/3");
    advance(1);
    EXPECT_EQ(events.back(), "COMPLETE");
}

TEST_F(TexturesTest, MistakesAreNamedAndDoNotStallTheBatch) {
    EXPECT_ERROR(create<VlemTextureMgr>()->addSpriteSheets({"Decor"}), "call init() before adding textures!");
    EXPECT_ERROR(textures.loadConcreteTexture("portrait"), "portrait");

    allowUncaughtErrors();
    writeSheet("Decor_1", entry("tree/1", 0));
    writeSheet("Decor_2", R"(<SubTexture name="bush/1" x="0" y="0" width="3"/>)");
    // Decor_3 has a picture without an atlas and Decor_4 an atlas without a picture. Either file
    // alone carries the numbering on, or Decor_5 and Decor_6 would not be reached.
    writePackageFile(sheetPath("Decor_3") + ".png", pattern(4, 4).encodePng());
    writePackageFile(sheetPath("Decor_4") + ".xml", "<TextureAtlas/>");
    writePackageFile(sheetPath("Decor_5") + ".png", pattern(4, 4).encodePng());
    writePackageFile(sheetPath("Decor_5") + ".xml", R"(<TextureAtlas><Sprite name="tree/1"/></TextureAtlas>)");
    writePackageFile(sheetPath("Decor_6") + ".png", pattern(4, 4).encodePng());
    writePackageFile(sheetPath("Decor_6") + ".xml", "<TextureAtlas>" + entry("tree/2", 0) + "</TextureAtlas>");
    upload({"Decor"});
    // The errors come in upload order, highest number first. Decor_1 is last and still loads, and
    // tree/2 of the refused Decor_6 adds no frame.
    EXPECT_THAT(uncaughtErrors,
                ElementsAre(testing::HasSubstr("Decor_6.xml:1: \"tree/2\" lies outside its sheet of 4x4 pixels"),
                            testing::HasSubstr("Decor_5.xml:1: <TextureAtlas> holds no <SubTexture>"),
                            testing::HasSubstr("Decor_4: this file is missing"), testing::HasSubstr("Decor_3.xml"),
                            testing::HasSubstr("Decor_2.xml:1: \"bush/1\" has no valid height")));
    EXPECT_THAT(framesOf("tree"), ElementsAre(0));
}

TEST_F(TexturesTest, AnActivationIsAnsweredOnItsThirdFrameUnlessTheContextIsNew) {
    upload({});
    const auto reactivate = [] {
        EventLoop::getInstance().setActive(false);
        EventLoop::getInstance().setActive(true);
    };
    reactivate();
    stepFrames(2);
    EXPECT_THAT(events, IsEmpty());
    stepFrames();
    EXPECT_THAT(events, ElementsAre("RESTORED"));

    events.clear();
    reactivate();
    stepFrames(2);
    // The loss falls one frame before the answer is due. A single RESTORED follows, so the pending
    // answer gives way to the restore.
    loseContext();
    stepFrames(20);
    EXPECT_THAT(events, ElementsAre("RESTORING", "RESTORED"));
}

TEST_F(TexturesTest, ASecondLossRunsTheRestoreAgainAndOnlyTheLastEndIsAnnounced) {
    writeSheet("Decor_1", entry("tree/1", 0));
    upload({"Decor"});
    for (const int framesBetweenLosses : {1, 2}) {
        events.clear();
        loseContext();
        // With 1 this steps no frame and the runFrame() below is the one frame between the losses;
        // with 2 there is one more.
        stepFrames(framesBetweenLosses - 1);
        EventLoop::getInstance().runFrame();
        loseContext();
        stepFrames(30);
        EXPECT_THAT(events, ElementsAre("RESTORING", "RESTORING", "RESTORING", "RESTORED"));
    }
}

}  // namespace
}  // namespace ostrel
