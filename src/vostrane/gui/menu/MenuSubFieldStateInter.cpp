/*
 * Handles what the launch boxes share: the close button, the title, the step's vehicles and the
 * way an order takes. Derived boxes extend `bindSlots` and `fill`, and those that launch a step do
 * so through `order`, which passes the sub-field's coordinates and the player's choice to the
 * field.
 */
#include "vostrane/gui/menu/MenuSubFieldStateInter.h"

#include "vostrane/game/SoundMgrVostrane.h"
#include "vostrane/map/LvlDParser.h"
#include "vostrane/map/TownHost.h"
#include "vostrane/model/GameMgr.h"
#include "vostrane/player/MyProfile.h"

namespace vostrane {
namespace {

constexpr double VEHICLES_Y = -30;

}  // namespace

void MenuSubFieldStateInter::bindSlots(Slots& slots) {
    MenuSubFieldStateType::bindSlots(slots);
    slots.bind("btnClose", btnClose);
    slots.bind("mcPicto", mcPicto);
    // A layout may do without a title, hence the test in `fill`.
    slots.bindOptional("mcTitle", mcTitle);
}

void MenuSubFieldStateInter::fill() {
    btnClose->addTappedListener({this, &MenuSubFieldStateInter::closeMenu});
    if (mcTitle) mcTitle->setText(field().title());

    const Vehicles& owned = MyProfile::getInstance().gameMgr().getGame().getVehicles();
    _vehicles.initMenu(owned.getVehicles(field().step()), TownHost::getInstance().LvlD()->getSpMgr(), *mcPicto);
    // The picture may be left without children, and then there is nothing to move.
    if (mcPicto->numChildren() > 0) mcPicto->getChildAt(0)->setY(VEHICLES_Y);
}

void MenuSubFieldStateInter::order(const FieldChoiceDatas& choice, bool reset) {
    // The menu closes even when the order is dropped below for want of an active mission.
    closeMenu();
    GameMgr& game = MyProfile::getInstance().gameMgr();
    // Between two missions the farm lies open for a moment, until the list appears; the server would refuse.
    if (!game.getMissionMgr().hasActiveMission()) return;
    SoundMgrVostrane::play(SoundMgrVostrane::SND_ACTION);
    game.getField().nextStep(field().i(), field().j(), choice, reset);
}

void MenuSubFieldStateInter::destroy() {
    _vehicles.destroy();
    MenuSubFieldStateType::destroy();
}

}  // namespace vostrane
