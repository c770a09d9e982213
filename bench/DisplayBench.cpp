// A town-like scene drawn through the display list, against the same visible triangles drawn by bare SDL calls.

#include <benchmark/benchmark.h>

#include <cmath>

#include "BareFrame.h"
#include "platform/canvas/Bitmap.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Random.h"
#include "platform/display/Clip.h"
#include "platform/display/Display.h"
#include "platform/runtime/Runtime.h"

namespace platform {
namespace {

constexpr Rect SCREEN{0, 0, 1024, 768};
constexpr int CELL_WIDTH = 140;
constexpr int CELL_HEIGHT = 68;
constexpr int VARIANTS = 6;
constexpr int COLUMNS = 18;
constexpr int ROWS = 50;
constexpr int DECOR_PERCENT = 75;
constexpr int ANIMATED_PERCENT = 8;
constexpr int LABELS = 24;

/// A sheet of diamonds on a transparent ground, cut into its pictures.
std::vector<TexturePtr> makeSheet(int width, int height) {
    Bitmap sheet(width * VARIANTS, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < sheet.width(); ++x) {
            const double distance = std::abs(2.0 * (x % width) / width - 1) + std::abs(2.0 * y / height - 1);
            if (distance <= 1) sheet.setPixel(x, y, 0xFF408020U + static_cast<std::uint32_t>(x / width) * 0x180C08U);
        }
    }
    const TexturePtr whole = Texture::fromBitmap(sheet);
    const Point size{whole->width() / VARIANTS, whole->height()};
    std::vector<TexturePtr> pictures;
    for (int index = 0; index < VARIANTS; ++index) {
        pictures.push_back(whole->subTexture({index * size.x, 0, size.x, size.y}, Rect{size.x / 2, size.y, 0, 0}));
    }
    return pictures;
}

/// As in the game, a picture sits in an asset, which sits in a tile.
void addTile(Sprite& layer, const std::shared_ptr<Image>& picture, Point position) {
    const auto asset = create<Sprite>();
    asset->addChild(picture);
    const auto tile = create<Sprite>();
    tile->addChild(asset);
    tile->setPosition(position);
    layer.addChild(tile);
}

/// Flattened ground, standing decor of which some is animated, and labels with a texture each. Gives the sprite count.
int buildTown(Display& display) {
    Random random(1);
    const auto pick = [&](const std::vector<TexturePtr>& sheet) {
        return create<Image>(sheet[static_cast<std::size_t>(random.below(VARIANTS))]);
    };
    const auto groundSheet = makeSheet(CELL_WIDTH, CELL_HEIGHT);
    const auto decorSheet = makeSheet(CELL_WIDTH * 3 / 4, CELL_HEIGHT * 3 / 2);
    const auto ground = create<Sprite>();
    const auto decor = create<Sprite>();
    for (int cell = 0; cell < ROWS * COLUMNS; ++cell) {
        const int row = cell / COLUMNS;
        const Point position = SCREEN.center() + Point{(cell % COLUMNS - (COLUMNS - row % 2) / 2.0) * CELL_WIDTH,
                                                       (row - ROWS / 2.0) * CELL_HEIGHT / 2};
        addTile(*ground, pick(groundSheet), position);
        const int roll = random.below(100);
        if (roll < ANIMATED_PERCENT) {
            const auto clip = create<Clip>(decorSheet, EventLoop::FRAMES_PER_SECOND);
            display.clock().add(clip);
            addTile(*decor, clip, position);
        } else if (roll < DECOR_PERCENT) {
            addTile(*decor, pick(decorSheet), position);
        }
    }
    ground->flatten();
    display.stage().addChild(ground);
    display.stage().addChild(decor);
    for (int label = 0; label < LABELS; ++label) {
        const Point position{label % 12 * SCREEN.width / 12, label < 12 ? 10 : SCREEN.height - 40};
        addTile(display.stage(), create<Image>(Texture::fromBitmap(Bitmap(80, 30, true, 0x80FFFFFF))), position);
    }
    return ground->numChildren() + decor->numChildren() + LABELS;
}

/// The two kinds of frame take turns, so that a busy machine slows both alike. The target is a ratio of 1.15 at most.
void townFrame(benchmark::State& state) {
    const SingletonScope scope;
    auto& runtime = Runtime::getInstance();
    runtime.open(WindowMode::OffScreen);
    const int sprites = buildTown(Display::getInstance());
    const bench::BareFrame bare;
    if (!bare.looksTheSame()) return state.SkipWithError("the two frames differ");

    double oursTotal = 0;
    double bareTotal = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        const double ours = bench::millisecondsToFinish([&] {
            EventLoop::getInstance().runFrame();
            runtime.draw();
        });
        state.SetIterationTime(ours / 1000);
        oursTotal += ours;
        bareTotal += bench::millisecondsToFinish([&] { bare.draw(); });
    }
    state.counters["bare_ms"] = {bareTotal, benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = oursTotal / bareTotal;
    state.counters["sprites"] = sprites;
    state.counters["visible"] = runtime.stats().patchesDrawn;
    state.counters["draw_calls"] = runtime.stats().drawCalls;
}

BENCHMARK(townFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
}  // namespace platform
