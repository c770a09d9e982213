#include "MapTest.h"
#include "platform/core/Environment.h"
#include "vostrane/map/Truck.h"

namespace vostrane {
namespace {

struct Screen {
    int width;
    int height;
    /// A phone on which the map is drawn at its textures' own size.
    std::string_view smallPhone = {};
};

struct ScreensTest : MapTest, testing::WithParamInterface<Screen> {
    /// Pixels through which the background shows, however faintly.
    int uncoveredPixels() {
        stage().setColor(0x000000);
        const Bitmap onBlack = screenshot();
        stage().setColor(0xFFFFFF);
        const Bitmap onWhite = screenshot();
        if (std::ranges::equal(std::as_bytes(onBlack.pixels()), std::as_bytes(onWhite.pixels()))) return 0;
        int count = 0;
        for (std::size_t index = 0; index < onBlack.pixels().size(); ++index) {
            if ((onWhite.pixels()[index] & 0xFF) > (onBlack.pixels()[index] & 0xFF) + ROUNDING) ++count;
        }
        return count;
    }

    void makeTheTownBusy() {
        for (int number = 0; number < 28; ++number) setStep(number / 6, number % 6, number % 7, number % 2 == 0);
        MobileMgr& traffic = view().mobileMgr();
        traffic.spawnTruck({22, 25}, game->getGame().getFactories().getFactoryIJ("factory_sucre").value());
        shell->stage->switchPause(false);
        while (traffic.mobiles().size() < MobileMgr::MAX_CAR_COUNT) {
            traffic.spawnCar();
            stepFrames(40);
        }
    }

    static constexpr std::uint32_t ROUNDING = 4;
    /// Far more than the level's width takes at the smallest screen.
    static constexpr int MAX_STROKES = 60;
};

TEST_P(ScreensTest, TheTownCoversTheScreenAndTakesDragsUpToItsEdgesWhereverItIsDragged) {
    const int width = GetParam().width;
    const int height = GetParam().height;
    const bool isSmallPhone = !GetParam().smallPhone.empty();
    if (isSmallPhone) {
        Environment::getInstance().useProfile(Device::Ios);
        Environment::getInstance().os = fmt::format("iPhone OS 7.1 {}", GetParam().smallPhone);
    }
    loadPackage(width, height);
    buildTown();
    EXPECT_EQ(map->scaleX() != 1, isSmallPhone);
    makeTheTownBusy();
    saveScreenshot(fmt::format("town-{}x{}", width, height));
    EXPECT_EQ(uncoveredPixels(), 0);

    // The view may go where the screen's top-left and bottom-right corners stay over the level: a lozenge, whose
    // corners a horizontal or vertical drag reaches. These four reach its four corners in turn, each from the last.
    const Point middle{width / 2.0, height / 2.0};
    const std::array<Point, 4> ways{
        {{-width / 2.0 + 1, 0}, {0, -height / 2.0 + 1}, {width / 2.0 - 1, 0}, {0, height / 2.0 - 1}}};
    for (std::size_t index = 0; index < ways.size(); ++index) {
        const Point before = view().position();
        Point last;
        int strokes = 0;
        do {
            last = view().position();
            drag(middle - ways[index], middle + ways[index]);
        } while (view().position() != last && ++strokes < MAX_STROKES);
        EXPECT_NE(view().position(), before) << "way " << index;
        EXPECT_LT(strokes, MAX_STROKES) << "way " << index << " reaches an edge";
        EXPECT_EQ(uncoveredPixels(), 0) << "way " << index;
        saveScreenshot(fmt::format("town-{}x{}-{}", width, height, index));
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, ScreensTest,
                         testing::Values(Screen{480, 320}, Screen{1024, 768}, Screen{1136, 640, "iPhone5,1"},
                                         Screen{2048, 1536}, Screen{2340, 1080}));

}  // namespace
}  // namespace vostrane
