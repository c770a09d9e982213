/// Stand for the engine's hosts in tests of the map or of one screen: each notes what it is asked.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Singleton.h"
#include "vostrane/game/MapHost.h"
#include "vostrane/game/PopupHost.h"
#include "vostrane/game/RouteHost.h"
#include "vostrane/game/SocialHost.h"
#include "vostrane/game/StageHost.h"
#include "vostrane/map/TownHost.h"

namespace support {

template <class T>
using Shared = std::shared_ptr<T>;

/// Each call as "operation" or "operation argument", in the order in which the fakes of one test heard them.
using Calls = std::vector<std::string>;

/// Header only, like the fakes below; their user links vostrane_game.
class FakeHost {
public:
    // The fakes of one shell push into the same vector, which keeps calls to different hosts in
    // order. It must not be null, as note dereferences it.
    explicit FakeHost(Shared<Calls> calls) : _calls(std::move(calls)) {}

protected:
    // An empty argument leaves no trailing space: openShopScreen with "" is noted as
    // "openShopScreen" alone.
    void note(const std::string& operation, const std::string& argument = {}) const {
        _calls->push_back(argument.empty() ? operation : operation + " " + argument);
    }

private:
    Shared<Calls> _calls;
};

class FakeStage final : public vostrane::StageHost, public FakeHost {
public:
    using FakeHost::FakeHost;

    bool inGame = true;
    Shared<platform::Sprite> rootSprite = platform::create<platform::Sprite>();

    platform::Sprite& root() override { return *rootSprite; }
    bool isInGame() const override { return inGame; }
    bool isAutoPilotActivated() const override { return false; }
    void muteSound() override { note("muteSound"); }

    void switchPause(bool pause) override {
        using vostrane::VostraneGameEngineEvent;
        // Noted before the event goes out, so whatever the listeners cause to be noted comes after
        // "switchPause true" in the list.
        note("switchPause", pause ? "true" : "false");
        rootSprite->dispatchEvent(VostraneGameEngineEvent(VostraneGameEngineEvent::SWITCH_PAUSE, pause));
    }
};

class FakePopups final : public vostrane::PopupHost, public FakeHost {
public:
    FakePopups(Shared<Calls> calls, platform::Sprite& layer)
        : FakeHost(std::move(calls)), manager(platform::create<ostrel::PopUpMgr>(layer)) {}

    // A real manager, which addPopUp fills. closeCurrentPopUp only leaves a note, so the popup
    // stays in here.
    Shared<ostrel::PopUpMgr> manager;

    ostrel::PopUpMgr& getPopupMgr() override { return *manager; }
    void closeCurrentPopUp() override { note("closeCurrentPopUp"); }
    void addPopUpNetworkError(const std::optional<std::string>&, bool) override { note("addPopUpNetworkError"); }
    void recoverFromError() override { note("recoverFromError"); }

    void addPopUp(const ostrel::PopUpPtr& popup, bool isTop, bool isModal, ostrel::PopUpClass singleton) override {
        // The popup must not be null, since its asset id is read for the note.
        note("addPopUp", popup->getAssetId());
        manager->addPopUp(popup, {.isTop = isTop, .isModal = isModal, .forceRemoveClass = singleton, .center = false});
    }

    ostrel::PopUpPtr openAlertChoice(const std::string& message, bool /*isModal*/) override {
        note("openAlertChoice", message);
        // No popup is made, so the code under test gets null where it asked for a choice.
        return nullptr;
    }
};

class FakeRoutes final : public vostrane::RouteHost, public FakeHost {
public:
    using FakeHost::FakeHost;

    void openProfileScreen() override { note("openProfileScreen"); }
    void openProfile(const std::string& friendId) override { note("openProfile", friendId); }
    void openGiftPopUp() override { note("openGiftPopUp"); }
    void openShopScreen(const std::string& sector) override { note("openShopScreen", sector); }
    void openRealsPopUp() override { note("openRealsPopUp"); }
    // Noted under a shorter name and without the mission: a test has to expect "openMission".
    void openMissionDetailsPopUp(const Shared<vostrane::MissionDatas>&, bool, bool) override { note("openMission"); }
    void launchQuizz(bool /*cheatMode*/) override { note("launchQuizz"); }
};

class FakeSocial final : public vostrane::SocialHost, public FakeHost {
public:
    using FakeHost::FakeHost;

    void publishSuccess(const std::string& id, const std::string& /*label*/) override { note("publish", id); }
    void inviteFriends() override { note("inviteFriends"); }
    void inviteFriend(const std::string& friendId) override { note("inviteFriend", friendId); }
    void showFriendsButton() override { note("showFriendsButton"); }
};

class FakeMap final : public vostrane::MapHost, public vostrane::TownHost, public FakeHost {
public:
    using FakeHost::FakeHost;

    // Null until the test sets it, which must happen before anything calls mapAssets.
    Shared<ostrel::AssetsMgr> catalogue;
    // The cell of the latest click or hover; the list of calls tells which of the two it was.
    Shared<vostrane::CellDalle> lastMenuCell;

    ostrel::AssetsMgr& mapAssets() override { return *catalogue; }
    vostrane::LvlDParser* LvlD() override { return nullptr; }
    Shared<platform::Sprite> getXPContainer() override { return nullptr; }
    Shared<platform::Sprite> getMenuContainer() override { return nullptr; }
    bool isMenuInGameAllowed() const override { return true; }
    // Leaves no note, so a test cannot find this call in the list.
    void closeContextMenu() override {}
    void clearMapOverlays() override { note("clearMapOverlays"); }

    void askMenuClick(const Shared<vostrane::CellDalle>& cell) override {
        note("askMenuClick");
        lastMenuCell = cell;
    }

    bool askMenuOver(const Shared<vostrane::CellDalle>& cell) override {
        note("askMenuOver");
        lastMenuCell = cell;
        return true;
    }
};

/// The fakes that a test installs, as the engine's hosts. Those it leaves out throw when they are asked for.
class FakeShell {
public:
    // Each role starts switched on, and a test turns off those it wants absent, as in
    // install({.map = false}).
    struct Roles {
        bool popups = true;
        bool routes = true;
        bool social = true;
        bool map = true;
    };

    /// The stage always, and the roles asked for.
    static FakeShell& install(Roles roles) {
        return platform::installSingleton<FakeShell>(std::make_shared<FakeShell>(roles));
    }
    // An overload and not a default argument: GCC and Clang reject Roles{} there, because its
    // member initialisers are not usable until the enclosing class is complete.
    static FakeShell& install() { return install(Roles{}); }

    explicit FakeShell(Roles roles) {
        using namespace vostrane;
        // The stage comes from its member initialiser, which runs before this body, so its root is
        // there to serve as the layer of the popups.
        if (roles.popups) popups = installed<PopupHost>(std::make_shared<FakePopups>(calls, stage->root()));
        if (roles.routes) routes = installed<RouteHost>(std::make_shared<FakeRoutes>(calls));
        if (roles.social) social = installed<SocialHost>(std::make_shared<FakeSocial>(calls));
        if (roles.map) {
            map = installed<MapHost>(std::make_shared<FakeMap>(calls));
            // One object answers for both hosts, so calls through either share the same catalogue
            // and lastMenuCell.
            platform::installSingleton<TownHost>(map);
        }
    }

    // Must stay declared above stage: members are initialised in order of declaration, and the
    // initialiser of stage passes this pointer on.
    Shared<Calls> calls = std::make_shared<Calls>();
    Shared<FakeStage> stage = installed<vostrane::StageHost>(std::make_shared<FakeStage>(calls));
    // Null when its role is switched off, as are the three that follow.
    Shared<FakePopups> popups;
    Shared<FakeRoutes> routes;
    Shared<FakeSocial> social;
    Shared<FakeMap> map;

private:
    // The caller names Host, and Fake is deduced: the fake is registered under its interface,
    // while the shell keeps the concrete type, whose public fields tests can reach.
    template <class Host, class Fake>
    static Shared<Fake> installed(Shared<Fake> fake) {
        platform::installSingleton<Host>(fake);
        return fake;
    }
};

}  // namespace support
