/*
 * Draws `OstrelTextField` on a small screen and judges it by its pixels, its bounds and the number
 * of live textures. The constructor registers the fonts, sets the ratio and shows a backing image;
 * `SetUp` then shows the field above it from a shared description. Tests change the field and call
 * `whereIs`, `screenshot` or `drawnTexture`, which bring the drawing up to date before they look.
 * The cases cover when a field redraws, when it keeps its texture, and how fields with one
 * description affect each other.
 */
#include "ostrel/text/OstrelTextField.h"

#include "ostrel/system/Constants.h"
#include "ostrel/text/TextDescription.h"
#include "platform/display/Image.h"
#include "support/ScreenTest.h"
#include "support/TestFonts.h"

namespace ostrel {
namespace {

using support::OPAQUE;

class OstrelTextFieldTest : public support::ScreenTest {
public:
    OstrelTextFieldTest() : ScreenTest(160, 80) {
        support::registerTestFonts();
        // With a ratio of 0.5, the description's position 40, 20 lands at 20, 10 on the screen. It
        // is set here because `SetUp`, which creates the field, runs after the constructor.
        Constants::getInstance().GameRatio = 0.5;
        show<Image>(support::solidTexture(160, 80, OPAQUE));
    }

    TexturePtr drawnTexture() {
        // The field has no child before its first draw, so the draw must come before
        // `getChildAt(0)`.
        draw();
        return dynamic_cast<Image&>(*field->getChildAt(0)).texture();
    }

    /// The box round the pixels of the screen that have exactly this colour.
    PixelRect whereIs(std::uint32_t color) {
        Bitmap picture = screenshot();
        // Matching pixels become opaque and the rest fully transparent, so the visible bounds are
        // the box of that colour. Setting the alpha bits on both sides lets callers pass a plain
        // 0x00FF00. Blended edge pixels do not match, and a colour that is absent gives an empty
        // box.
        for (std::uint32_t& pixel : picture.pixels()) pixel = (pixel | OPAQUE) == (color | OPAQUE) ? OPAQUE : 0;
        return picture.visibleBounds();
    }

    static constexpr const char* DESCRIPTION = R"(<datas><class>Title$$0$0$C$0$0$0$0$0$0</class><x>40</x><y>20</y>
        <width>201.9</width><height>100</height><font>PenumbraSansStdBold</font><size>60</size>
        <color>00ff00</color><align>center</align></datas>)";
    // Parses a new description on each call, for tests that must not share changes with
    // `description`.
    static std::shared_ptr<SharedTextDescription> read() {
        return std::make_shared<SharedTextDescription>(Xml::parse(DESCRIPTION));
    }
    std::shared_ptr<SharedTextDescription> description = read();
    std::shared_ptr<OstrelTextField> field;

    void SetUp() override { field = show<OstrelTextField>(description, "HÉ"); }
};

TEST_F(OstrelTextFieldTest, DrawsItsDescriptionAtTheTextureRatio) {
    EXPECT_EQ(field->numChildren(), 0);
    const PixelRect text = whereIs(0x00FF00);
    // The size is the scaled box plus 4: 100 * 0.5 + 4 = 54, and 201 * 0.5 + 4 = 104.5, rounded up
    // to 105. The fraction of 201.9 is dropped beforehand.
    EXPECT_EQ(field->bounds(), (Rect{20, 10, 105, 54}));
    EXPECT_NEAR(text.x + text.width / 2.0, 20 + 201 / 4.0, 2);

    field->setColor(0xFF0000);
    EXPECT_EQ(field->color(), 0xFF0000);
    EXPECT_EQ(whereIs(0xFF0000), text);
    field->setHAlign("left");
    EXPECT_ERROR(field->setHAlign("justify"), "Invalid horizontal align: justify");
    EXPECT_NEAR(whereIs(0xFF0000).x, 23, 2);

    // An empty text paints nothing, yet the bounds still follow the box: 40 * 0.5 + 4 = 24.
    field->setText("");
    field->setWidth(40);
    EXPECT_TRUE(whereIs(0xFF0000).empty());
    EXPECT_EQ(field->bounds(), (Rect{20, 10, 24, 54}));
}

TEST_F(OstrelTextFieldTest, FiltersComeBeforeTheColourTransform) {
    const PixelRect text = whereIs(0x00FF00);
    field->setNativeFilters({GlowFilter{.color = 0x0000FF, .blurX = 6, .blurY = 6, .strength = 100}});
    field->setColorTransform({.redOffset = 255});
    // The red offset turns the green text yellow and the blue glow magenta. Were the transform
    // applied before the filter, the glow would stay pure blue and the next check would find no
    // magenta.
    EXPECT_EQ(whereIs(0xFFFF00), text);
    EXPECT_TRUE(whereIs(0xFF00FF).contains({text.x - 3, text.y - 3, text.width + 6, text.height + 6}));
}

TEST_F(OstrelTextFieldTest, StaysSharpBetweenPixels) {
    const Bitmap aligned = screenshot();
    field->setPosition(0.4, -0.4);
    // An exact match means that offsets under half a pixel are rounded away; blending between
    // pixels would change the edges of the letters.
    EXPECT_EQ(screenshot(), aligned);
}

TEST_F(OstrelTextFieldTest, RedrawsOnlyAfterAChangeAndKeepsOneTexture) {
    const TexturePtr first = drawnTexture();
    const std::size_t textures = liveTextureCount();
    // Setting the values already in force must not count as a change, so the same texture is kept.
    field->setText("HÉ");
    field->setHAlign("center");
    EXPECT_EQ(drawnTexture(), first);

    field->setText("HO");
    EXPECT_NE(drawnTexture(), first);
    // The old texture is given up when the new one replaces it, even though `first` still refers
    // to it.
    EXPECT_EQ(liveTextureCount(), textures);

    field->dispose();
    EXPECT_EQ(liveTextureCount(), textures - 1);
    // Shown again with no change, as a pooled text node is.
    EXPECT_FALSE(whereIs(0x00FF00).empty());
    EXPECT_EQ(liveTextureCount(), textures);
    // Drawing after `dispose` makes a new texture but reuses the one child instead of adding a
    // second.
    EXPECT_EQ(field->numChildren(), 1);
}

// A text drawn ahead for a later `setText` must show what a plain draw shows then, whatever changed in between.
TEST_F(OstrelTextFieldTest, ATextExpectedAheadShowsWhatAPlainDrawWould) {
    const std::vector<std::pair<std::string, std::function<void(OstrelTextField&)>>> between{
        {"nothing", [](OstrelTextField&) {}},
        {"the colour", [](OstrelTextField& each) { each.setColor(0xFF0000); }},
        {"the colour transform", [](OstrelTextField& each) { each.setColorTransform({.redMultiplier = 0.5}); }},
        {"the filters", [](OstrelTextField& each) { each.setNativeFilters({GlowFilter{.color = 0xFF0000}}); }},
        {"another expected text", [](OstrelTextField& each) { each.expectText("OH"); }},
        {"the box", [](OstrelTextField& each) { each.setWidth(each.width() / 2); }},
        {"the text, and back",
         [](OstrelTextField& each) {
             each.setText("OH");
             each.setText("HÉ");
         }},
    };
    for (const auto& [change, apply] : between) {
        SCOPED_TRACE(change);
        // Builds a new field for each run, with its own description from `read()`: setters such as
        // `setColor` write to the description, so a shared one would carry a change into the next
        // run. The two runs differ only in whether "HO" was drawn ahead, so any stale result shows
        // up as a difference between the pictures.
        const auto shown = [&](bool ahead) {
            stage().removeChild(field);
            field = show<OstrelTextField>(read(), "HÉ");
            draw();
            if (ahead) {
                field->expectText("HO");
                field->drawAhead();
            }
            apply(*field);
            field->setText("HO");
            draw();
            return screenshot();
        };
        const Bitmap expected = shown(true);
        EXPECT_EQ(expected, shown(false));
    }
}

TEST_F(OstrelTextFieldTest, AChangedFieldIsDrawnWhereverItLiesSinceItsSizeIsNotKnownBefore) {
    const auto holder = show<Sprite>();
    holder->addChild(field);
    // This puts the field far beyond the 160-pixel-wide screen. It must be drawn all the same,
    // first because its size is unknown, and again after `setText` makes it unknown once more.
    holder->setX(1000);
    draw();
    EXPECT_TRUE(field->isDrawn());
    // Now that its size is known, the holder is passed over.
    draw();
    EXPECT_EQ(frameStats().patchesOffScreen, 0);
    field->setText("HO");
    draw();
    EXPECT_TRUE(field->isDrawn());
}

TEST_F(OstrelTextFieldTest, FieldsThatShareADescriptionReadEachOthersChangesAtTheirNextDraw) {
    const auto twin = show<OstrelTextField>(description, "HÉ");
    twin->setX(60);
    const PixelRect both = whereIs(0x00FF00);
    field->setColor(0xFF0000);
    // The twin reports the new colour at once, but its pixels stay green until a change made on
    // the twin itself has it redrawn.
    EXPECT_EQ(twin->color(), 0xFF0000U);
    const PixelRect changed = whereIs(0xFF0000);
    EXPECT_FALSE(changed.empty());
    EXPECT_FALSE(whereIs(0x00FF00).empty());

    // A change that the drawing does not read, so that only the colour can differ.
    twin->setAutoScale(true);
    EXPECT_TRUE(whereIs(0x00FF00).empty());
    EXPECT_EQ(whereIs(0xFF0000), both);
}

TEST_F(OstrelTextFieldTest, ComesBackAfterALostContext) {
    stage().removeChildAt(0);
    const Bitmap before = screenshot();
    // Makes sure there is text to lose, since two blank pictures would match as well.
    ASSERT_FALSE(whereIs(0x00FF00).empty());
    loseContext();
    EXPECT_EQ(screenshot(), before);
}

TEST_F(OstrelTextFieldTest, AnUnregisteredFontFallsBackOnTheDevice) {
    field->setFontName("Nowhere");
    // Only a minimum width is checked, because the font that stands in depends on the device.
    EXPECT_GT(whereIs(0x00FF00).width, 20);
}

}  // namespace
}  // namespace ostrel
