/// Covers the game while too many calls wait for the server, and closes when none is left.
#pragma once

#include "vostrane/gui/base/MyPopup.h"
#include "vostrane/gui/base/MyPopupInteractive.h"

namespace vostrane {

class SaturatedNetworkAlert final : public MyPopup {};

class SaturatedNetworkAlert_inter final : public MyPopupInteractive {
public:
    using MyPopupInteractive::MyPopupInteractive;

    void initialize() override;
};

}  // namespace vostrane
