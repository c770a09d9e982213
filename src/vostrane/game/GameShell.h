/// What the map and the interface ask of the engine above them.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ostrel/gui/PopUpMgr.h"
#include "vostrane/Namespace.h"
#include "vostrane/game/VostraneGameEngineEvent.h"

namespace ostrel {
class AssetsMgr;
}

namespace vostrane {

class CellDalle;
class LvlDParser;
class MenuInGameMgr;
class MissionDatas;

/// The engine installs itself with `installSingleton<GameShell>`; tests of one screen install support::FakeShell.
class GameShell {
public:
    /// Throws when there is none.
    static GameShell& getInstance();

    virtual ~GameShell() = default;

    /// The root of the display list, in design units. It sends the VostraneGameEngineEvents.
    virtual Sprite& root() = 0;

    /// True once the map has been built.
    virtual bool isInGame() const = 0;

    /// Stops or resumes the road traffic. There is no counter: the last call wins.
    virtual void switchPause(bool pause) = 0;

    virtual void muteSound() = 0;
    virtual bool isAutoPilotActivated() const = 0;

    // Popups.

    /// A top popup shows at once, any other waits its turn. Popups of `singletonClass` are removed first.
    virtual void addPopUp(const PopUpPtr& popup, bool isTop = false, bool isModal = false,
                          PopUpClass singletonClass = nullptr) = 0;
    virtual void closeCurrentPopUp() = 0;
    virtual PopUpMgr& getPopupMgr() = 0;

    /// Queued or shown.
    bool hasWaitingPopUp(PopUpClass popupClass) { return getPopupMgr().hasPopUpofClass(popupClass); }

    virtual void openProfileScreen() = 0;
    virtual void openProfile(const std::string& friendId) = 0;
    virtual void openGiftPopUp() = 0;
    virtual void openShopScreen(const std::string& sector = {}) = 0;
    virtual void openRealsPopUp() = 0;
    virtual void openMissionDetailsPopUp(const std::shared_ptr<MissionDatas>& mission, bool isTop, bool isModal) = 0;
    virtual void launchQuizz(bool cheatMode = false) = 0;

    /// The alert sends the player's choice as an AlertEvent.
    virtual PopUpPtr openAlertChoice(const std::string& message, bool isModal = true) = 0;
    virtual void addPopUpNetworkError(const std::optional<std::string>& message = {}, bool isWarning = false) = 0;

    /// The player has read that alert. The call that failed may have reached the server or not: this finds out.
    virtual void recoverFromError() = 0;

    // The social network.

    virtual void publishSuccess(const std::string& achievementId, const std::string& analyticsLabel) = 0;
    void publishQuiz() { publishSuccess("quizz", "quizz"); }
    void publishCode() { publishSuccess("code", "code"); }
    void publishLevelUp() { publishSuccess("levelup", "levelup"); }
    void publishMission() { publishSuccess("mission", "mission"); }
    virtual void inviteFriends() = 0;
    virtual void inviteFriend(const std::string& friendId) = 0;

    /// The friends bar has slid out of view.
    virtual void showFriendsButton() = 0;

    // The map and what floats over it.

    /// The catalogue of the map, whose pictures the interface borrows.
    virtual AssetsMgr& mapAssets() = 0;

    /// Null until the map's parsing begins.
    virtual LvlDParser* LvlD() = 0;

    /// The map's layers for the floating experience texts and for the context menu; null like `LvlD`.
    virtual std::shared_ptr<Sprite> getXPContainer() = 0;
    virtual std::shared_ptr<Sprite> getMenuContainer() = 0;

    /// Null until the game screen opens.
    virtual MenuInGameMgr* getMenuInGameMgr() = 0;

    /// False while the map is dragged or a modal popup shows.
    virtual bool isMenuInGameAllowed() const = 0;

    /// For the map, which lies below the menu: MenuInGameMgr's `askClick` and `askOver`.
    virtual void askMenuClick(const std::shared_ptr<CellDalle>& cell) = 0;
    virtual bool askMenuOver(const std::shared_ptr<CellDalle>& cell) = 0;

    /// Removes the floating experience texts, then closes the context menu.
    virtual void clearMapOverlays() = 0;
};

}  // namespace vostrane
