/// A child entry of a container of the GUI structure, read once when the assets manager starts.
#pragma once

#include <string>

#include "ostrel/Namespace.h"
#include "platform/core/Shapes.h"
#include "platform/core/Xml.h"

namespace ostrel {

/// What building a node asks of its entry, without parsing: the structure's elements are more than half the memory
/// of its document, and each node built searched its entry's children for them.
struct GUIEntry {
    std::string id;
    std::string name;
    /// The identity when the entry gives none, or gives one that cannot be read.
    Matrix matrix;
    /// In the structure's file.
    int line = 0;
    /// The parts that few entries have: the anchors (`CSS`), the hit box (`rectangle`), the colour transform, the
    /// filters and the `state` attribute, and a matrix that cannot be read, which gives its error when the node is
    /// built. An element of a small document of their own, or the null element.
    Xml extras;

    std::string state() const { return extras ? extras.attribute("state") : std::string(); }
};

}  // namespace ostrel
