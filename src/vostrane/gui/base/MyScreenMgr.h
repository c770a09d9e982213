/// The game's screen manager. Every window of the game is a popup, so it stays empty.
#pragma once

#include "ostrel/gui/ScreenMgr.h"
#include "vostrane/Namespace.h"

namespace vostrane {

class MyScreenMgr final : public ScreenMgr {
public:
    using ScreenMgr::ScreenMgr;
};

}  // namespace vostrane
