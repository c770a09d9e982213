/// The context menu: one state box beside a sub-field or a factory, and an arrow that points at it.
#pragma once

#include "vostrane/gui/menu/MenuInGameLabelAsset.h"
#include "vostrane/gui/menu/MenuPlacement.h"

namespace vostrane {

class CellDalle;
class CellDalleFactory;
class CellDalleField;
class GUIMgr;

/// It lies in a layer of the map, so it scrolls with its tile.
class MenuInGame final : public GUIContainer {
public:
    using GUIContainer::GUIContainer;
    using GUIContainer::initialize;

    /// The box then avoids the places where that interface would cover it.
    void keepClearOf(std::weak_ptr<const GUIMgr> gui) { _gui = std::move(gui); }

    /// Moves to the cell and shows what goes on there. An idle sub-field leaves the box as it was, until `click`.
    void initialize(const std::shared_ptr<CellDalle>& cell);

    /// Offers the cell's action.
    void click();
    bool isOnClickState() const { return _isOnClickState; }

    void hide();

    /// Refreshes a box that shows progress, even while the menu is hidden.
    void update();

    /// Poses the box and the arrow round the menu's present position.
    MenuSides setMenuPositionsField();

    FactoryPosition getMenuPositionsFactory() const;
    void setMenuPositionsFactory(FactoryPosition position);

private:
    void bindSlots(Slots& slots) override;
    void onBuilt() override;

    void setState(std::string_view suffix, const CellDalleField& cell);
    void setState(std::string_view suffix, const std::shared_ptr<CellDalleFactory>& cell);

    void place(const CellDalle& cell);
    void moveTo(const DisplayObject& anchor);
    void setPose(const MenuPose& pose);
    MenuPlacement placement() const;
    MenuView view() const;
    std::shared_ptr<DisplayObject> factoryAnchor(FactoryPosition position) const;

    Slot<MenuInGameLabelAsset> menuStates;
    Slot<GUIContainer> mcArrow;

    std::weak_ptr<const GUIMgr> _gui;
    std::weak_ptr<CellDalle> _cell;
    bool _isOnClickState = false;
};

}  // namespace vostrane
