/// One star of a mission's rating.
#pragma once

#include <string>

#include "ostrel/gui/GUILabelContainer.h"
#include "vostrane/model/MissionDatas.h"

namespace vostrane {

class MissionDetailsLineStarContainer final : public GUILabelContainer {
public:
    static constexpr std::string_view LABEL_ON = "_on";
    static constexpr std::string_view LABEL_OFF = "_off";

    using GUILabelContainer::GUILabelContainer;

    /// Lights the first `count` of the children "mcStar0", "mcStar1" and "mcStar2" of `row`.
    static void light(const GUIContainer& row, int count) {
        for (int star = 0; star < MissionDatas::MAX_STARS; ++star) {
            row.child<MissionDetailsLineStarContainer>("mcStar" + std::to_string(star))
                ->switchLabel(star < count ? LABEL_ON : LABEL_OFF);
        }
    }

private:
    LabelList getLabelList() const override { return {LABEL_ON, LABEL_OFF}; }
};

}  // namespace vostrane
