/// The three progress bars of a mission. Each slides out from beneath a cover, towards its end marker.
#pragma once

#include "ostrel/gui/GUIContainer.h"
#include "vostrane/model/Product.h"

namespace vostrane {

class MissionDetailsLoadSticker final : public GUIContainer {
public:
    static constexpr std::string_view LABEL_SUGAR = "Sugar";
    static constexpr std::string_view LABEL_E10 = "E10";
    static constexpr std::string_view LABEL_E85 = "E85";

    using GUIContainer::GUIContainer;

    /// Takes the bars' present places for their starts.
    void initialize() override;

    /// A percentage outside 0 to 100 stops at that end.
    void updateBar(Product product, int percent);

private:
    struct Limits {
        int minX = 0;
        int maxX = 0;
    };

    void bindSlots(Slots& slots) override;

    PerProduct<Slot<GUIContainer>> mcBar;
    PerProduct<Slot<GUIContainer>> mcEmpty;
    PerProduct<Limits> _limits;
};

}  // namespace vostrane
