/*
 * Counts frames and, once a period has passed, draws the figures as text on a bitmap that replaces
 * the panel's picture. The rate comes from the calls of `countFrame`, so it must be called once
 * for each frame.
 */
#include "platform/display/StatsPanel.h"

#include <fmt/core.h>

#include "platform/canvas/Bitmap.h"
#include "platform/canvas/TextField.h"
#include "platform/core/EventLoop.h"
#include "platform/display/BatchRenderer.h"
#include "platform/display/Gpu.h"

namespace platform {
namespace {

constexpr Milliseconds REFRESH_PERIOD = 500;
constexpr int WIDTH = 42;
constexpr int HEIGHT = 27;
constexpr double TEXT_SIZE = 6.5;
/// Pixels to a unit, so that the panel is still sharp when it is shown at twice its size.
constexpr int RESOLUTION = 2;
constexpr std::uint32_t BACKGROUND = 0xB0000000;
constexpr double BYTES_PER_MEGABYTE = 1024 * 1024;

Bitmap blankPanel() {
    return {WIDTH * RESOLUTION, HEIGHT * RESOLUTION, true, BACKGROUND};
}

}  // namespace

StatsPanel::StatsPanel() : Image(Texture::fromBitmap(blankPanel())), _countingSince(monotonicTime()) {}

void StatsPanel::setMagnification(double factor) {
    // The picture has RESOLUTION pixels to a unit, so a factor of 2 gives a scale of 1.
    setScale(factor / RESOLUTION);
}

void StatsPanel::countFrame(const FrameStats& stats) {
    ++_frames;
    const Milliseconds elapsed = monotonicTime() - _countingSince;
    if (elapsed < REFRESH_PERIOD) return;
    // The divisor is the time that really passed, not the nominal period: 33 frames in 550 ms give
    // 60 fps.
    refresh(_frames * 1000.0 / static_cast<double>(elapsed), stats.drawCalls);
    // The start moves to the time read above, so what `refresh` itself takes counts towards the
    // next period.
    _countingSince += elapsed;
    _frames = 0;
}

void StatsPanel::refresh(double framesPerSecond, int drawCalls) {
    const double megabytes = static_cast<double>(Gpu::getInstance().pictureBytes()) / BYTES_PER_MEGABYTE;
    const auto field = create<native::TextField>();
    field->setFontSource(native::FontSource::Device);
    field->setFormat({.font = "sans-serif", .size = TEXT_SIZE, .color = WHITE});
    field->setMultiline(true);
    field->setText(fmt::format("{:.0f} fps\n{:.0f} MB\n{} draws", framesPerSecond, megabytes, drawCalls));

    // Whatever the device's font, the three lines fill the panel's height.
    const double fit = HEIGHT * RESOLUTION / (field->textHeight() + 2 * native::TextField::GUTTER);
    Bitmap panel = blankPanel();
    field->drawInto(panel, Matrix::scaling(fit, fit));
    texture()->upload(panel);
}

}  // namespace platform
