/*
 * Cuts the asset id by the length of the radix, without comparing the text; an id shorter than
 * that leaves an empty rest.
 */
#include "vostrane/map/Dalle.h"

#include <fmt/format.h>

#include "ostrel/assets/AssetDesc.h"

namespace vostrane {

std::string Dalle::getDalleRadixTypeId() const {
    return fmt::format("{}{}", DALLE_RADIX, dalleType());
}

std::string Dalle::getDalleMatterVarId() const {
    const std::string& assetId = asset()->desc().id();
    return assetId.substr(std::min(assetId.size(), getDalleRadixTypeId().size()));
}

}  // namespace vostrane
