/// The base of the game's GUI root.
#pragma once

#include "ostrel/gui/GUIContainer.h"
#include "vostrane/Namespace.h"

namespace vostrane {

class AGUIMgr : public GUIContainer {
public:
    using GUIContainer::GUIContainer;
};

}  // namespace vostrane
