/*
 * Presents one level of a factory: `initialize` keeps a weak link to the cell and hands the
 * factory's data to the subclass's `fill`, which picks the level and passes it to `showLevel`.
 */
#include "vostrane/gui/menu/MenuFactoryState.h"

#include "ostrel/assets/AssetInstance.h"
#include "platform/core/Convert.h"
#include "vostrane/map/CellDalleFactory.h"
#include "vostrane/model/ItemDesc.h"

namespace vostrane {
namespace {

constexpr int PERCENT_PER_FRAME = 2;

}  // namespace

void MenuFactoryState::bindSlots(Slots& slots) {
    MenuInGameState::bindSlots(slots);
    slots.bind("txtTitle", txtTitle);
    slots.bind("productBar", productBar);
    slots.bind("mcItem", mcItem);
}

void MenuFactoryState::initialize(const std::shared_ptr<CellDalleFactory>& cell) {
    _cell = cell;
    fill(cell->getFactoryDatas());
}

int MenuFactoryState::speedOf(const ItemDesc& level) {
    return toInt32(roundHalfUp(level.effects.usableSpeed() * 100));
}

void MenuFactoryState::showLevel(const ItemDesc& level) {
    txtTitle->setText(level.name());
    // The integer division drops the remainder: a usable speed of 1.25 gives 125 percent, and so
    // frame 62.
    productBar->child("mcAdd")->getAsset()->setCurrentFrame(speedOf(level) / PERCENT_PER_FRAME);
    _picture.show(*mcItem, level.getSpriteExport());
}

void MenuFactoryState::destroy() {
    _picture.release();
    _cell.reset();
    MenuInGameState::destroy();
}

}  // namespace vostrane
