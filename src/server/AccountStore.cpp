/*
 * Turns stored rows into live accounts and back, and makes new ones. A row holds the profile as an
 * XML text and the ledger as a JSON text; loading parses both, and saving replaces the whole row.
 * Creating only builds the account in memory, so the caller has to save it. Residents are created
 * the same way, then given a past by running the game's own model through missions, fields and
 * quizzes before they are saved.
 */
#include "server/AccountStore.h"

#include <span>

#include "platform/core/Json.h"
#include "server/Calendar.h"
#include "server/ServerData.h"
#include "vostrane/model/DataValues.h"

namespace server {

namespace {

int countOf(const Xml& resident, std::string_view name) {
    return readWholeAttribute(resident, name, kinds::COUNT);
}

template <class T>
std::span<const T> firstOf(const std::vector<T>& items, std::size_t count) {
    // Asking for 50 of 12 items gives the 12. The result is a view, so the vector must outlive it.
    return {items.data(), std::min(count, items.size())};
}

void inventMissions(Account& account, const Xml& resident, const ServerData& data) {
    MissionsMgr& missions = account.game().getMissionMgr();
    ProfileRecords& records = account.profile().records();
    // Kept in a local because `firstOf` only points into it: a temporary vector could be gone
    // before the loop reads its first mission.
    const std::vector<Xml> catalogue = data.catalogues->missions.children("mission");
    int secondsPlayed = 0;
    for (const Xml& node : firstOf(catalogue, countOf(resident, "wins"))) {
        MissionDatas mission;
        mission.fromDescript(node, data.catalogues);
        const double pace = readAttribute(resident, "pace", kinds::POSITIVE_FACTOR, std::nullopt);
        // A `getDurationMin` of 600 at a pace of 1.5 gives 900, so the mission is entered as begun
        // 900 seconds ago and won now. Fractions of a second are dropped.
        const int duration = saturate(static_cast<std::int64_t>(mission.getDurationMin() * pace));
        missions.setMission(mission, account.time() - duration);
        missions.validMission(account.time());
        missions.findDoneMission(mission.getId())->askDisplayed();
        secondsPlayed += duration;

        ProfileRecords::Products made;
        for (const Product product : PRODUCTS) {
            const std::string id(namesOf(product).id);
            // The map takes the old total plus the goal, not the goal alone: 40 on record and a
            // goal of 10 give 50. A product without a goal keeps its total.
            made[id] = records.getProduct(id) + mission.getGoals()[product].value_or(0);
        }
        records.fix(made);
    }
    records.updateGamingTime(secondsPlayed);
    account.profile().achievements().checkNbMissions(missions);
}

/// Who has farmed for a while has been told about every step.
void passTutorial(AchievementRules& achievements, const StepsMgr& steps) {
    for (int step = 0; step < steps.getNbSteps(); ++step) {
        achievements.launchStepAvailable(step);
        achievements.launchStepActive(step);
    }
    achievements.waitingField();
}

void inventPast(Account& account, const Xml& resident, const ServerData& data) {
    Profile& profile = account.profile();
    ProfileRecords& records = profile.records();
    passTutorial(profile.achievements(), data.catalogues->steps);
    inventMissions(account, resident, data);
    for (int field = countOf(resident, "fields"); field > 0; --field) {
        account.game().addField();
        account.game().addProduct(ProfileRecords::PRODUCT_BETTERAVES,
                                  data.catalogues->params.MAX_BETTERAVES_BY_SUB_FIELDS);
    }
    for (int session = countOf(resident, "sessions"); session > 0; --session) records.addSession();
    for (const Quiz& quiz : firstOf(data.quizzes, countOf(resident, "quizzes"))) {
        records.addQuizz(quiz.id, true);
    }
    // Comes after the missions, fields, sessions and quizzes, so that the successes are read with
    // all of those in place.
    for (const AchievementDatas& earned : profile.achievements().getOfflineSuccess())
        records.displaySuccess(earned.id());
    account.game().addXp(countOf(resident, "xp"));
    // Set after the missions and the experience, so that the resident ends with exactly the coins
    // and tickets listed, whatever the earlier steps paid.
    profile.setCoins(countOf(resident, "coins"));
    profile.setTicket(countOf(resident, "tickets"));
    account.ledger().isFan = resident.attribute("fan") == "true";
}

}  // namespace

bool AccountStore::has(const std::string& uid) {
    return !_database.run("SELECT 1 FROM accounts WHERE uid = ?", {uid}).empty();
}

std::unique_ptr<Account> AccountStore::load(const std::string& uid) {
    // Stays outside the `try`: a database that is busy or failing must reach the caller as such,
    // and not as a damaged account.
    const auto rows = _database.run("SELECT profile, ledger FROM accounts WHERE uid = ?", {uid});
    if (rows.empty()) return nullptr;
    const std::string source = "the account of " + uid;
    try {
        return std::make_unique<Account>(uid, Xml::parse(rows[0][0].asText(), source),
                                         Ledger::fromObject(parseJson(rows[0][1].asText(), source)), _data);
    } catch (const std::exception& error) {
        // The document's own errors name it already.
        std::string_view reason = error.what();
        // The 2 covers the colon and the space. For player 42, "the account of 42: bad tag" is cut
        // to "bad tag", so that the source is named once in the new message.
        if (reason.starts_with(source + ": ")) reason.remove_prefix(source.size() + 2);
        throw DamagedAccount("{} cannot be read: {}", source, reason);
    }
}

std::unique_ptr<Account> AccountStore::create(const std::string& uid, ServerTime now) const {
    // Starting at the current month keeps `expireTickets` from clearing this month's tickets at
    // the first advance.
    auto account = std::make_unique<Account>(uid, Profile::createDocument(*_data.catalogues),
                                             Ledger{.time = now, .ticketMonth = startOfMonth(now)}, _data);
    account->game().getGame().getStock().initialize(_data.accounts.requireChild("stock"));
    return account;
}

void AccountStore::save(Account& account) {
    // During a call the profile has the working count of tickets, but the constructor of `Account`
    // restores it from the ledger. Without this copy, tickets won or spent would be back at their
    // old number after the next load.
    account.ledger().tickets = account.profile().ticket();
    _database.run("INSERT OR REPLACE INTO accounts VALUES (?, ?, ?)",
                  {account.uid(), account.profile().toDocument().toString(false), toJson(account.ledger().toObject())});
}

void AccountStore::addResidents(ServerTime now) {
    for (const Xml& resident : _data.accounts.children("resident")) {
        const std::string uid = resident.requireAttribute("uid");
        // Makes a repeated start harmless: a resident who is already stored keeps the present
        // state. A uid listed twice is also made once, since the first is saved before the second
        // is looked up.
        if (has(uid)) continue;
        const auto account = create(uid, now);
        inventPast(*account, resident, _data);
        save(*account);
    }
}

}  // namespace server
