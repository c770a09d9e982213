/// Fills any look of a trophy.
#pragma once

#include "ostrel/gui/GUIContainer.h"
#include "vostrane/model/AchievementDatas.h"

namespace vostrane {

/// Fills those of "txtName", "txtDescript", "txtGains" and "mcContent" that `face` has. Without an achievement they are
/// emptied, since a pooled text would show the words of another trophy. Ahead, it only has the texts drawn ahead.
void fillTrophyFace(const GUIContainer& face, const AchievementDatas* achievement, TextUse use = TextUse::Show);

}  // namespace vostrane
