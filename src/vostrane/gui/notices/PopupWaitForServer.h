/// Covers the game during a call to the server; whoever opened it closes it.
#pragma once

#include "vostrane/gui/base/MyPopup.h"
#include "vostrane/gui/base/MyPopupInteractive.h"
#include "vostrane/gui/base/Shade.h"

namespace vostrane {

class PopupWaitForServer final : public MyPopup {};

/// The popup is not modal, so that the game goes on: it dims the screen by itself.
class PopupWaitForServer_inter final : public MyPopupInteractive {
public:
    using MyPopupInteractive::MyPopupInteractive;

    void initialize() override {
        MyPopupInteractive::initialize();
        addChildAt(_shade, 0);
    }

private:
    std::shared_ptr<Quad> _shade = createScreenShade();
};

}  // namespace vostrane
