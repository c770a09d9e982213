/*
 * Shows picture widgets on a 200 by 100 screen and checks what they display while a picture loads,
 * once it has come and when it fails. The fixture serves one red picture from a fake web and
 * allocates a small asset catalogue, so a test body can create widgets at once. Tests then step
 * frames to let loading go on, and read pixels, the widget's suffix or the runtime texture kept
 * under the picture's address.
 */
#include "ostrel/viral/FacebookPicture.h"

#include "ostrel/assets/VlemTextureMgr.h"
#include "ostrel/gui/GUIAssetsMgr.h"
#include "ostrel/loader/VlemLoader.h"
#include "support/FakeWeb.h"
#include "support/ScreenTest.h"

namespace ostrel {
namespace {

using support::IsColor;

const std::string RED = "http://pictures/red.png";

struct FacebookPictureTest : support::ScreenTest {
    FacebookPictureTest() : ScreenTest(200, 100) {
        web->serve(RED, Bitmap(10, 10, false, 0xFFFF0000).encodePng());
        GUIAssetsMgr::init(Xml::parse(R"(<assets><assets>
            <asset><id>Face</id></asset><asset><id>Face_nopicture</id></asset><asset><id>Face_picture</id></asset>
            <asset><id>Box</id><export>Box</export>
              <datas><data><id>type</id><value>hitZone</value></data></datas></asset></assets></assets>)"),
                           Xml::parse(R"(<gui><assets>
            <asset id="Face"><assets><asset id="Face_nopicture"/><asset id="Face_picture"/></assets></asset>
            <asset id="Face_picture"><assets><asset id="Box"><name>hit</name>
              <rectangle><x>0</x><y>0</y><width>80</width><height>40</height></rectangle></asset></assets></asset>
            </assets></gui>)"));
        GUIAssetsMgr::getInstance().mallocAssets(nullptr);
        stepFrames(2);
    }

    std::shared_ptr<FacebookPicture> showPicture(const std::string& address, double x = 0) {
        const auto widget = show<FacebookPicture>("Face");
        widget->setX(x);
        widget->initialize(address);
        return widget;
    }

    // Initialised before the constructor's body runs, which already serves the red picture through
    // it.
    std::shared_ptr<support::FakeWeb> web = support::FakeWeb::install();
};

TEST_F(FacebookPictureTest, WidgetsShareOneFittedTextureUntilTheLastLetsGo) {
    const auto first = showPicture(RED);
    const auto second = showPicture(RED, 100);
    stepFrames(4);
    // The 10 by 10 picture is scaled by 4 to fit the 80 by 40 box and so covers 40 by 40: x = 38
    // lies inside it, x = 42 beside it.
    EXPECT_THAT(pixel(38, 38), IsColor(0xFF0000));
    EXPECT_THAT(pixel(42, 20), IsColor(0x000000));

    // Disposing and then removing one widget may give up its hold only once, or the second would
    // lose the shared texture.
    first->dispose();
    first->removeFromParent();
    EXPECT_THAT(pixel(120, 20), IsColor(0xFF0000));
    loseContext();
    VlemTextureMgr::getInstance().restoreTextures();
    stepFrames(20);
    EXPECT_THAT(pixel(120, 20), IsColor(0xFF0000));

    // Nobody disposes this widget by hand: leaving its parent has to be enough to release the
    // texture.
    second->removeFromParent();
    EXPECT_FALSE(VlemTextureMgr::getInstance().getRuntimeTexture(RED));
}

TEST_F(FacebookPictureTest, APictureThatIsAbsentOrBrokenShowsTheStandIn) {
    web->serve("http://pictures/garbage.png", "not a picture");
    for (const char* address : {"", "http://pictures/lost.png", "http://pictures/garbage.png"}) {
        const auto widget = showPicture(address);
        stepFrames(4);
        EXPECT_EQ(widget->suffix(), "_nopicture") << address;
    }
}

TEST_F(FacebookPictureTest, APictureThatStallsHoldsUpNoOtherAndGivesUpInTime) {
    web->stall("http://pictures/stalled.png");
    const auto stalled = showPicture("http://pictures/stalled.png");
    showPicture(RED, 100);
    stepFrames(4);
    EXPECT_THAT(pixel(120, 20), IsColor(0xFF0000));
    EXPECT_EQ(stalled->suffix(), "_picture");
    advance(VlemLoader::WEB_PICTURE_TIMEOUT);
    stepFrames();
    EXPECT_EQ(stalled->suffix(), "_nopicture");
}

TEST_F(FacebookPictureTest, AWidgetThatEndsWhileLoadingMakesNoTexture) {
    showPicture(RED)->removeFromParent();
    stepFrames(4);
    EXPECT_FALSE(VlemTextureMgr::getInstance().getRuntimeTexture(RED));
}

}  // namespace
}  // namespace ostrel
