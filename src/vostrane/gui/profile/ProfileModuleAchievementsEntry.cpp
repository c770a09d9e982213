/*
 * Picks the look of a trophy from its data and fills it. Trophies still to win are buttons that
 * share one selection, held outside the entries, so selecting one unselects the last. Destroying
 * an entry clears that selection too.
 */
#include "vostrane/gui/profile/ProfileModuleAchievementsEntry.h"

#include "platform/core/Singleton.h"
#include "vostrane/gui/profile/ProfileModuleAchievementsEntryBtn.h"
#include "vostrane/gui/profile/ProfileModuleAchievementsEntryYes.h"
#include "vostrane/gui/profile/TrophyFace.h"

namespace vostrane {
namespace {

struct TrophySelection {
    // Weak, so that the selection does not keep a button alive after its list has gone.
    std::weak_ptr<VlemButton> curAchievement;
};

void clearSelection() {
    auto* selection = findSingleton<TrophySelection>();
    // The exchange empties the record first, so the selection is forgotten even when the button is
    // gone or is not unselected below.
    const auto button = selection ? std::exchange(selection->curAchievement, {}).lock() : nullptr;
    // A button that is leaving with its list must not build another look.
    if (button && button->label() && button->stage()) button->unselect();
}

void selectTrophy(VlemButton& button) {
    // Must come before the new button is recorded, or it would be the one unselected. A second tap
    // on the same trophy leaves it selected.
    clearSelection();
    singleton<TrophySelection>().curAchievement = shared(&button);
    button.select();
}

}  // namespace

void ProfileModuleAchievementsEntry::initialize(const ProfileModuleAchievementsEntryDatas& datas) {
    // Tested first, so inPopUp counts only for a trophy that has been won.
    if (!datas.isWon) {
        switchLabel(LABEL_NO);
        const auto button = labelAs<ProfileModuleAchievementsEntryBtn>();
        button->initialize(datas);
        button->addTappedListener({this, selectTrophy});
    } else if (datas.inPopUp) {
        switchLabel(LABEL_POPUP);
        fillTrophyFace(*label(), &datas.descr);
    } else {
        switchLabel(LABEL_YES);
        const auto trophy = labelAs<ProfileModuleAchievementsEntryYes>();
        trophy->initialize(datas);
        if (datas.isMe) trophy->enableShare();
    }
}

void ProfileModuleAchievementsEntry::destroy() {
    clearSelection();
    GUILabelContainer::destroy();
}

}  // namespace vostrane
