#include "vostrane/gui/base/ArrowLoadAnim.h"

#include <numbers>

#include "ostrel/assets/AssetJugglerMgr.h"

namespace vostrane {

// Joining the main juggler is what gets `advanceTime` called.
void ArrowLoadAnim::added() {
    GUIContainer::added();
    AssetJugglerMgr::getInstance().mainJuggler().add(*this);
}

void ArrowLoadAnim::advanceTime(double seconds) {
    // Scaled by elapsed time, so the frame rate does not matter: 0.5 s adds a quarter turn.
    setRotation(rotation() + std::numbers::pi * seconds);
}

}  // namespace vostrane
