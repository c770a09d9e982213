/// Decides when the one context menu shows, and for which tile.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/display/Sprite.h"
#include "vostrane/Namespace.h"

namespace vostrane {

class CellDalle;
class CellDalleField;
class GUIMgr;
class MenuInGame;

/// The player opens the menu on an idle sub-field or a factory. Left alone, it tours the sub-fields that are being
/// worked and shows their progress.
class MenuInGameMgr final : public Object {
public:
    static constexpr std::string_view MENU_INGAME_ASSET_ID = "MenuInGame";

    /// In seconds: from a close to the tour, and how long the tour stays on each sub-field.
    static constexpr double DELAY_CALL = 2;
    static constexpr double DELAY_NEXT = 8;

    /// `layer` is the map's layer for the menu, and `gui` what lies over that.
    void initialize(const std::shared_ptr<Sprite>& layer, const std::shared_ptr<const GUIMgr>& gui);

    /// Offers the cell's action: the next step of a sub-field, or the upgrade of a factory.
    void askClick(const std::shared_ptr<CellDalle>& cell);

    /// Shows a factory's production. False when nothing was shown; true as well while the player's menu stays open.
    bool askOver(const std::shared_ptr<CellDalle>& cell);

    /// The pointer has left a cell; answers whether its highlight may go.
    bool askOut(const std::shared_ptr<CellDalle>& cell);

    /// Closes the player's menu unless the point of the screen lies on it or on its tile.
    void askClickOutside(Point point);

    void askClose();

    /// Once a second.
    void update();

    /// Work is going on: starts a tour unless there is one.
    void checkRunning();

    /// Schedules the tour's next stop, or with `stepBack` its last one again.
    void askDisplayField(bool withDelay = true, bool stepBack = true);

private:
    void show(const std::shared_ptr<CellDalle>& cell);
    void close();
    void removeHighlight() const;

    void schedule(double delay, bool stepBack);
    void cancelTour() { dropCallbacks(); }
    void displayField(bool stepBack);
    std::shared_ptr<CellDalleField> nextRunningField();

    std::shared_ptr<MenuInGame> _menu;
    std::weak_ptr<CellDalle> _currentCell;
    bool _isWaitingForUser = false;

    std::vector<std::weak_ptr<CellDalleField>> _tour;
    std::size_t _tourIndex = 0;
};

}  // namespace vostrane
