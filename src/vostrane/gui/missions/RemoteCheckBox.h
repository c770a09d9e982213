/// A check box whose tick the server must record: once selected, it shows that it is saving until the server has
/// recorded it, and then keeps its tick.
#pragma once

#include "platform/core/Timer.h"
#include "vostrane/gui/base/DecoratedButton.h"

namespace vostrane {

class RemoteCheckBox : public DecoratedButton {
public:
    using DecoratedButton::DecoratedButton;

    void setText(std::string text);

    /// For a box whose tick was recorded before it showed.
    void hide();
    /// Once the tick is recorded: at the end of the present round of dots the box shows its own text again, keeps its
    /// tick, and raises HIDE_HOME_CHECKBOX.
    void settle();

    void destroy() override;

private:
    void askSelected() override;
    void decorate(GUIContainer& look) override { look.setChildText("txt", _shown); }
    void addDot();
    void showSaving();
    void finishSaving();
    void show(std::string text);

    std::string _text;
    std::string _shown;
    Timer _dotTimer;
    std::size_t _dots = 0;
    bool _mustSettle = false;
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
