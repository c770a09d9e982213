/// Stands for the engine in tests of the map or of one screen: it notes what it is asked.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Singleton.h"
#include "vostrane/game/GameShell.h"

namespace support {

/// Header only; its user links vostrane_game.
class FakeShell : public vostrane::GameShell {
public:
    template <class T>
    using Shared = std::shared_ptr<T>;

    static FakeShell& install() {
        return static_cast<FakeShell&>(platform::installSingleton<GameShell>(std::make_shared<FakeShell>()));
    }

    /// Each as "operation" or "operation argument".
    std::vector<std::string> calls;

    bool inGame = true;
    Shared<ostrel::AssetsMgr> catalogue;
    Shared<platform::Sprite> rootSprite = platform::create<platform::Sprite>();
    Shared<ostrel::PopUpMgr> popups = platform::create<ostrel::PopUpMgr>(*rootSprite);
    Shared<vostrane::CellDalle> lastMenuCell;

    platform::Sprite& root() override { return *rootSprite; }
    bool isInGame() const override { return inGame; }
    bool isAutoPilotActivated() const override { return false; }
    bool isMenuInGameAllowed() const override { return true; }
    ostrel::PopUpMgr& getPopupMgr() override { return *popups; }
    ostrel::AssetsMgr& mapAssets() override { return *catalogue; }
    vostrane::LvlDParser* LvlD() override { return nullptr; }
    vostrane::MenuInGameMgr* getMenuInGameMgr() override { return nullptr; }
    Shared<platform::Sprite> getXPContainer() override { return nullptr; }
    Shared<platform::Sprite> getMenuContainer() override { return nullptr; }

    void switchPause(bool pause) override {
        using vostrane::VostraneGameEngineEvent;
        note("switchPause", pause ? "true" : "false");
        rootSprite->dispatchEvent(VostraneGameEngineEvent(VostraneGameEngineEvent::SWITCH_PAUSE, pause));
    }

    void addPopUp(const ostrel::PopUpPtr& popup, bool isTop, bool isModal, ostrel::PopUpClass singleton) override {
        note("addPopUp", popup->getAssetId());
        popups->addPopUp(popup, {.isTop = isTop, .isModal = isModal, .forceRemoveClass = singleton, .center = false});
    }

    ostrel::PopUpPtr openAlertChoice(const std::string& message, bool /*isModal*/) override {
        note("openAlertChoice", message);
        return nullptr;
    }

    void askMenuClick(const Shared<vostrane::CellDalle>& cell) override {
        note("askMenuClick");
        lastMenuCell = cell;
    }

    bool askMenuOver(const Shared<vostrane::CellDalle>& cell) override {
        note("askMenuOver");
        lastMenuCell = cell;
        return true;
    }

    void muteSound() override { note("muteSound"); }
    void closeCurrentPopUp() override { note("closeCurrentPopUp"); }
    void openProfileScreen() override { note("openProfileScreen"); }
    void openProfile(const std::string& friendId) override { note("openProfile", friendId); }
    void openGiftPopUp() override { note("openGiftPopUp"); }
    void openShopScreen(const std::string& sector) override { note("openShopScreen", sector); }
    void openRealsPopUp() override { note("openRealsPopUp"); }
    void openMissionDetailsPopUp(const Shared<vostrane::MissionDatas>&, bool, bool) override { note("openMission"); }
    void launchQuizz(bool /*cheatMode*/) override { note("launchQuizz"); }
    void addPopUpNetworkError(const std::optional<std::string>&, bool) override { note("addPopUpNetworkError"); }
    void recoverFromError() override { note("recoverFromError"); }
    void publishSuccess(const std::string& id, const std::string& /*label*/) override { note("publish", id); }
    void inviteFriends() override { note("inviteFriends"); }
    void inviteFriend(const std::string& friendId) override { note("inviteFriend", friendId); }
    void showFriendsButton() override { note("showFriendsButton"); }
    void clearMapOverlays() override { note("clearMapOverlays"); }

private:
    void note(const std::string& operation, const std::string& argument = {}) {
        calls.push_back(argument.empty() ? operation : operation + " " + argument);
    }
};

}  // namespace support
