/*
 * Turns SOURCE_FOLDER and BUILD_FOLDER into paths for the tests.
 */
#include "support/Paths.h"

namespace support {

std::filesystem::path sourceFolder() {
    return SOURCE_FOLDER;
}

std::filesystem::path buildFolder() {
    return BUILD_FOLDER;
}

}  // namespace support
