/// Stereo samples being mixed.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

namespace packager {

class Recording {
public:
    /// `pan` runs from -1 (left) to 1.
    void add(std::span<const float> note, double atSeconds, double volume, double pan);

    /// Adds soft repeats, alternately left and right, that give the sound a room.
    void addEchoes(double amount);

    /// Ends the recording there, and lays what rang on past the end over the beginning.
    void loopAt(double seconds);

    /// A 16-bit WAV file, scaled so that its loudest sample is `peak`.
    std::string toWav(double peak) const;

private:
    std::array<std::vector<float>, 2> _channels;
};

}  // namespace packager
