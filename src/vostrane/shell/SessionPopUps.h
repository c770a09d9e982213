/// The popups that greet the player. All are queued and modal, so they show one after the other.
#pragma once

namespace vostrane {

class PopupHost;

namespace SessionPopUps {

/// Welcome, daily gain, achievements earned while away, gifts and an unseen mission result; after those the model
/// may offer its own popups.
void showSessionsGainsPopUp(PopupHost& popups);

void showDailyGain(PopupHost& popups);
void showGifts(PopupHost& popups);

}  // namespace SessionPopUps
}  // namespace vostrane
