/*
 * Reads a timbre from a source line and its children, then synthesises notes by summing decaying
 * sines. The constructor checks the ramps and decays that play later divides by. In play the
 * partials are added up first, and the envelope is laid over their sum.
 */
#include "packager/sound/Instrument.h"

#include <cmath>
#include <numbers>

namespace packager {
namespace {

constexpr double SHORTEST_RAMP = 0.002;
constexpr double LONGEST_RAMP = 5;
constexpr double HIGHEST_HERTZ = 16000;
constexpr double INAUDIBLE = 1e-4;

double readRamp(const SourceLine& line, std::string_view name) {
    // A missing ramp takes the shortest length, about 88 samples, and not 0, because play divides
    // by it.
    const double seconds = line.number(name, SHORTEST_RAMP);
    if (seconds < SHORTEST_RAMP || seconds > LONGEST_RAMP) {
        throw line.error("{} must be from {} to {} seconds", name, SHORTEST_RAMP, LONGEST_RAMP);
    }
    return seconds;
}

}  // namespace

Instrument::Instrument(const SourceLine& line)
    : _attack(readRamp(line, "attack")), _release(readRamp(line, "release")) {
    line.allowOptions({"attack", "release"});
    for (const SourceLine& child : line.children) {
        if (child.keyword != "partial") throw child.error("expected \"partial\", not \"{}\"", child.keyword);
        _partials.push_back({child.number(0), child.number(1), child.number(2)});
        if (_partials.back().decay <= 0) throw child.error("the decay must be above 0");
    }
}

std::vector<float> Instrument::play(double fromHertz, double toHertz, double seconds) const {
    std::vector<float> samples(static_cast<std::size_t>((seconds + _release) * SAMPLE_RATE));
    const double held = seconds * SAMPLE_RATE;
    for (const Partial& partial : _partials) {
        // A ratio of 8 on a note that reaches 2100 Hz would give 16800 Hz, so that partial is left
        // out of the whole note, even if the glide starts lower.
        if (partial.ratio * std::max(fromHertz, toHertz) > HIGHEST_HERTZ) continue;
        // Multiplied in once a sample, this leaves 1/e, about 0.37, of the level after the decay
        // time.
        const double fall = std::exp(-1 / (partial.decay * SAMPLE_RATE));
        const double radiansPerHertz = 2 * std::numbers::pi * partial.ratio / SAMPLE_RATE;
        double level = partial.level;
        double phase = 0;
        for (std::size_t index = 0; index < samples.size() && level > INAUDIBLE; ++index, level *= fall) {
            samples[index] += static_cast<float>(level * std::sin(phase));
            const double glide = std::min(1., static_cast<double>(index) / held);
            // Summing the phase step by step keeps the wave continuous while the frequency glides.
            phase += radiansPerHertz * (fromHertz + (toHertz - fromHertz) * glide);
        }
    }
    for (std::size_t index = 0; index < samples.size(); ++index) {
        const double rise = std::min(1., static_cast<double>(index) / (_attack * SAMPLE_RATE));
        // Stays at 1 until the release begins. As it is squared below, the volume is down to a
        // quarter halfway through the release.
        const double left = std::min(1., static_cast<double>(samples.size() - index) / (_release * SAMPLE_RATE));
        samples[index] *= static_cast<float>(rise * left * left);
    }
    return samples;
}

}  // namespace packager
