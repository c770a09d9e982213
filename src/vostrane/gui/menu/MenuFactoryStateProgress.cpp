/*
 * Shows a factory's present level together with its changing stock figures. `fill` sets what is
 * fixed for the level and then calls `update`, which the menu repeats to refresh the beets, the
 * product and the working or waiting display. A tap on the upgrade button goes through `TownHost`
 * with the cell, so nothing is bought here.
 */
#include "vostrane/gui/menu/MenuFactoryStateProgress.h"

#include "ostrel/assets/AssetInstance.h"
#include "platform/core/Error.h"
#include "vostrane/gui/base/Buttons.h"
#include "vostrane/gui/base/PercentText.h"
#include "vostrane/map/CellDalleFactory.h"
#include "vostrane/map/TownHost.h"
#include "vostrane/model/Factory.h"

namespace vostrane {
namespace {

/// Writing a text draws a new texture.
void refresh(GUITextContainer& node, const std::string& text) {
    if (node.text() != text) node.setText(text);
}

}  // namespace

void MenuFactoryStateProgress::bindSlots(Slots& slots) {
    MenuFactoryState::bindSlots(slots);
    slots.bind("btnUpgrade", btnUpgrade);
    slots.bind("txtRend", txtRend);
    slots.bind("txtBetteraves", txtBetteraves);
    slots.bind("txtProduct", txtProduct);
    slots.bind("txtInProgress", txtInProgress);
    slots.bind("txtWaiting", txtWaiting);
    slots.bind("mcInProgress", mcInProgress);
    slots.bind("mcWaiting", mcWaiting);
}

void MenuFactoryStateProgress::fill(const Factory& factory) {
    const auto level = factory.getDescr();
    // Stops before anything is written to the box, because both the level display and the speed
    // text read this item.
    if (!level) throw Error("no item describes level {} of \"{}\"", factory.upgrade(), factory.type());
    showLevel(*level);
    txtRend->setText(percentText(level->effects.usableSpeed()));

    btnUpgrade->addTappedListener({this, &MenuFactoryStateProgress::offerUpgrade});
    enableIf(*btnUpgrade, factory.getNextUpgradeDescr().has_value());
    update();
}

void MenuFactoryStateProgress::update() {
    // The cell is held weakly; once it has gone, the box keeps its last figures.
    if (!cell()) return;
    const Factory& factory = cell()->getFactoryDatas();
    showActivity(factory.getAllBetteraves() >= 1);
    refresh(*txtBetteraves, factory.getAllBetteravesTxt());
    refresh(*txtProduct, factory.getProductTxt());
}

// The two displays exclude each other, so both are set on each call, whatever the box showed
// before.
void MenuFactoryStateProgress::showActivity(bool isWorking) {
    txtInProgress->setVisible(isWorking);
    mcInProgress->setVisible(isWorking);
    txtWaiting->setVisible(!isWorking);
    mcWaiting->setVisible(!isWorking);
    if (isWorking) {
        mcInProgress->getAsset()->play();
    } else {
        mcInProgress->getAsset()->stop();
    }
}

void MenuFactoryStateProgress::offerUpgrade() {
    TownHost::getInstance().askMenuClick(cell());
}

}  // namespace vostrane
