/*
 * Ties the alert's life to the client's queue: it closes at once if the client is already idle,
 * and otherwise on the EMPTY_STACK event.
 */
#include "vostrane/gui/notices/SaturatedNetworkAlert.h"

#include "ostrel/system/GUIDispatcher.h"
#include "vostrane/net/RemoteClient.h"
#include "vostrane/net/RemoteClientEvent.h"

namespace vostrane {

void SaturatedNetworkAlert_inter::initialize() {
    MyPopupInteractive::initialize();
    setIsReady(false);
    // The queue may have emptied during the opening transition.
    if (RemoteClient::getInstance().isIdle()) return close();
    // Reached only with calls still waiting, so the event that closes the alert is still to come.
    GUIDispatcher::getInstance().addEventListener(RemoteClientEvent::EMPTY_STACK, this,
                                                  &SaturatedNetworkAlert_inter::close);
}

}  // namespace vostrane
