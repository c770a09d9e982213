/*
 * Registers the notices with the GUI classes in one function, pairing each popup with its _inter
 * class.
 */
#include "vostrane/gui/notices/NoticeClasses.h"

#include "vostrane/gui/base/GameGUIClasses.h"
#include "vostrane/gui/notices/AlertNoChoicePopUp.h"
#include "vostrane/gui/notices/AlertPopUpStandard.h"
#include "vostrane/gui/notices/PopUpFacebookConnect.h"
#include "vostrane/gui/notices/PopupLoadLevel.h"
#include "vostrane/gui/notices/PopupWaitForServer.h"
#include "vostrane/gui/notices/RestoreContextLoader.h"
#include "vostrane/gui/notices/SaturatedNetworkAlert.h"
#include "vostrane/gui/notices/TickYesNoStates.h"

namespace vostrane {

// Call this before the first notice is built. A new notice needs its own line here, with both its
// popup and its interactive part, since the popup reaches that part by type through labelAs.
// AppleWarningContainer and TickYesNoStates share the last call.
void registerNoticeClasses() {
    registerGameGUIClasses<AlertPopUp, AlertPopUp_inter>();
    registerGameGUIClasses<AlertPopUpStandard, AlertPopUpStandard_inter>();
    registerGameGUIClasses<AlertNoChoicePopUp, AlertNoChoicePopUp_inter>();
    registerGameGUIClasses<SaturatedNetworkAlert, SaturatedNetworkAlert_inter>();
    registerGameGUIClasses<PopupWaitForServer, PopupWaitForServer_inter>();
    registerGameGUIClasses<RestoreContextLoader, RestoreContextLoader_inter>();
    registerGameGUIClasses<PopupLoadLevel, PopupLoadLevel_inter>();
    registerGameGUIClasses<PopUpFacebookConnect, PopUpFacebookConnect_inter>();
    registerGameGUIClasses<AppleWarningContainer, TickYesNoStates>();
}

}  // namespace vostrane
