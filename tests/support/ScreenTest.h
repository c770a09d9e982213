/// The base of every test that looks at the screen or touches it: a world with an off-screen window.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas/Bitmap.h"
#include "platform/display/BatchRenderer.h"
#include "platform/display/Display.h"
#include "platform/display/TextInput.h"
#include "platform/display/Texture.h"
#include "support/WorldTest.h"

namespace support {

/// Colours of test pictures: 0xRRGGBB, and OPAQUE to make them 0xAARRGGBB.
inline constexpr std::uint32_t OPAQUE = 0xFF000000;
inline constexpr std::uint32_t BLACK = 0x000000;
inline constexpr std::uint32_t RED = 0xFF0000;
inline constexpr std::uint32_t GREEN = 0x00FF00;
inline constexpr std::uint32_t BLUE = 0x0000FF;
inline constexpr std::uint32_t YELLOW = 0xFFFF00;

/// Matches a 0xRRGGBB colour to within the rounding of a GPU: `EXPECT_THAT(pixel(3, 4), IsColor(0xFF8000))`.
testing::Matcher<std::uint32_t> IsColor(std::uint32_t color, int tolerance = 2);

/// A texture of one 0xAARRGGBB colour.
platform::TexturePtr solidTexture(int width, int height, std::uint32_t color);

/// Stepping frames animates but does not draw, unless `drawsEveryFrame`; whatever reads pixels draws first.
/// Positions are in pixels of the screen. Input takes the path that the mouse takes, and no time.
class ScreenTest : public WorldTest {
public:
    explicit ScreenTest(int width = 1024, int height = 768);

    /// Opens a window of another size. Call it before any texture is made.
    void openScreen(int width, int height);
    /// As the base's, with a new window of the same size.
    void restartWorld();

    platform::Display& display() const { return platform::Display::getInstance(); }
    platform::Stage& stage() const { return display().stage(); }

    /// Makes a display object and puts it on top of the stage.
    template <class T, class... Args>
    std::shared_ptr<T> show(Args&&... arguments) {
        auto object = platform::create<T>(std::forward<Args>(arguments)...);
        stage().addChild(object);
        return object;
    }

    void press(platform::Point position);
    void moveTo(platform::Point position);
    void release(platform::Point position);
    void hover(platform::Point position);
    /// The mouse unless another finger is named.
    void pointer(platform::TouchPhase phase, platform::Point position, int finger = platform::Touch::MOUSE_ID);
    void tap(platform::Point position);
    /// Two fingers down, then both up, with no frame in between.
    void tapTogether(platform::Point first, platform::Point second);
    /// Taps the middle of the object; whatever lies on top there gets the tap.
    void tap(const platform::DisplayObject& object) { tap(centerOf(object)); }
    /// One frame passes after each of the moves.
    void drag(platform::Point from, platform::Point to, int moves = 4);
    /// To the text input that has the focus.
    void type(std::string_view text);
    void pressKey(platform::Key key);

    platform::Point centerOf(const platform::DisplayObject& object) const;

    void draw();
    platform::Bitmap screenshot();
    /// 0xRRGGBB. Every call draws: take one `screenshot` to read many.
    std::uint32_t pixel(int x, int y);
    /// Writes build/<preset>/screenshots/<name>.png and gives its path.
    platform::Path saveScreenshot(std::string_view name);
    /// Of the last drawing.
    const platform::FrameStats& frameStats() const;

    /// Destroys the GPU context for real and makes a new one.
    void loseContext();
    /// Minimises or restores the window.
    void setActive(bool active);

    static int liveNodeCount();
    /// Textures holding pixels: pictures of their own, and places on the shared pages.
    static std::size_t liveTextureCount();

    bool drawsEveryFrame = false;
    /// What would have been opened in the browser.
    std::vector<std::string> openedPages;

protected:
    void runFrame() override;
};

}  // namespace support
