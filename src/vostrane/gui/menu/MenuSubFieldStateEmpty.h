/// The box of a step whose seeds or fertiliser have run out: it leads to the shop.
#pragma once

#include "vostrane/game/RouteHost.h"
#include "vostrane/gui/menu/MenuSubFieldStateInter.h"

namespace vostrane {

class MenuSubFieldStateEmpty final : public MenuSubFieldStateInter {
public:
    using MenuSubFieldStateInter::MenuSubFieldStateInter;

private:
    void bindSlots(Slots& slots) override {
        MenuSubFieldStateInter::bindSlots(slots);
        slots.bind("btnShop", btnShop);
    }

    void fill() override {
        MenuSubFieldStateInter::fill();
        btnShop->addTappedListener({this, &MenuSubFieldStateEmpty::openShop});
    }

    void openShop() {
        closeMenu();
        const RequiredStock& required = field().stockItems();
        RouteHost::getInstance().openShopScreen(required.empty() ? std::string() : required.begin()->first);
    }

    Slot<VlemButton> btnShop;
};

}  // namespace vostrane
