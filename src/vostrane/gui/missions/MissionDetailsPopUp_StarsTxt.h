/// The praise that goes with one, two or three stars.
#pragma once

#include <algorithm>

#include "ostrel/gui/GUILabelContainer.h"
#include "vostrane/model/MissionDatas.h"

namespace vostrane {

// Turns a number of stars into one of three praise labels, with the position in the label list as
// the only link between them.
class MissionDetailsPopUp_StarsTxt final : public GUILabelContainer {
public:
    static constexpr std::string_view LABEL_AVERAGE = "_average";
    static constexpr std::string_view LABEL_GOOD = "_good";
    static constexpr std::string_view LABEL_PERFECT = "_perfect";

    using GUILabelContainer::GUILabelContainer;

    void setStars(int stars) {
        // The count is clamped and then made zero-based: 2 stars pick index 1, "_good", while 0
        // stars count as 1 and pick "_average". The list must therefore run from the lowest praise
        // to the highest.
        switchLabel(getLabelList()[static_cast<std::size_t>(std::clamp(stars, 1, MissionDatas::MAX_STARS) - 1)]);
    }

private:
    LabelList getLabelList() const override { return {LABEL_AVERAGE, LABEL_GOOD, LABEL_PERFECT}; }
};

}  // namespace vostrane
