/*
 * Moves the game's time forward on request and watches the configuration for new versions. Both
 * work asynchronously: the answer to a call or the end of a load does the second half.
 */
#include "vostrane/shell/DebugTools.h"

#include "ostrel/loader/VlemLoader.h"
#include "ostrel/system/Config.h"
#include "platform/core/Convert.h"
#include "vostrane/game/PopupHost.h"
#include "vostrane/net/RemoteClient.h"
#include "vostrane/player/MyProfile.h"
#include "vostrane/protocol/RemoteClientMethods.h"
#include "vostrane/shell/VostraneEngine.h"

namespace vostrane {

void DebugTools::jumpTime(int seconds) {
    if (seconds <= 0) return;
    const auto onJumped = [](const Value& jumped) {
        // The model moves by what the server answers, not by what was asked, so that the two
        // clocks stay in step.
        MyProfile::getInstance().gameMgr().jumpTime(jumped.toInt());
        VostraneEngine::getInstance().interpolate();
    };
    RemoteClient::getInstance().call(RemoteClientMethods::CHEAT_JUMP_TIME, seconds, {this, onJumped});
}

void DebugTools::startVersionCheck() {
    constexpr Milliseconds INTERVAL = 10'000;
    // The timer fires once. The next round is armed only when a load completes with both versions
    // unchanged, so checks never overlap and a changed version ends them.
    _versionTimer.startOnce(INTERVAL, {this, &DebugTools::checkVersion});
}

void DebugTools::checkVersion() {
    // The time in the query makes each address differ, so that a cache does not answer with an old
    // copy.
    const std::string file = fmt::format("globalFiles/config.xml?{}", toInt32(static_cast<double>(epochTime())));
    _versionLoader = create<VlemLoader>();
    _versionLoader->addTxtFile(file);
    _versionLoader->addEventListener(VlemLoaderEvent::COMPLETE, this, [this, file] {
        const Xml current = VlemLoader::getXml(file);
        // Each round loads under a new name, so its content would otherwise pile up in the loader.
        VlemLoader::removeContent(file);
        const auto isSame = [&current](std::string_view key) { return current.child(key).text() == Config::text(key); };
        if (isSame("versionPhp") && isSame("versionXml")) return startVersionCheck();
        _popups.addPopUpNetworkError();
    });
    _versionLoader->load();
    MyProfile::getInstance().checkAndDoRetrieveTickets();
}

}  // namespace vostrane
