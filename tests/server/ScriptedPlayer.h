/// Plays through the real client with no screen, at a human's pace, like somebody who knows the game.
#pragma once

#include "support/LocalServer.h"
#include "support/WorldTest.h"
#include "vostrane/player/MyProfile.h"

namespace server {

class ScriptedPlayer : public Object {
public:
    static constexpr const char* UID = "1001";

    ScriptedPlayer(support::WorldTest& world, support::LocalServer& server) : _world(world), _server(server) {}

    static MyProfile& profile() { return MyProfile::getInstance(); }
    static GameMgr& game() { return profile().gameMgr(); }
    static bool isOnMission() { return game().getMissionMgr().hasActiveMission(); }

    /// Starts the client afresh.
    void logIn();

    /// Buys the machines and factory levels within reach, cheapest first.
    void buyUpgrades();

    /// False when the mission is not offered.
    bool startMission(std::string_view id);

    /// Lets time pass, runs the client's tick and has a result confirmed, if there is one and `confirming` holds.
    void tick(Milliseconds duration = 1000);

    /// Takes the server's "Update", or its "GetGifts", as the client does on the player's return to the farm.
    void update();
    void fetchGifts();

    /// Gives the most useful order, unless the last one was only a moment ago.
    void work();

    /// The run that was confirmed last.
    std::shared_ptr<MissionDatasEnd> lastRun;
    /// False while the player has yet to look at the result of a run.
    bool confirming = true;

private:
    Value call(std::string_view method, Value args = {});
    void buy(const ItemDesc& item);
    std::string procure(std::string_view category);
    void confirmResult();

    support::WorldTest& _world;
    support::LocalServer& _server;
    ServerTime _lastOrder = 0;
};

}  // namespace server
