/// What every tab of the shop does: it sells an item, or tells the player that the coins are short.
#pragma once

#include "ostrel/gui/GUIContainer.h"
#include "vostrane/Namespace.h"

namespace vostrane {

struct ItemDesc;

class ShopTab : public GUIContainer {
public:
    using GUIContainer::GUIContainer;

    /// On a tab built ahead while the shop opens: shows the items that `initialize` will show, without wiring
    /// them, so that their texts are drawn ahead. `initialize` shows them again.
    virtual void showAhead() {}

protected:
    /// Calls `action` when a touch on `target` ends, be it a tap or a drag. Replaces the earlier action.
    void onTouchEnded(DisplayObject& target, Callback<> action);

    /// `onServerBuyOK` runs once the purchase has been confirmed and applied, if the tab is still there.
    void askValidBuy(const ItemDesc& item, Callback<> onServerBuyOK);

    /// Whether the tab ignores touches while the alert about the coins shows.
    virtual bool waitsForAlert() const = 0;

private:
    void validBuyClick(const ItemDesc& item, Callback<> onServerBuyOK);
    void warnOfNoCoins();
    void cancelBuyClick(Event& closing);
    void cleanAlert(EventDispatcher& alert) { alert.removeEventListeners(this); }
};

}  // namespace vostrane
