/// The box of a step that needs no materials, and of a deprecated sub-field: one button, named after the step.
#pragma once

#include "vostrane/gui/base/DecoratedButton.h"
#include "vostrane/gui/menu/MenuSubFieldStateInter.h"

namespace vostrane {

class MenuSubFieldActionBtn final : public DecoratedButton {
public:
    using DecoratedButton::DecoratedButton;
    using DecoratedButton::initialize;

    void initialize(std::string title) {
        _title = std::move(title);
        redecorate();
    }

private:
    void decorate(GUIContainer& look) override { look.setChildText("title", _title); }

    std::string _title;
};

class MenuSubFieldStateSimple final : public MenuSubFieldStateInter {
public:
    using MenuSubFieldStateInter::MenuSubFieldStateInter;

private:
    void bindSlots(Slots& slots) override {
        MenuSubFieldStateInter::bindSlots(slots);
        slots.bind("btnMain", btnMain);
    }

    void fill() override {
        MenuSubFieldStateInter::fill();
        btnMain->initialize(field().title());
        btnMain->addTappedListener({this, [this] { order({}, field().deprecated()); }});
    }

    Slot<MenuSubFieldActionBtn> btnMain;
};

}  // namespace vostrane
