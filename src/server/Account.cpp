/*
 * Brings a player's game up to a given second and keeps the ledger in step with it. Advancing
 * moves the ledger's clock first, because settling a finished mission and dropping old tickets
 * both read it afterwards. The last run's id and result stay in the ledger for later calls.
 */
#include "server/Account.h"

#include "server/Calendar.h"
#include "server/ServerData.h"

namespace server {

Account::Account(std::string uid, const Xml& document, Ledger ledger, const ServerData& data)
    : _uid(std::move(uid)), _ledger(std::move(ledger)) {
    _profile.readDocument(document, data.catalogues);
    _profile.achievements().readCatalogue(data.successes);
    _profile.setTicket(_ledger.tickets);
}

void Account::advanceTo(ServerTime time) {
    const ServerTime from = std::exchange(_ledger.time, std::max(time, _ledger.time));
    game().catchUp(from, _ledger.time);
    settleMission();
    expireTickets(_ledger.time);
}

void Account::settleMission() {
    const auto run = game().getValidatingMission();
    if (!run) return;
    // Tickets of a month that was over before the run ended go first, so that they are not cleared
    // together with what the settlement pays. `advanceTo` then clears again only if a further
    // month has begun.
    expireTickets(std::min(run->end(), _ledger.time));
    _ledger.lastRun = run->getUnique();
    _ledger.lastResult = game().settleMission(_ledger.time);
}

void Account::expireTickets(ServerTime time) {
    const ServerTime month = startOfMonth(time);
    if (month <= _ledger.ticketMonth) return;
    _ledger.ticketMonth = month;
    _profile.setTicket(0);
}

std::shared_ptr<MissionDatasDone> Account::findRun(std::string_view unique) {
    for (const auto& done : game().getMissionMgr().getDoneMissions()) {
        if (done->getUnique() == unique) return done;
    }
    return nullptr;
}

void Account::noteSync() {
    _ledger.lastSync = _ledger.time;
    _ledger.playedSinceSync = 0;
}

// The document's total holds what was counted at the last call, and the records add this call's seconds to it.
void Account::noteGamingAction(ServerTime at) {
    // With a sync at 100, an action at 130 adds 30 seconds and one at 150 adds 20, not 50.
    const int played = std::max(0, difference(at, _ledger.lastSync));
    _profile.records().updateGamingTime(difference(played, std::exchange(_ledger.playedSinceSync, played)));
}

}  // namespace server
