/*
 * Presents a factory's next level and, in one variant, sells it. The shared `fill` looks up that
 * level and passes it to the virtual `offer`, which a subclass extends with its own controls. A
 * purchase ends by closing the menu.
 */
#include "vostrane/gui/menu/MenuFactoryStateUpgrade.h"

#include <fmt/format.h>

#include "vostrane/game/SoundMgrVostrane.h"
#include "vostrane/gui/base/Buttons.h"
#include "vostrane/model/Factory.h"
#include "vostrane/model/GameTexts.h"
#include "vostrane/player/MyProfile.h"

namespace vostrane {

void MenuFactoryStateInter::bindSlots(Slots& slots) {
    MenuFactoryState::bindSlots(slots);
    slots.bind("btnClose", btnClose);
    slots.bind("txtXp", txtXp);
    slots.bind("txtProduct", txtProduct);
    slots.bind("txtPrice", txtPrice);
}

void MenuFactoryStateInter::fill(const Factory& factory) {
    btnClose->addTappedListener({this, &MenuFactoryStateInter::closeMenu});
    // `value()` throws at the last level. `MenuInGame` picks these boxes only after it has found a
    // next one.
    offer(factory.getNextUpgradeDescr().value());
}

void MenuFactoryStateInter::offer(const ItemDesc& upgrade) {
    showLevel(upgrade);
    txtXp->setText(localise("IDS_XP_NIVEAU_SHOP", upgrade.level()));
    txtProduct->setText(fmt::format("{}%", speedOf(upgrade)));
    txtPrice->setText(std::to_string(upgrade.price()));
}

void MenuFactoryStateUpgrade::bindSlots(Slots& slots) {
    MenuFactoryStateInter::bindSlots(slots);
    slots.bind("btnBuy", btnBuy);
}

void MenuFactoryStateUpgrade::offer(const ItemDesc& upgrade) {
    MenuFactoryStateInter::offer(upgrade);
    // The item is captured by value, since the tap comes after this call has returned and the
    // reference may no longer hold.
    btnBuy->addTappedListener({this, [this, upgrade] { buy(upgrade); }});
    enableIf(*btnBuy, MyProfile::getInstance().canBuyItem(upgrade));
}

void MenuFactoryStateUpgrade::buy(const ItemDesc& upgrade) {
    SoundMgrVostrane::play(SoundMgrVostrane::SND_BUY);
    MyProfile::getInstance().buyItem(upgrade);
    closeMenu();
}

}  // namespace vostrane
