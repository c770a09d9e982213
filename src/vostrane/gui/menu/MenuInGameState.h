/// The base of the context menu's state boxes.
#pragma once

#include "ostrel/gui/GUIContainer.h"
#include "vostrane/Namespace.h"

namespace vostrane {

/// The menu keeps a box when it sets the same state twice, so a box's `initialize` leaves nothing of the time before.
/// Its origin is the middle of its bottom edge.
class MenuInGameState : public GUIContainer {
public:
    static constexpr std::string_view HIT_ZONE_NAME = "hit";

    using GUIContainer::GUIContainer;

    /// Those of the hit zone: shadows and overhanging buttons do not count.
    double width() const override { return _size.x; }
    double height() const override { return _size.y; }

protected:
    void onBuilt() override;
    void closeMenu();

private:
    Point _size;
};

/// A box that follows the model, once a second.
class MenuInGameStateUpdate {
public:
    virtual ~MenuInGameStateUpdate() = default;
    virtual void update() = 0;
};

}  // namespace vostrane
