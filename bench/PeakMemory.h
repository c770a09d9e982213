/// The most memory that this process has had resident.
#pragma once

#include <fstream>
#include <stdexcept>
#include <string>

namespace bench {

/// Not from getrusage, whose figure starts at that of the process which launched this one.
inline double peakResidentBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes) return kilobytes * 1024;
    }
    throw std::runtime_error("/proc/self/status does not give VmHWM");
}

}  // namespace bench
