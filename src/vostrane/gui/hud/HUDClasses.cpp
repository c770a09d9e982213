/*
 * Hands over the HUD's types in three lists: the display with its gauge and experience text, the
 * counters of the player's own figures, and the product counters.
 */
#include "vostrane/gui/hud/HUDClasses.h"

#include "vostrane/gui/base/GameGUIClasses.h"
#include "vostrane/gui/hud/Counters.h"
#include "vostrane/gui/hud/HUD.h"
#include "vostrane/gui/hud/XpPlayerText.h"
#include "vostrane/gui/hud/XpSprite.h"

namespace vostrane {

void registerHUDClasses() {
    registerGameGUIClasses<HUD, GUIMission, XpSprite>();
    registerGameGUIClasses<RealsText, TicketText, LvlPlayerText, XpPlayerText>();
    registerGameGUIClasses<SugarText, Ethanol10Text, Ethanol85Text>();
}

}  // namespace vostrane
