/// Which work step a tool of the catalogue serves.
#pragma once

#include "vostrane/model/ItemDesc.h"

namespace vostrane {

/// A tool's id ends in its step, "_" and its upgrade, one digit each.
inline int stepOfTool(const ItemDesc& item) {
    constexpr std::size_t FROM_END = 3;
    return item.id.size() < FROM_END ? -1 : item.id[item.id.size() - FROM_END] - '0';
}

}  // namespace vostrane
