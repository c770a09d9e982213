/// What the model asks of the views over its map: the context menu, the floating experience, the truck.
#pragma once

#include <memory>

#include "vostrane/model/MapViews.h"

namespace vostrane {

/// The shell overrides all of it for the player. As it stands it is the map of a profile that nobody watches.
class MapViewHost {
public:
    virtual ~MapViewHost() = default;

    /// Steps are running: the context menu may want to show them.
    virtual void checkRunning() {}

    virtual void displayXp(const std::shared_ptr<FieldCell>& /*cell*/, int /*xp*/) {}

    /// Both points are in diagonal coordinates.
    virtual std::shared_ptr<FarmTruck> spawnTruck(Point /*park*/, Point /*factory*/) { return nullptr; }
};

}  // namespace vostrane
