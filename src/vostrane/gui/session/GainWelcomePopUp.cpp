/*
 * Hands the number of coins from the popup to its inner content, which shows it as the total and
 * plays the coin sound, without crediting anything itself.
 */
#include "vostrane/gui/session/GainWelcomePopUp.h"

#include "vostrane/game/SoundMgrVostrane.h"

namespace vostrane {

void GainWelcomePopUp::initializeContent() {
    labelAs<GainWelcomePopUp_inter>()->initialize(_coins);
}

void GainWelcomePopUp_inter::bindSlots(Slots& slots) {
    MyPopupInteractive::bindSlots(slots);
    slots.bind("totalTxt", totalTxt);
}

void GainWelcomePopUp_inter::initialize(int coins) {
    initialize();
    totalTxt->setText(std::to_string(coins));
    SoundMgrVostrane::play(SoundMgrVostrane::SND_GAIN_COINS);
}

}  // namespace vostrane
