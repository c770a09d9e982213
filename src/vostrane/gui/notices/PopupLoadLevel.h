/// Covers a new attempt to log in, with one line that tells how far it is.
#pragma once

#include "vostrane/gui/base/MyPopup.h"
#include "vostrane/gui/base/MyPopupInteractive.h"

namespace vostrane {

class PopupLoadLevel final : public MyPopup {
public:
    /// Shows the text of a string id. A message that comes before the popup is interactive is kept until then.
    void showMessage(std::string key);

private:
    void initializeContent() override;

    std::optional<std::string> _messageKey;
    bool _isInteractive = false;
};

class PopupLoadLevel_inter final : public MyPopupInteractive {
public:
    using MyPopupInteractive::MyPopupInteractive;

    void initialize() override;
    void showMessage(std::string_view key);

private:
    void bindSlots(Slots& slots) override;

    Slot<GUITextContainer> mcLoadMessage;
};

}  // namespace vostrane
