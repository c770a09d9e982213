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

void Account::noteGamingAction() {
    constexpr int LONGEST_PAUSE = 600;
    const int pause = difference(_ledger.time, std::exchange(_ledger.lastAction, _ledger.time));
    if (pause <= LONGEST_PAUSE) _profile.records().updateGamingTime(pause);
}

}  // namespace server
