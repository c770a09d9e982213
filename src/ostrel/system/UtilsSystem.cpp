/*
 * Answers questions about memory, build and version through glibc's allocator and backtrace calls.
 */
#include "ostrel/system/UtilsSystem.h"

#include <execinfo.h>
#include <malloc.h>

#include <array>
#include <cstdlib>
#include <memory>

#include "platform/core/Convert.h"
#include "platform/core/Text.h"

namespace ostrel::UtilsSystem {
namespace {

std::vector<int> versionParts(std::string_view version) {
    std::vector<int> parts;
    for (const std::string& part : split(version, ".")) parts.push_back(toInt32(parseInt(part)));
    return parts;
}

}  // namespace

void gc() {
    malloc_trim(0);
}

std::size_t totalMemory() {
    const auto heap = mallinfo2();
    // Large blocks that are mapped on their own are not part of the first figure, so they are
    // added.
    return heap.uordblks + heap.hblkhd;
}

bool isDebugger() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

std::string getCallStack() {
    constexpr int MAX_FRAMES = 64;
    std::array<void*, MAX_FRAMES> frames{};
    const int count = backtrace(frames.data(), MAX_FRAMES);
    // The symbols come as one allocated block that the caller frees once, not line by line. It is
    // null on failure, which gives an empty text.
    const std::unique_ptr<char*, decltype(&std::free)> lines(backtrace_symbols(frames.data(), count), &std::free);
    return lines ? join({lines.get(), lines.get() + count}, "\n") : std::string();
}

bool isDebugVersion() {
    return isDebugger();
}

bool isVersionLowerTo(std::string_view version, std::string_view compared) {
    constexpr std::size_t PARTS = 3;
    const std::vector<int> left = versionParts(version);
    const std::vector<int> right = versionParts(compared);
    // Parts compare as numbers from the left, so "1.9.0" is lower than "1.10.0"; equal versions
    // give false.
    return left.size() == PARTS && right.size() == PARTS && left < right;
}

}  // namespace ostrel::UtilsSystem
