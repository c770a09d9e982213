/*
 * Shows the daily gain as a base part, a fan part and their total, all read from the profile;
 * nothing is credited here. The quiz invitation is visible only if the quiz manager has a quiz.
 */
#include "vostrane/gui/session/GainDailyPopUp.h"

#include "vostrane/game/SoundMgrVostrane.h"
#include "vostrane/meta/QuizzMgr.h"
#include "vostrane/player/MyProfile.h"

namespace vostrane {

void GainDailyPopUp_inter::bindSlots(Slots& slots) {
    MyPopupInteractive::bindSlots(slots);
    slots.bind("baseTxt", baseTxt);
    slots.bind("fanTxt2", fanTxt2);
    slots.bind("totalTxt", totalTxt);
    slots.bind("mcTickFan2", mcTickFan2);
    slots.bind("mcQuizz", mcQuizz);
}

void GainDailyPopUp_inter::initialize() {
    MyPopupInteractive::initialize();
    mcQuizz->setVisible(QuizzMgr::getInstance().hasQuizz());

    const int base = MyProfile::getInstance().baseDailyGainSession();
    const int fan = MyProfile::getInstance().fanDailyGainSession();
    baseTxt->setText(std::to_string(base));
    fanTxt2->setText(std::to_string(fan));
    totalTxt->setText(std::to_string(sum(base, fan)));
    // A fan part of 0 leaves the tick off, though its text still reads "0".
    mcTickFan2->setTicked(fan > 0);
    SoundMgrVostrane::play(SoundMgrVostrane::SND_GAIN_COINS);
}

}  // namespace vostrane
