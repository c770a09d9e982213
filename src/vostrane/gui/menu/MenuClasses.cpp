/*
 * Lists the menu's types for registration, grouped by what they serve: the menu itself with its
 * label asset, then the sub-field states, some with their buttons or items, and last the factory
 * states.
 */
#include "vostrane/gui/menu/MenuClasses.h"

#include "vostrane/gui/base/GameGUIClasses.h"
#include "vostrane/gui/menu/MenuFactoryStateProgress.h"
#include "vostrane/gui/menu/MenuFactoryStateUpgrade.h"
#include "vostrane/gui/menu/MenuInGame.h"
#include "vostrane/gui/menu/MenuSubFieldStateChoice.h"
#include "vostrane/gui/menu/MenuSubFieldStateEmpty.h"
#include "vostrane/gui/menu/MenuSubFieldStateProgress.h"
#include "vostrane/gui/menu/MenuSubFieldStateSimple.h"
#include "vostrane/gui/menu/MenuSubFieldStateTransport.h"
#include "vostrane/gui/menu/MenuSubFieldStateWaiting.h"

namespace vostrane {

// Six of the fifteen types, such as `MenuSubFieldActionBtn` and `MenuFactoryStateUpgradeLocked`,
// have no include under their own name: they arrive with the headers of the others, so dropping an
// include can take away more than one type.
void registerMenuClasses() {
    registerGameGUIClasses<MenuInGame, MenuInGameLabelAsset>();
    registerGameGUIClasses<MenuSubFieldStateSimple, MenuSubFieldActionBtn>();
    registerGameGUIClasses<MenuSubFieldStateChoice, MenuSubFieldChoiceItem>();
    registerGameGUIClasses<MenuSubFieldStateTransport, MenuSubFieldTransportChoice>();
    registerGameGUIClasses<MenuSubFieldStateEmpty, MenuSubFieldStateNew>();
    registerGameGUIClasses<MenuSubFieldStateProgress, MenuSubFieldStateWaiting>();
    registerGameGUIClasses<MenuFactoryStateProgress, MenuFactoryStateUpgrade, MenuFactoryStateUpgradeLocked>();
}

}  // namespace vostrane
