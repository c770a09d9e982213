/*
 * Measures the built sound files: effects must be short, begin and end near silence and leave room
 * for the theme, and the theme must loop smoothly. Samples are read straight from the WAV data,
 * and peaks are scaled by the volume given in sound.xml.
 */
#include <cstring>

#include "packager/sound/Instrument.h"
#include "platform/core/Xml.h"
#include "support/Paths.h"
#include "support/WorldTest.h"

namespace packager {
namespace {

using platform::Xml;

constexpr std::size_t WAV_HEADER = 44;
constexpr double FULL_SCALE = 32768;
// Counts the values of both channels, so dividing a file's number of samples by it gives seconds.
constexpr double SAMPLES_PER_SECOND = 2 * SAMPLE_RATE;

/// Left and right in turn.
std::vector<std::int16_t> samplesOf(const std::string& id) {
    const std::string file = platform::readFile(support::buildFolder() / "package/sounds" / ("Sound" + id + ".wav"));
    // Two bytes make a sample: a file of 48 bytes holds (48 - 44) / 2 = 2 samples, one for each
    // side.
    std::vector<std::int16_t> samples((file.size() - WAV_HEADER) / 2);
    std::memcpy(samples.data(), file.data() + WAV_HEADER, samples.size() * 2);
    return samples;
}

double shippedPeak(const Xml& sound) {
    const auto [lowest, highest] = std::ranges::minmax(samplesOf(sound.name()));
    // The signs before both values turn them into int, so -32768 can be negated without overflow.
    // A lowest sample of -16384 and a highest of 8000 at volume 50 give 16384 / 32768 * 50 / 100 =
    // 0.25.
    return std::max(-lowest, +highest) / FULL_SCALE * sound.number("volume") / 100;
}

TEST(ShippedSounds, EffectsAreShortEndInSilenceAndDoNotClipOverTheTheme) {
    const Xml sounds = Xml::parse(platform::readFile(support::buildFolder() / "package/globalFiles/sound.xml"));
    const double theme = shippedPeak(sounds.select("files/main/musics/*").at(0));
    const auto effects = sounds.select("files/main/fxs/*");
    EXPECT_EQ(effects.size(), 11U);
    for (const Xml& effect : effects) {
        SCOPED_TRACE(effect.name());
        const auto samples = samplesOf(effect.name());
        EXPECT_LT(samples.size() / SAMPLES_PER_SECOND, 1);
        EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 10);
        EXPECT_GT(shippedPeak(effect), 0.1);
        // Assumes the worst case, in which both peaks fall together: 0.6 over a theme of 0.3 gives
        // 0.9 and passes.
        EXPECT_LT(shippedPeak(effect) + theme, 1);
    }
}

TEST(ShippedSounds, TheThemeLoopsWithoutAClickOrAGap) {
    const auto theme = samplesOf("_theme_main");
    EXPECT_GE(theme.size() / SAMPLES_PER_SECOND, 30);
    for (const std::size_t channel : {0, 1}) {
        const std::size_t last = theme.size() - 2 + channel;
        // Continues the line through the channel's last two samples, which lie 2 apart: after 100
        // and 110 the loop should go on near 120, so a first sample from 100 to 140 passes.
        const int expected = 2 * theme[last] - theme[last - 2];
        EXPECT_NEAR(theme[channel], expected, 20);
    }
    // The last 1000 values must still sound, as a fade to silence would be heard as a gap at each
    // turn.
    EXPECT_GT(std::ranges::max(std::span(theme).last(1000)), 300);
}

}  // namespace
}  // namespace packager
