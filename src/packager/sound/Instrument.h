/// A timbre: sine partials that each die away at their own pace, under one envelope.
#pragma once

#include <vector>

#include "packager/base/Source.h"

namespace packager {

inline constexpr int SAMPLE_RATE = 44100;

class Instrument {
public:
    explicit Instrument(const SourceLine& line);

    /// One note in mono, held for `seconds` and then released. It glides from one frequency to the other.
    std::vector<float> play(double fromHertz, double toHertz, double seconds) const;

private:
    struct Partial {
        double ratio;
        double level;
        /// The seconds in which it falls to about a third.
        double decay;
    };

    std::vector<Partial> _partials;
    double _attack;
    double _release;
};

}  // namespace packager
