/// A link of the credits: its background is faint, and darkens under the finger.
#pragma once

#include "ostrel/gui/VlemButton.h"
#include "vostrane/Namespace.h"

namespace vostrane {

class CreditsButton final : public VlemButton {
public:
    using VlemButton::VlemButton;

    void switchLabel(std::string_view suffix) override {
        VlemButton::switchLabel(suffix);
        if (suffix == LABEL_UP) label()->child("mcBG")->setAlpha(UP_ALPHA);
        if (suffix == LABEL_DOWN) label()->child("mcBG")->setAlpha(DOWN_ALPHA);
    }

private:
    static constexpr double UP_ALPHA = 0.3;
    static constexpr double DOWN_ALPHA = 0.5;
};

}  // namespace vostrane
