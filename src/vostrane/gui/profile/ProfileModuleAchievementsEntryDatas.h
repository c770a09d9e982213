/// What a trophy shows.
#pragma once

#include "vostrane/model/AchievementDatas.h"

namespace vostrane {

struct ProfileModuleAchievementsEntryDatas {
    AchievementDatas descr;
    bool isWon = false;
    /// The trophy stands in the popup of an achievement that has just been won.
    bool inPopUp = false;
    /// The profile shown is the player's own.
    bool isMe = false;
};

}  // namespace vostrane
