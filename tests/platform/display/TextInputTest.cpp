/*
 * Drives one text input with taps, keys and the passing of time, then judges it by its text, its
 * notices and the pixels on the screen. The fixture puts an input of 200 by 60 at (50, 20), so its
 * centre is (150, 50), and logs its events in the order they come. Looks are measured through
 * ink(), which reduces a screenshot to one box.
 */
#include "support/ScreenTest.h"

namespace platform {
namespace {

using testing::ElementsAre;

class Typing : public support::ScreenTest {
protected:
    Typing() : ScreenTest(300, 100) {
        input->setPosition(50, 20);
        input->setFormat({.font = "sans-serif", .size = 30, .color = 0xFFFFFF, .align = TextAlign::Center});
        for (const auto type : {TextInput::FOCUS_IN, TextInput::FOCUS_OUT, TextInput::CHANGE, TextInput::ENTER}) {
            input->addEventListener(type, this, [this](Event& event) { notices.push_back(event.type()); });
        }
    }

    /// The box round whatever is not black.
    PixelRect ink() {
        Bitmap screen(300, 100);
        std::ranges::transform(screenshot().pixels(), screen.pixels().begin(),
                               [](std::uint32_t color) { return color & 0xFFFFFF ? color : 0; });
        return screen.visibleBounds();
    }

    std::shared_ptr<TextInput> input = show<TextInput>(200, 60);
    std::vector<std::string> notices;
};

TEST_F(Typing, OnlyAFocusedInputTakesTheKeyboard) {
    type("lost");
    tap(*input);
    tap(*input);
    type("code");
    pressKey(Key::Return);
    tap({5, 5});
    pressKey(Key::Backspace);
    EXPECT_EQ(input->text(), "code");
    // The second tap brings no second FOCUS_IN, and "code", typed in one call, gives a single
    // CHANGE.
    EXPECT_THAT(notices, ElementsAre(TextInput::FOCUS_IN, TextInput::CHANGE, TextInput::ENTER, TextInput::FOCUS_OUT));

    input->setFocus();
    input->removeFromParent();
    EXPECT_FALSE(input->hasFocus());
    EXPECT_EQ(stage().focus(), nullptr);
}

TEST_F(Typing, EditingCountsCharactersAndNotBytes) {
    input->setMaxChars(5);
    input->setFocus();
    // The tab and the line break are dropped, which leaves "été". Left puts the caret before the
    // last "é", and of the next four characters only two fit the limit of 5, though the result
    // takes 10 bytes.
    type("é\tté\n");
    pressKey(Key::Left);
    type("€àèù");
    EXPECT_EQ(input->text(), "ét€àé");
    notices.clear();
    type("x");
    pressKey(Key::Home);
    pressKey(Key::Backspace);
    EXPECT_THAT(notices, testing::IsEmpty());

    // From "ét€àé" with the caret at the start: Delete leaves "t€àé", Right passes the "t", Delete
    // takes the "€", and Backspace at the end takes the last "é".
    pressKey(Key::Delete);
    pressKey(Key::Right);
    pressKey(Key::Delete);
    pressKey(Key::End);
    pressKey(Key::Backspace);
    EXPECT_EQ(input->text(), "tà");
}

TEST_F(Typing, ThePromptGivesWayToABlinkingCaret) {
    input->setPrompt("XXXX");
    const PixelRect prompt = ink();
    EXPECT_GT(prompt.width, 50);
    EXPECT_NEAR(prompt.x + prompt.width / 2, 150, 2);
    EXPECT_NEAR(prompt.y + prompt.height / 2, 50, 4);

    input->setFocus();
    EXPECT_EQ(ink().width, 2);
    EXPECT_NEAR(ink().x, 150, 2);
    advance(500);
    EXPECT_TRUE(ink().empty());
}

TEST_F(Typing, ALongTextStaysInItsBoxAndSurvivesALostContext) {
    input->setFocus();
    type("WWWWWWWWWWWWWWWWWWWi");
    saveScreenshot("text-input");
    const PixelRect text = ink();
    EXPECT_GT(text.width, 180);
    EXPECT_TRUE((PixelRect{50, 20, 202, 60}).contains(text));
    loseContext();
    // The input must redraw itself the same from its own state, without a second texture staying
    // alive.
    EXPECT_EQ(ink(), text);
    EXPECT_EQ(liveTextureCount(), 1U);
}

}  // namespace
}  // namespace platform
