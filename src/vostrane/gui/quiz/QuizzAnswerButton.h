/// One of the answers that a quiz question offers.
#pragma once

#include "vostrane/gui/base/DecoratedButton.h"

namespace vostrane {

// Keeps its text so that `decorate` can write it into whichever look it is handed, while the index
// tells the question popup which answer was picked.
class QuizzAnswerButton final : public DecoratedButton {
public:
    using DecoratedButton::DecoratedButton;
    using DecoratedButton::initialize;

    void initialize(int index, std::string text) {
        _index = index;
        _text = std::move(text);
        redecorate();
    }

    int index() const { return _index; }

private:
    void decorate(GUIContainer& look) override { look.setChildText("txt", _text); }

    int _index = 0;
    std::string _text;
};

}  // namespace vostrane
