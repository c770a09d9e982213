/// The game that the map shows: the player's.
#pragma once

#include "vostrane/model/GameMgr.h"
#include "vostrane/player/MyProfile.h"

namespace vostrane {

/// Null as long as the player has no profile.
inline GameMgr* findPlayerGame() {
    const auto* profile = findSingleton<MyProfile>();
    return profile && profile->hasGame() ? &profile->gameMgr() : nullptr;
}

inline const Vehicles& playerVehicles() {
    return MyProfile::getInstance().gameMgr().getGame().getVehicles();
}

}  // namespace vostrane
