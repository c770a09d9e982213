/// How loud a channel is, and how its two tracks reach the two outputs.
#pragma once

namespace platform {

struct SoundTransform {
    /// 1 leaves the sound as it is; more amplifies it.
    double volume = 1;

    double leftToLeft = 1;
    double leftToRight = 0;
    double rightToLeft = 0;
    double rightToRight = 1;

    bool operator==(const SoundTransform&) const = default;
};

}  // namespace platform
