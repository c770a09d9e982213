/// One player as the server sees them: the game model, which runs the same rules as in the client, and the ledger.
#pragma once

#include "server/Ledger.h"
#include "vostrane/model/Profile.h"

namespace server {

struct ServerData;

/// The game stands still between calls. Each call first brings it up to date, which is how it goes on while the
/// player is away.
class Account {
public:
    Account(std::string uid, const Xml& document, Ledger ledger, const ServerData& data);

    const std::string& uid() const { return _uid; }
    Profile& profile() { return _profile; }
    GameMgr& game() { return _profile.gameMgr(); }
    Ledger& ledger() { return _ledger; }
    ServerTime time() const { return _ledger.time; }

    /// Plays the game up to `time`, never backwards. A mission that ends on the way is settled and paid.
    void advanceTo(ServerTime time);

    /// The history of the mission whose latest run has this id, if any.
    std::shared_ptr<MissionDatasDone> findRun(std::string_view unique);

    /// The game counts its session's gaming time from the last "Init" or "Update" to its last gaming action, and takes
    /// the total again from the document of each: so does the server.
    void noteSync();
    /// At the second of the action, which the game gives with most of them.
    void noteGamingAction(ServerTime at);

private:
    void settleMission();
    void expireTickets(ServerTime time);

    std::string _uid;
    Ledger _ledger;
    Profile _profile;
};

}  // namespace server
