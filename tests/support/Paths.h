/// Where the tests find the source tree and what the build made.
#pragma once

#include <filesystem>

namespace support {

std::filesystem::path sourceFolder();

/// The folder of this preset, such as build/test.
std::filesystem::path buildFolder();

}  // namespace support
