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

    const std::array<Point, 4> corners{{{1, 1}, {width - 1.0, 1}, {width - 1.0, height - 1.0}, {1, height - 1.0}}};
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const Point before = view().position();
        for (int stroke = 0; stroke < 8000 / width + 1; ++stroke) drag(corners[index], corners[(index + 2) % 4]);
        EXPECT_NE(view().position(), before);
        EXPECT_EQ(uncoveredPixels(), 0) << "corner " << index;
        saveScreenshot(fmt::format("town-{}x{}-{}", width, height, index));
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, ScreensTest,
                         testing::Values(Screen{480, 320}, Screen{1024, 768}, Screen{1136, 640, "iPhone5,1"},
                                         Screen{2048, 1536}, Screen{2340, 1080}));

}  // namespace
}  // namespace vostrane
