/// The base of buttons whose looks show data: each look is built anew when it is shown, and must be filled again.
#pragma once

#include "ostrel/gui/VlemButton.h"
#include "vostrane/Namespace.h"

namespace vostrane {

class DecoratedButton : public VlemButton {
public:
    using VlemButton::VlemButton;

    void switchLabel(std::string_view suffix) override {
        VlemButton::switchLabel(suffix);
        if (_hasData) redecorate();
    }

protected:
    /// Fills a look. Never called before the first `redecorate`.
    virtual void decorate(GUIContainer& look) = 0;

    /// To be called whenever the data have been set.
    void redecorate() {
        _hasData = true;
        if (label()) decorate(*label());
    }

private:
    bool _hasData = false;
};

}  // namespace vostrane
