/// The base of the state children of modules.
#pragma once

#include "ostrel/gui/GUIContainer.h"

namespace ostrel {

class GUILabel : public GUIContainer {
public:
    using GUIContainer::GUIContainer;
};

}  // namespace ostrel
