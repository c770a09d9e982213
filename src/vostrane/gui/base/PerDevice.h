/// A part of a layout that looks different on a desktop, where there are no friends to invite, give to or share with.
#pragma once

#include "ostrel/gui/GUILabelContainer.h"
#include "ostrel/system/UtilsDevice.h"
#include "vostrane/Namespace.h"

namespace vostrane {

class PerDevice final : public GUILabelContainer {
public:
    static constexpr std::string_view LABEL_MOBILE = "_mobile";
    static constexpr std::string_view LABEL_DESKTOP = "_desktop";

    using GUILabelContainer::GUILabelContainer;

private:
    /// The first is the one shown.
    LabelList getLabelList() const override {
        if (UtilsDevice::isDestktop()) return {LABEL_DESKTOP, LABEL_MOBILE};
        return {LABEL_MOBILE, LABEL_DESKTOP};
    }
};

}  // namespace vostrane
