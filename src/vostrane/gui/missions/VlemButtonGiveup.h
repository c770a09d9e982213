/// The button that gives a mission up; every look shows what that costs.
#pragma once

#include "vostrane/gui/base/DecoratedButton.h"

namespace vostrane {

class VlemButtonGiveup final : public DecoratedButton {
public:
    using DecoratedButton::DecoratedButton;
    using DecoratedButton::initialize;

    void initialize(std::string price) {
        _price = std::move(price);
        redecorate();
    }

private:
    void decorate(GUIContainer& look) override { look.setChildText("txtPrice", _price); }

    std::string _price;
};

}  // namespace vostrane
