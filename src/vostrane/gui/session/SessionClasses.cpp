/*
 * Registers each popup class together with its _inter content class, through one template call per
 * popup.
 */
#include "vostrane/gui/session/SessionClasses.h"

#include "vostrane/gui/base/GameGUIClasses.h"
#include "vostrane/gui/session/CreditsButton.h"
#include "vostrane/gui/session/CreditsPopUp.h"
#include "vostrane/gui/session/GainDailyPopUp.h"
#include "vostrane/gui/session/GainWelcomePopUp.h"
#include "vostrane/gui/session/LevelUpPopUp.h"
#include "vostrane/gui/session/SuccessPopUp.h"
#include "vostrane/gui/session/TutoPopUp.h"
#include "vostrane/gui/session/WelcomePopUp.h"

namespace vostrane {

// Has to run before the GUI builder is asked for one of these classes. A new session popup needs
// its own call here, with both of its classes.
void registerSessionClasses() {
    registerGameGUIClasses<WelcomePopUp, WelcomePopUp_inter>();
    registerGameGUIClasses<GainWelcomePopUp, GainWelcomePopUp_inter>();
    registerGameGUIClasses<GainDailyPopUp, GainDailyPopUp_inter>();
    registerGameGUIClasses<LevelUpPopUp, LevelUpPopUp_inter>();
    registerGameGUIClasses<SuccessPopUp, SuccessPopUp_inter>();
    registerGameGUIClasses<TutoPopUp, TutoPopUp_inter>();
    // The credits also register the button class, in the same call.
    registerGameGUIClasses<CreditsPopUp, CreditsPopUp_inter, CreditsButton>();
}

}  // namespace vostrane
