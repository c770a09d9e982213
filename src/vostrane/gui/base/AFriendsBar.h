/// What the GUI root asks of the friends bar.
#pragma once

#include "ostrel/gui/GUIContainer.h"
#include "vostrane/Namespace.h"

namespace vostrane {

class AFriendsBar : public GUIContainer {
public:
    using GUIContainer::GUIContainer;

    virtual void refresh() = 0;

    /// Asks once more for a page that never came.
    virtual void restore() = 0;

    /// Brings the bar back after it has slid out of view.
    virtual void showMenu() = 0;
};

}  // namespace vostrane
