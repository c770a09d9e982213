/// A check box whose tick the server must record: once selected, it shows that it is saving until it is hidden.
#pragma once

#include "platform/core/Timer.h"
#include "vostrane/gui/base/DecoratedButton.h"

namespace vostrane {

class RemoteCheckBox : public DecoratedButton {
public:
    using DecoratedButton::DecoratedButton;

    void setText(std::string text);

    /// When `delayed`, at the end of the present round of dots. A box that was saving then raises HIDE_HOME_CHECKBOX.
    void hide(bool delayed = false);

    void destroy() override;

private:
    void askSelected() override;
    void decorate(GUIContainer& look) override { look.setChildText("txt", _text); }
    void addDot();
    void showSaving();

    std::string _text;
    Timer _dotTimer;
    std::size_t _dots = 0;
    bool _mustHide = false;
};

class MissionWonCheckBox final : public RemoteCheckBox {
public:
    using RemoteCheckBox::RemoteCheckBox;
};

class HomeCheckBox final : public RemoteCheckBox {
public:
    using RemoteCheckBox::RemoteCheckBox;
};

}  // namespace vostrane
