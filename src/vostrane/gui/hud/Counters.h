/// The HUD's plain counters: coins, tickets, level and the three products.
#pragma once

#include "vostrane/gui/hud/GUIText.h"
#include "vostrane/model/GUIGameEvent.h"
#include "vostrane/model/GameMgr.h"
#include "vostrane/player/MyProfile.h"

namespace vostrane {

// Like its siblings, it supplies just the event to follow and the text to show. GUIText subscribes
// it when it is added, and compares the texts before it draws.
class RealsText final : public GUIText {
public:
    using GUIText::GUIText;

private:
    void listenEvent() override { updateOn(GUIGameEvent::UPDATE_COINS); }
    std::string getDisplayText() const override { return std::to_string(MyProfile::getInstance().coins()); }
};

class TicketText final : public GUIText {
public:
    using GUIText::GUIText;

private:
    void listenEvent() override { updateOn(GUIGameEvent::UPDATE_TICKET); }
    // The count stands before the sign: three tickets read "3x".
    std::string getDisplayText() const override { return std::to_string(MyProfile::getInstance().ticket()) + "x"; }
};

class LvlPlayerText final : public GUIText {
public:
    using GUIText::GUIText;

private:
    // Follows the experience event, not the level's. A gain within the same level gives the same
    // text, and `update` then writes nothing.
    void listenEvent() override { updateOn(GUIGameEvent::UPDATE_XP_PLAYER); }
    std::string getDisplayText() const override { return std::to_string(MyProfile::getInstance().gameMgr().level()); }
};

/// What the factory has made and what is in stock, together.
template <Product Kind>
class ProductText : public GUITextToolTiped {
public:
    using GUITextToolTiped::GUITextToolTiped;

    // Asked for on demand: `update` neither shows this wording nor compares it.
    std::string getExtendedDisplayText() const override {
        return MyProfile::getInstance().gameMgr().getTotalTxtExtended(Kind);
    }

private:
    // The event depends on `Kind`, as both texts do, so a product's counter needs nothing but its
    // template argument.
    void listenEvent() override { updateOn(namesOf(Kind).updateEvent); }
    std::string getDisplayText() const override { return MyProfile::getInstance().gameMgr().getTotalTxt(Kind); }
};

// A type of its own, so that it can be registered by name like the other counters. The
// constructors come from the base through the using line.
struct SugarText final : ProductText<Product::Sugar> {
    using ProductText::ProductText;
};

struct Ethanol10Text final : ProductText<Product::E10> {
    using ProductText::ProductText;
};

struct Ethanol85Text final : ProductText<Product::E85> {
    using ProductText::ProductText;
};

}  // namespace vostrane
