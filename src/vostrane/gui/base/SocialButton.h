/// A button that opens a dialog of the social network. A desktop has none, so there it stays disabled for good, and its
/// disabled look says where it works.
#pragma once

#include "ostrel/gui/VlemButton.h"
#include "ostrel/system/UtilsDevice.h"
#include "vostrane/Namespace.h"

namespace vostrane {

class SocialButton final : public VlemButton {
public:
    using VlemButton::VlemButton;

    void askEnable() override {
        if (!UtilsDevice::isDestktop()) VlemButton::askEnable();
    }

protected:
    void onBuilt() override {
        VlemButton::onBuilt();
        if (UtilsDevice::isDestktop()) askDisable();
    }
};

}  // namespace vostrane
