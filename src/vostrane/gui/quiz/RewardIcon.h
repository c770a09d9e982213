/// The icon of what quizzes and codes pay: a coin, or a ticket in lite mode.
#pragma once

#include "ostrel/gui/GUILabelContainer.h"
#include "ostrel/system/Config.h"
#include "vostrane/Namespace.h"

namespace vostrane {

class RewardIcon final : public GUILabelContainer {
public:
    static constexpr std::string_view LABEL_COINS = "_coins";
    static constexpr std::string_view LABEL_TICKETS = "_tickets";

    using GUILabelContainer::GUILabelContainer;

private:
    LabelList getLabelList() const override { return {LABEL_COINS, LABEL_TICKETS}; }

    void onBuilt() override {
        GUILabelContainer::onBuilt();
        if (Config::flag("lite")) switchLabel(LABEL_TICKETS);
    }
};

}  // namespace vostrane
