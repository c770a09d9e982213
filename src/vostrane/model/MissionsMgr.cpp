/*
 * Moves a mission from the offered list to the current run and from there to the history, and
 * derives totals, progress and the order of the list. _done holds one entry for each mission,
 * while _played holds the wins and the best rank by which the list is sorted. The two are updated
 * apart: a loss enters both at once, but a win reaches _played only through onRemoteValidMission.
 * _current is replaced by an empty record and not by null, so it can be read without a test.
 */
#include "vostrane/model/MissionsMgr.h"

#include "vostrane/model/Profile.h"

namespace vostrane {
namespace {

int total(const std::vector<std::shared_ptr<MissionDatasDone>>& history, int MissionCounts::*count) {
    int result = 0;
    for (const auto& done : history) result = sum(result, done->getCounts().*count);
    return result;
}

}  // namespace

// Rebuilds everything from the document. The records are new objects, so pointers handed out
// earlier go on showing the old state.
void MissionsMgr::refresh(const Xml& missions) {
    _counter = toInt32(missions.attribute("counter"));
    _current = std::make_shared<MissionDatas>();
    _current->initialize(missions.child("current").child("mission"), _catalogues);

    _done.clear();
    _played.clear();
    for (const Xml& element : missions.child("done").children()) {
        // The reference is to the record on the heap, not to the vector's slot, so it would
        // outlast a growth of the vector.
        MissionDatasDone& done = *_done.emplace_back(std::make_shared<MissionDatasDone>());
        done.initialize(element, _catalogues);
        addPlayed(done.getId(), done.getNbWon(), done.getMaxRank());
    }
}

void MissionsMgr::writeTo(Xml missions) const {
    missions.setAttribute("counter", _counter);
    Xml current = missions.append("current");
    // Between missions "current" is written empty, which refresh reads back as the empty record.
    if (hasActiveMission()) _current->writeTo(current.append("mission"));
    Xml history = missions.append("done");
    for (const auto& done : _done) done->writeTo(history.append("mission"));
}

void MissionsMgr::startMission(const MissionDatas& mission) {
    setMission(mission, _game.profile().server().now());
}

void MissionsMgr::setMission(const MissionDatas& mission, ServerTime time) {
    // The copy leaves the caller's record, such as one from the list, without a start. A run still
    // under way is dropped without entering the history.
    _current = std::make_shared<MissionDatas>(mission);
    _current->askStart(_counter, time);
    // Moved on after use: a counter of 7 numbers this run 7 and is saved as 8, so the next run
    // gets another id.
    _counter = sum(_counter, 1);
}

/// Makes `run` the last run in its mission's history, and leaves no mission active.
MissionDatasDone& MissionsMgr::archive(const MissionDatasEnd& run) {
    auto done = findDoneMission(run.getId());
    if (!done) done = _done.emplace_back(std::make_shared<MissionDatasDone>());
    // The old counts go back in with the new run; left out, they would start again from zero.
    done->fromMissionGameObject(run.toObject(), _catalogues, done->getCounts());
    _current = std::make_shared<MissionDatas>();
    return *done;
}

std::shared_ptr<MissionDatasWon> MissionsMgr::validMission(ServerTime time) {
    auto won = _current->getMissionWon(time);
    // archive comes first because it finds or creates the entry on which the win is counted. The
    // stars are read from the won run, as the current one is already empty by then.
    archive(*won).addWonGame(won->getNbStars());
    return won;
}

std::shared_ptr<MissionDatasLose> MissionsMgr::failMission(ServerTime time) {
    auto lost = _current->getMissionLose(time);
    archive(*lost).addLoseGame();
    // Adds no win, but lifts a mission from NEVER_PLAYED to rank 0, which puts it behind the
    // untried ones in the list.
    addPlayed(lost->getId(), 0, 0);
    return lost;
}

void MissionsMgr::onRemoteValidMission(const MissionDatasWon& won) {
    // The stars follow from the times that the run holds now, so times corrected by fix count only
    // if that was done before.
    addPlayed(won.getId(), 1, won.getNbStars());
}

void MissionsMgr::addPlayed(const std::string& id, int wins, int rank) {
    Played& entry = _played[id];
    entry.nb = sum(entry.nb, wins);
    // The best rank stays, and the 0 takes a new entry off NEVER_PLAYED: -1 becomes 2 after a win
    // with two stars, and a later loss leaves it at 2.
    entry.rank = std::max({entry.rank, rank, 0});
}

MissionsMgr::Played MissionsMgr::played(std::string_view id) const {
    // A search and not an index, so that asking about an untried mission does not enter it in the
    // map.
    const auto found = _played.find(id);
    return found == _played.end() ? Played() : found->second;
}

std::shared_ptr<MissionDatasDone> MissionsMgr::findDoneMission(std::string_view id) const {
    const auto found = std::ranges::find(_done, id, &MissionDatasDone::getId);
    return found == _done.end() ? nullptr : *found;
}

int MissionsMgr::getNbMissionWin() const {
    return total(_done, &MissionCounts::nbWon);
}

int MissionsMgr::getNbMissionLose() const {
    return difference(total(_done, &MissionCounts::nbPlay), getNbMissionWin());
}

int MissionsMgr::getNbPerfectMissions() const {
    return total(_done, &MissionCounts::nbPerfect);
}

double MissionsMgr::getCurrentProgression(Product product) const {
    const double goal = getCurrentGoals()[product].value_or(0);
    // A total of 50 towards a goal of 200 gives 0.25, and a surplus is capped at 1. A goal that is
    // absent or 0 counts as reached, which also avoids dividing by zero.
    return goal > 0 ? std::min(1.0, _game.getTotal(product) / goal) : 1;
}

double MissionsMgr::getCurrentTotalProgression() const {
    if (!hasActiveMission()) return 0;

    const MissionGoals goals = getCurrentGoals();
    double progression = 0;
    int count = 0;
    for (const Product product : PRODUCTS) {
        // Products without a goal are left out, as their progression of 1 would raise the mean.
        // Sugar at 0.5 and E10 at 1 give 0.75; a mission with no goals at all gives 1.
        if (goals[product].value_or(0) > 0) {
            progression += getCurrentProgression(product);
            ++count;
        }
    }
    return count == 0 ? 1 : progression / count;
}

double MissionsMgr::getCurrentMissing(Product product) const {
    return std::max(0.0, getCurrentGoals()[product].value_or(0) - _game.getTotal(product));
}

std::vector<std::shared_ptr<MissionDatas>> MissionsMgr::getAvailableMissions() const {
    const int level = _game.level();
    std::vector<std::shared_ptr<MissionDatas>> missions;
    for (const Xml& element : _catalogues->missions.children("mission")) {
        auto mission = std::make_shared<MissionDatas>();
        mission->fromDescript(element, _catalogues);
        // Stops at the first mission beyond the player's level, which relies on the catalogue
        // listing missions by rising level. A lower one further on would not be offered.
        if (mission->getRequiredXp() > level) break;
        missions.push_back(std::move(mission));
    }
    std::ranges::stable_sort(missions, {}, [this](const std::shared_ptr<MissionDatas>& mission) {
        const Played entry = played(mission->getId());
        // Sorted upwards by best rank, then by wins, then by the negated level. Of two untried
        // missions at levels 3 and 5, the second comes first, since -5 is below -3. Full ties keep
        // the order of the catalogue.
        return std::tuple(entry.rank, entry.nb, difference(0, mission->getRequiredXp()));
    });
    return missions;
}

// A list with nothing to choose would be offered again at every tick, for ever, and lead nowhere.
bool MissionsMgr::askDisplayNewMission() {
    if (hasActiveMission()) return false;
    const auto missions = getAvailableMissions();
    if (missions.empty()) return false;
    _game.profile().host().openMissionList(missions);
    return true;
}

void MissionsMgr::askDisplayEndMissionInInterSession() {
    // A run that has just ended here is shown by the game manager, which has it checked first.
    const auto unseen = std::ranges::find_if(
        _done, [](const auto& done) { return !done->hasBeenDisplayed() && !done->mustBeSynchronised(); });
    if (unseen != _done.end()) _game.profile().host().openMissionDetails(*unseen);
}

void MissionsMgr::jumpTime(int seconds) {
    // Shifts the start back, so the time limit comes closer: 30 seconds turn a start of 1000 into
    // 970.
    if (hasActiveMission()) _current->jumpTime(seconds);
}

}  // namespace vostrane
