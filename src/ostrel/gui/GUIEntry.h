/// A child entry of a container of the GUI structure, read once when the assets manager starts.
#pragma once

#include <cstdint>
#include <string>

#include "ostrel/Namespace.h"
#include "platform/core/Shapes.h"

namespace ostrel {

/// What building a node asks of its entry, without parsing: the structure's elements are more than half the memory
/// of its document, and each node built searched its entry's children for them.
struct GUIEntry {
    /// Of `extras`: the entry has none.
    static constexpr std::uint32_t NO_EXTRAS = UINT32_MAX;

    std::string id;
    std::string name;
    /// The identity when the entry gives none, or gives one that cannot be read.
    Matrix matrix;
    /// In the structure's file.
    int line = 0;
    /// The parts that few entries have: the anchors (`CSS`), the hit box (`rectangle`), the colour transform, the
    /// filters and the `state` attribute, and a matrix that cannot be read, which gives its error when the node is
    /// built. The place of their element, in a small document of their own, among those that the assets manager keeps
    /// (`GUIAssetsMgr::extrasOf`), rather than a handle on it in each of thousands of entries.
    std::uint32_t extras = NO_EXTRAS;

    /// Defined with the assets manager, which keeps the extras.
    std::string state() const;
};

}  // namespace ostrel
