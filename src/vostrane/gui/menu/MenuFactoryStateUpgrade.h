/// The boxes that present a factory's next level: for sale, or locked until the player's level allows it.
#pragma once

#include "ostrel/gui/VlemButton.h"
#include "vostrane/gui/menu/MenuFactoryState.h"

namespace vostrane {

class MenuFactoryStateInter : public MenuFactoryState {
public:
    using MenuFactoryState::MenuFactoryState;

protected:
    void bindSlots(Slots& slots) override;

    /// An override calls its base first.
    virtual void offer(const ItemDesc& upgrade);

private:
    void fill(const Factory& factory) final;

    Slot<VlemButton> btnClose;
    Slot<GUITextContainer> txtXp;
    Slot<GUITextContainer> txtProduct;
    Slot<GUITextContainer> txtPrice;
};

/// Its "btnBuy" is only the picture of a button.
class MenuFactoryStateUpgradeLocked final : public MenuFactoryStateInter {
public:
    using MenuFactoryStateInter::MenuFactoryStateInter;
};

class MenuFactoryStateUpgrade final : public MenuFactoryStateInter {
public:
    using MenuFactoryStateInter::MenuFactoryStateInter;

private:
    void bindSlots(Slots& slots) override;
    void offer(const ItemDesc& upgrade) override;
    void buy(const ItemDesc& upgrade);

    Slot<VlemButton> btnBuy;
};

}  // namespace vostrane
