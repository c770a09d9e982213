/// Asks the player a yes/no question.
#pragma once

#include "vostrane/gui/notices/AlertPopUp.h"

namespace vostrane {

// Puts the question into a yes/no alert. The popup keeps the message and passes it to this part,
// which lets its base wire the buttons and then sets the text.
class AlertPopUpStandard_inter final : public AlertPopUp_inter {
public:
    using AlertPopUp_inter::AlertPopUp_inter;
    using AlertPopUp_inter::initialize;

    void initialize(std::string_view message) {
        initialize();
        txt->setText(message);
    }
};

class AlertPopUpStandard final : public AlertPopUp {
public:
    using AlertPopUp::initialize;

    // Nothing is shown yet: the message waits here until initializeContent passes it on.
    void initialize(std::string message) { _message = std::move(message); }

private:
    void initializeContent() override { labelAs<AlertPopUpStandard_inter>()->initialize(_message); }

    std::string _message;
};

}  // namespace vostrane
