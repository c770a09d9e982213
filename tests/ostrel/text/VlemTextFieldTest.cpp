/*
 * Checks how `VlemTextField` fits text into a native field's box by shrinking it or cutting it
 * short, and how it places the line, changes case, looks strings up and lets go of its field. A
 * test first adjusts the fixture's `format`, `box` and `wrapped`, then calls `fit`, which prepares
 * a native field and hands it to a new fitter. The fitting happens in `init`, so later changes to
 * those members count at the next `fit`. Results are read from the native field or from the pixels
 * found by `ink`.
 */
#include "ostrel/text/VlemTextField.h"

#include "ostrel/lang/ALocalisationInterpreter.h"
#include "ostrel/system/Config.h"
#include "platform/core/Text.h"
#include "support/TestFonts.h"
#include "support/WorldTest.h"

namespace ostrel {
namespace {

const std::string SENTENCE = "Récolte tes betteraves puis livre-les à la sucrerie avant la fin de la mission";

// Replaces one fixed tag, which is enough to show that text passes through the interpreter.
struct NameInterpreter : ALocalisationInterpreter {
    std::string doInterpretText(std::string_view source, const Context&, bool) override {
        return replaceAll(source, "#NAME#", "Camille");
    }
};

class VlemTextFieldTest : public support::WorldTest {
public:
    VlemTextFieldTest() { support::registerTestFonts(); }

    /// `options` are the code's pieces from the caps on.
    native::TextField& fit(const std::string& text, const std::string& options = "0$0$C", const std::string& id = "") {
        const auto field = create<native::TextField>();
        field->setName("txtTitle");
        field->setFormat(format);
        field->setWidth(box.x);
        field->setHeight(box.y);
        field->setMultiline(wrapped);
        field->setWordWrap(wrapped);
        field->setText(text);
        fitter = create<VlemTextField>();
        fitter->init("Symbol$" + id + "$" + options, field);
        return *field;
    }

    /// The box that a text needs on one line.
    double widthOf(const std::string& text, double size = 20) const {
        const auto field = create<native::TextField>();
        field->setFormat({.font = format.font, .size = size});
        field->setText(text);
        // The gutter lies on both sides of the text, so it is added twice.
        return field->textWidth() + 2 * native::TextField::GUTTER;
    }

    PixelRect ink() const {
        // The picture is larger than the boxes used with it, so ink that spills out of a box is
        // seen too.
        Bitmap picture(400, 400);
        fitter->drawInto(picture);
        return picture.visibleBounds();
    }

    TextFormat format{.font = std::string(support::BOLD_FONT), .size = 20};
    Point box{200, 100};
    bool wrapped = false;
    std::shared_ptr<VlemTextField> fitter;
};

TEST_F(VlemTextFieldTest, ShrinksToTheFirstSizeThatFitsAndThenPlacesTheLine) {
    // The box takes the word at size 18 but not at 19, so fitting goes down from 20 and stops
    // there.
    box.x = widthOf("Betteraves", 18) + 1;
    for (const auto& [valign, share] : {std::pair{"T", 0.0}, {"C", 0.5}, {"B", 1.0}, {"J", 1.0}}) {
        const auto& field = fit("Betteraves", std::string("0$0$") + valign);
        EXPECT_EQ(field.format().size, 18);
        // The free height is the box less the text and 4 for the gutters. T uses none of it, C
        // half, and B and J the whole.
        EXPECT_NEAR(field.y(), share * (box.y - field.textHeight() - 4), 1e-9) << valign;
    }
}

TEST_F(VlemTextFieldTest, ALineThatFitsStaysAtTheTopAndFollowsItsAlignment) {
    for (const auto& [align, share] : {std::pair{TextAlign::Left, 0.0},
                                       {TextAlign::Justify, 0.0},
                                       {TextAlign::Center, 0.5},
                                       {TextAlign::Right, 1.0}}) {
        format.align = align;
        // Without shrinking there is no vertical placement, so even B leaves the line at 0.
        EXPECT_EQ(fit("HUM", "0$0$B").y(), 0);
        // The share picks which point of the ink to compare: the left edge with 2, the middle with
        // 2 + 0.5 * 196 = 100, or the right edge with 198.
        EXPECT_NEAR(ink().x + share * ink().width, 2 + share * (box.x - 4), 2);
    }
}

TEST_F(VlemTextFieldTest, WrappedTextShrinksToTheBoxHeight) {
    wrapped = true;
    box.y = 60;
    format.align = TextAlign::Justify;
    auto& field = fit(SENTENCE);
    EXPECT_EQ(field.text(), SENTENCE);
    EXPECT_LT(field.format().size, 20);
    EXPECT_NEAR(field.y(), (box.y - field.textHeight() - 4) / 2, 1e-9);
    EXPECT_TRUE((PixelRect{0, 0, 200, 60}).contains(ink()));

    // One size larger must overflow the box, which proves that the size chosen was the largest
    // that fits.
    TextFormat larger = field.format();
    larger.size += 1;
    field.setFormat(larger);
    EXPECT_GT(field.textHeight() + 4, box.y);
}

TEST_F(VlemTextFieldTest, TheWidestWordCountsOnlyWhenTheTextIsTooTall) {
    wrapped = true;
    box.x = widthOf("betteravier", 14) + 1;
    // At size 20 the long word is too wide for the box, but the text is not too tall, so nothing
    // shrinks. With the height cut to 60 the width of the word counts too, and the size falls to
    // 13.
    EXPECT_EQ(fit("un betteravier").format().size, 20);
    box.y = 60;
    EXPECT_EQ(fit("un betteravier").format().size, 13);
}

TEST_F(VlemTextFieldTest, TheLeadingOfALoneWrappedLineDoesNotCount) {
    wrapped = true;
    format.leading = 10;
    // Counting the leading of 10 would leave 20 units for a line at size 20 and its gutters, and
    // force it to shrink.
    box.y = 30;
    EXPECT_EQ(fit("Sucre").format().size, 20);
}

TEST_F(VlemTextFieldTest, CapitalsHandleAccents) {
    // With both flags set, full capitals win over a capital first letter.
    EXPECT_EQ(fit("été à l'œuvre", "1$1$T").text(), "ÉTÉ À L'ŒUVRE");
    EXPECT_EQ(fit("été à l'œuvre", "0$1$T").text(), "Été à l'œuvre");
}

TEST_F(VlemTextFieldTest, TheTruncateFlagCutsAtOnce) {
    format.align = TextAlign::Right;
    // "Récolte te" would fit without the dots. With them it does not, and the cut falls back to
    // the end of a whole word.
    box.x = widthOf("Récolte te") + 1;
    const auto& field = fit(SENTENCE, "0$0$C$0$1");
    EXPECT_EQ(field.text(), "Récolte...");
    EXPECT_EQ(field.format().size, 20);
    EXPECT_NEAR(ink().x + ink().width, box.x - 2, 2);
    EXPECT_EQ(fit("Récolte", "0$0$C$0$1").text(), "Récolte");

    // Passed with `true`, the text is shrunk whole in spite of the truncate flag.
    fitter->setText(LocalisedText{"Récolte tes bet", true});
    EXPECT_EQ(fitter->text(), "Récolte tes bet");
    EXPECT_LT(fitter->getTextFormat().size, 20);

    // For right-to-left languages the dots go in front. With no width at all, the dots alone
    // remain.
    Config::set("RightToLeftLanguage", true);
    EXPECT_EQ(fit(SENTENCE, "0$0$C$0$1").text(), "...Récolte");
    box.x = 0;
    EXPECT_EQ(fit(SENTENCE, "0$0$C$0$1").text(), "...");
}

TEST_F(VlemTextFieldTest, ATruncatedParagraphKeepsItsPlace) {
    wrapped = true;
    box.y = 70;
    const auto& field = fit(SENTENCE, "0$0$B$0$1");
    EXPECT_THAT(field.text(), testing::EndsWith("..."));
    EXPECT_EQ(field.layout().lines().size(), 2);
    // The bottom alignment is not applied to a cut paragraph: it stays at the top and keeps the
    // full box height.
    EXPECT_EQ(field.y(), 0);
    EXPECT_EQ(field.height(), box.y);
}

TEST_F(VlemTextFieldTest, BelowTheMinimumSizeItTruncatesFlushLeft) {
    format.align = TextAlign::Right;
    box.x = widthOf(SENTENCE, 8) + 1;
    // Size 8 is still accepted when the code gives no minimum.
    EXPECT_EQ(fit(SENTENCE).format().size, 8);

    // With a minimum of 9 the sentence can't shrink enough, so it is cut at its original size of
    // 20, and starts at the left although the format says right.
    const auto& field = fit(SENTENCE, "0$0$C$0$0$9");
    EXPECT_THAT(field.text(), testing::EndsWith("..."));
    EXPECT_EQ(field.format().size, 20);
    EXPECT_LE(ink().x, 4);

    box.x = widthOf(SENTENCE, 6) + 1;
    EXPECT_THAT(fit(SENTENCE).text(), testing::EndsWith("..."));
    EXPECT_EQ(fit(SENTENCE, "0$0$C$0$0$6").format().size, 6);
}

TEST_F(VlemTextFieldTest, DevelopersAreToldOfATextThatIsTooLong) {
    // In `dev` mode a red notice replaces the text instead of a cut, and the log names the field.
    // With `debugTextField` also set, the same case raises an error.
    Config::set("dev", true);
    const auto& field = fit(SENTENCE);
    EXPECT_EQ(field.text(), "** too long **");
    EXPECT_EQ(field.format().color, 0xFF0000);
    EXPECT_TRUE(wasLogged("** VlemTextField Warning **\nText too long (txtTitle): Récolte"));

    fitter->setText(field);
    EXPECT_TRUE(wasLogged("** VlemTextField Error **\nLe symbole"));

    Config::set("debugTextField", true);
    EXPECT_ERROR(fit(SENTENCE), "Text too long (txtTitle)");
}

TEST_F(VlemTextFieldTest, AnEmptyFieldLooksUpItsStringAndTagsAreExpanded) {
    // The result is not kept: creating the interpreter is enough for its tags to be expanded.
    create<NameInterpreter>();
    Locale::setDefaultLang("fr");
    Locale::addXMLPath("fr", "fr/texts_fr.xml");
    Locale::setString("IDS_HELLO", "fr", "salut #NAME#");
    // The id HELLO is looked up as `IDS_HELLO`, but only because the field is empty. Below, a
    // field with its own text keeps it and still has its tag expanded, and an unknown id leaves
    // the field empty.
    EXPECT_EQ(fit("", "0$1$C", "HELLO").text(), "Salut Camille");
    EXPECT_EQ(fit("À #NAME#", "0$0$C", "HELLO").text(), "À Camille");
    EXPECT_EQ(fit("", "0$0$C", "ABSENT").text(), "");
}

TEST_F(VlemTextFieldTest, OnlyAutoDestroyOrKillLetsGoOfTheField) {
    fit("a");
    fitter->destroy();
    // Without the auto destroy piece, `destroy` leaves the field attached. After `kill` there is
    // none, and setting a text is an error.
    EXPECT_TRUE(fitter->target());
    fitter->kill();
    EXPECT_ERROR(fitter->setText("b"), "has no field");
    fit("a", "0$0$C$0$0$0$0$1");
    fitter->destroy();
    EXPECT_FALSE(fitter->target());
}

}  // namespace
}  // namespace ostrel
