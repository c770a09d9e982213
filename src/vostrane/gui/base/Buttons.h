/// Small services for the screens' buttons.
#pragma once

#include "ostrel/gui/VlemButton.h"
#include "vostrane/Namespace.h"

namespace vostrane {

inline void enableIf(VlemButton& button, bool enabled) {
    if (enabled) {
        button.askEnable();
    } else {
        button.askDisable();
    }
}

}  // namespace vostrane
