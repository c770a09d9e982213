/*
 * Writes an achievement into whichever of the known child nodes a look has, so that one function
 * serves looks with different layouts.
 */
#include "vostrane/gui/profile/TrophyFace.h"

#include "ostrel/gui/GUITextContainer.h"
#include "vostrane/gui/base/ThumbnailHolder.h"

namespace vostrane {

void fillTrophyFace(const GUIContainer& face, const AchievementDatas* achievement, TextUse use) {
    const auto write = [&face, use](std::string_view name, const std::string& text) {
        if (const auto node = face.findChild<GUITextContainer>(name)) node->give(text, use);
    };
    write("txtName", achievement ? achievement->name() : "");
    write("txtDescript", achievement ? achievement->ids() : "");
    write("txtGains", achievement ? std::to_string(achievement->gains()) : "");
    // The thumbnail is left untouched here; a later call with TextUse::Show must set it.
    if (use == TextUse::Ahead) return;
    if (const auto holder = face.findChild<ThumbnailHolder>("mcContent")) {
        // Also called without an achievement, passing nullopt instead of skipping the holder.
        holder->show(achievement ? achievement->thumb() : std::nullopt);
    }
}

}  // namespace vostrane
