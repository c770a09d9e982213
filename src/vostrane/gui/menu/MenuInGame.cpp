/*
 * Chooses the state box that suits a cell, fills it and places it with its arrow. `initialize`
 * shows what goes on in the cell and `click` switches to the box with its action; both set the
 * state first and call `place` last. Placement gathers the anchors, the box size and the covered
 * areas in root coordinates, leaves the choice to `MenuPlacement`, and applies the resulting pose.
 * The cell and the interface are held weakly, so each use must allow for their absence.
 */
#include "vostrane/gui/menu/MenuInGame.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ostrel/assets/TemplateInstance.h"
#include "ostrel/system/Constants.h"
#include "platform/core/Error.h"
#include "vostrane/game/StageHost.h"
#include "vostrane/gui/base/GUIMgr.h"
#include "vostrane/gui/menu/MenuFactoryState.h"
#include "vostrane/gui/menu/MenuSubFieldStateType.h"
#include "vostrane/map/CellDalleFactory.h"
#include "vostrane/map/CellDalleField.h"
#include "vostrane/map/DalleDecorFactory.h"
#include "vostrane/model/GameMgr.h"
#include "vostrane/player/MyProfile.h"

namespace vostrane {
namespace {

using States = MenuInGameLabelAsset;

constexpr PerProduct<std::string_view> PRODUCTION_STATES{.sugar = States::STATE_FACTORY_PROGRESS_SUGAR,
                                                         .E10 = States::STATE_FACTORY_PROGRESS_E10,
                                                         .E85 = States::STATE_FACTORY_PROGRESS_E85};

GameMgr& game() {
    return MyProfile::getInstance().gameMgr();
}

// Anchors sit in different branches of the display tree, so they are brought into the root's space
// before they are compared with each other and with the screen.
Point originInRoot(const DisplayObject& node) {
    return StageHost::getInstance().root().globalToLocal(node.localToGlobal({}));
}

// The order of the tests matters: a deprecated field gets the simple box whatever its step, and
// the transport step is settled before any stock is looked up.
std::string_view actionState(const FieldDatas& field) {
    if (field.deprecated()) return States::STATE_SUBFIELD_SIMPLE;
    if (field.step() == StepsMgr::STEP_TRANSPORT) return States::STATE_SUBFIELD_TRANSPORT;
    if (field.stockItems().empty()) return States::STATE_SUBFIELD_SIMPLE;

    const auto available = game().getGame().getStock().getAvailableStockItems(field.stockItems());
    // One missing category is enough: if a step needs two and the stock holds items for only the
    // first, the result is the empty box.
    const bool isShort = std::ranges::any_of(available, [](const auto& category) { return category.second.empty(); });
    return isShort ? States::STATE_SUBFIELD_EMPTY : States::STATE_SUBFIELD_CHOICE;
}

/// A factory at its last level has nothing to offer, and goes on showing its production.
std::string_view actionState(const Factory& factory) {
    const auto upgrade = factory.getNextUpgradeDescr();
    if (!upgrade) return PRODUCTION_STATES[factory.kind()];
    return game().hasEnoughXpToBuyItem(*upgrade) ? States::STATE_FACTORY_UPGRADE : States::STATE_FACTORY_UPGRADE_LOCKED;
}

}  // namespace

void MenuInGame::bindSlots(Slots& slots) {
    GUIContainer::bindSlots(slots);
    slots.bind("menuStates", menuStates);
    slots.bind("mcArrow", mcArrow);
}

void MenuInGame::onBuilt() {
    GUIContainer::onBuilt();
    mcArrow->setTouchable(false);
}

void MenuInGame::initialize(const std::shared_ptr<CellDalle>& cell) {
    _cell = cell;
    if (const auto field = std::dynamic_pointer_cast<CellDalleField>(cell)) {
        if (field->getFieldDatas().isWaiting()) {
            setState(States::STATE_SUBFIELD_WAITING, *field);
        } else if (field->getFieldDatas().inProgress()) {
            setState(States::STATE_SUBFIELD_PROGRESS, *field);
        }
    } else if (const auto factory = std::dynamic_pointer_cast<CellDalleFactory>(cell)) {
        setState(PRODUCTION_STATES[factory->getFactoryDatas().kind()], factory);
    }
    // Comes after the state is set, because the placement measures the box that is now shown.
    place(*cell);
}

void MenuInGame::click() {
    // Set even if the cell has gone; the box then stays as it is, and only the flag changes.
    _isOnClickState = true;
    const auto cell = _cell.lock();
    if (const auto field = std::dynamic_pointer_cast<CellDalleField>(cell)) {
        setState(actionState(field->getFieldDatas()), *field);
    } else if (const auto factory = std::dynamic_pointer_cast<CellDalleFactory>(cell)) {
        setState(actionState(factory->getFactoryDatas()), factory);
    }
    if (cell) place(*cell);
}

void MenuInGame::hide() {
    setVisible(false);
    _isOnClickState = false;
}

void MenuInGame::update() {
    // Boxes without the update interface fail the cast and are left alone.
    if (const auto box = std::dynamic_pointer_cast<MenuInGameStateUpdate>(menuStates->label())) box->update();
}

void MenuInGame::setState(std::string_view suffix, const CellDalleField& cell) {
    const FieldDatas& field = cell.getFieldDatas();
    // The switch comes first, so that `labelAs` yields the new box and not the one before it.
    menuStates->switchLabel(suffix);
    // For a deprecated field the box gets a separate, reset copy, which leaves the field itself
    // unchanged. Otherwise it gets the game's entry for the same coordinates.
    menuStates->labelAs<MenuSubFieldStateType>()->initialize(
        field.deprecated() ? std::make_shared<FieldDatas>(field.cloneAndReset())
                           : game().getField().getFieldDatas(field.i(), field.j()));
}

void MenuInGame::setState(std::string_view suffix, const std::shared_ptr<CellDalleFactory>& cell) {
    menuStates->switchLabel(suffix);
    menuStates->labelAs<MenuFactoryState>()->initialize(cell);
}

void MenuInGame::place(const CellDalle& cell) {
    if (!cell.decor()) return;
    if (std::dynamic_pointer_cast<DalleDecorFactory>(cell.decor())) {
        setMenuPositionsFactory(getMenuPositionsFactory());
    } else {
        // The menu must move before it is posed, since `setMenuPositionsField` takes the menu's
        // own origin as the anchor.
        moveTo(*cell.decor());
        setMenuPositionsField();
    }
}

MenuSides MenuInGame::setMenuPositionsField() {
    const MenuPlacement rules = placement();
    const MenuView seen = view();
    const Point anchor = originInRoot(*this);
    // The sides are first chosen by the screen alone, and then changed only if the interface
    // covers the box there.
    const MenuSides sides = rules.uncovered(rules.sidesFor(anchor, seen.screen), anchor, seen);
    setPose(rules.pose(sides));
    return sides;
}

FactoryPosition MenuInGame::getMenuPositionsFactory() const {
    using enum FactoryPosition;
    const auto at = [this](FactoryPosition position) { return originInRoot(*factoryAnchor(position)); };
    // This order must match the values of `FactoryPosition`, because `uncovered` uses a position
    // as an index into these anchors.
    const FactoryAnchors anchors{at(Above), at(Right), at(Below), at(Left)};
    const MenuPlacement rules = placement();
    const MenuView seen = view();
    return rules.uncovered(rules.positionFor(anchors, seen.screen), anchors, seen);
}

void MenuInGame::setMenuPositionsFactory(FactoryPosition position) {
    setPose(placement().pose(position));
    moveTo(*factoryAnchor(position));
}

// Needs a living cell whose decor is a factory tile, and throws otherwise. `place` checks the
// decor before it comes here; other callers of the public factory methods must see to it
// themselves.
std::shared_ptr<DisplayObject> MenuInGame::factoryAnchor(FactoryPosition position) const {
    const auto cell = _cell.lock();
    const auto tile = cell ? std::dynamic_pointer_cast<DalleDecorFactory>(cell->decor()) : nullptr;
    if (!tile) throw Error("the context menu stands on no factory tile");

    const std::array anchors{tile->mcPosMenu(), tile->mcPosMenu1(), tile->mcPosMenu2(), tile->mcPosMenu3()};
    const auto index = static_cast<std::size_t>(position);
    if (!anchors.at(index)) throw Error("the asset \"{}\" lacks its menu anchor {}", cell->decorAssetId(), index);
    return anchors.at(index);
}

MenuPlacement MenuInGame::placement() const {
    const GUIContainer& box = *menuStates->label();
    // The size is that of the box's hit zone, cut to whole units: a width of 120.7 counts as 120.
    return {.width = std::trunc(box.width()), .height = std::trunc(box.height())};
}

MenuView MenuInGame::view() const {
    const auto gui = _gui.lock();
    // Without an interface nothing counts as covered, and the screen alone decides.
    return {Constants::getInstance().screenBounds(), gui ? gui->coveredAreas() : std::vector<Rect>()};
}

void MenuInGame::moveTo(const DisplayObject& anchor) {
    // Goes through global coordinates, because the anchor and the menu need not share a parent.
    setPosition(parent()->globalToLocal(anchor.localToGlobal({})));
}

void MenuInGame::setPose(const MenuPose& pose) {
    menuStates->setPosition(pose.box);
    // Poses give degrees and the rotation takes radians, so 90 becomes about 1.571.
    mcArrow->setRotation(pose.arrowAngle * std::numbers::pi / 180);
}

}  // namespace vostrane
