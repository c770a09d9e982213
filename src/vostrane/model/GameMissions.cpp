/*
 * Carries a mission from its start to its settled result. startMission begins a run, and a win, a
 * loss or giving up ends it in showResult, which keeps the run in _validating and opens its
 * details. While a run is kept there, startMission refuses. The run leaves through
 * onConfirmWonMission or onConfirmFailMission, which take over the checked state and release the
 * held products. settleMission gets there from the game's own state: describeResult writes it
 * down, and the same object is read back as the check.
 */
#include "vostrane/model/GUIGameEvent.h"
#include "vostrane/model/GameMgr.h"
#include "vostrane/model/Profile.h"

namespace vostrane {
namespace {

Value countRecord(double nb) {
    return Value::map({{"nb", nb}});
}

}  // namespace

// The mission, the farm and the inventory must all receive the same time, as they advance from it
// together.
void GameMgr::beginMission(const MissionDatas& mission, ServerTime time) {
    _missions.setMission(mission, time);
    _farm.startMission(time);
    _inventory.startMission(time);
}

void GameMgr::startMission(const MissionDatas& mission) {
    // A run still in _validating blocks a new start too: the end of the next mission would
    // overwrite it in showResult before it was confirmed.
    if (_missions.hasActiveMission() || _validating) return;

    ServerHost& server = _profile.server();
    // Read once, so that the request and the local mission carry the same start.
    const ServerTime now = server.now();
    const Value request = Value::map({{"start", now}, {"id", mission.getId()}});
    beginMission(mission, now);
    server.startMission(request);
    _profile.announce(GUIGameEvent::NEW_MISSION);
}

void GameMgr::giveUpMission() {
    // The server judges the call at the present second, which the last tick may not have reached. What it would refuse
    // is not done here either: giving up a mission that has just ended, or without the coins.
    ServerHost& server = _profile.server();
    // Must come before the test below: catching up can itself end the mission, and then there is
    // nothing left to give up.
    server.interpolate();
    // getCurrentMission is only asked once a mission is known to be active. With gains of 20
    // coins, a player who has 15 is turned away and one who has exactly 20 may go on.
    if (!_missions.hasActiveMission() || _profile.coins() < _missions.getCurrentMission()->getGainsCoins()) return;

    server.giveUpMission(server.now());
    onFailMission(true);
}

void GameMgr::onWinMission(std::shared_ptr<MissionDatasWon> won) {
    showResult(std::move(won));
}

void GameMgr::onFailMission(bool giveUp) {
    // The time limit is passed even when the player gives up earlier; settleMission cuts the end
    // back to the present.
    auto lost = _missions.failMission(_missions.getMaxTime());
    // Only giving up costs coins here, and giveUpMission has already checked that the player has
    // them.
    if (giveUp) _profile.setCoins(difference(_profile.coins(), lost->getGainsCoins()));
    showResult(std::move(lost));
}

void GameMgr::showResult(std::shared_ptr<MissionDatasEnd> run) {
    // Stored before the details open, so that the host finds the run already waiting.
    _validating = std::move(run);
    _profile.host().openMissionDetails(_validating);
}

Value GameMgr::getCheckRequest(const MissionDatas& run, bool check) const {
    return Value::map({{"check", check},
                       {"products", getProductsObj()},
                       {"unique", run.getUnique()},
                       {"goals", toObject(run.getGoals())}});
}

bool GameMgr::awaitsConfirmation(const MissionDatasEnd& run) const {
    // False once _validating is empty, so confirming the same run a second time changes nothing.
    return _validating && _validating->getUnique() == run.getUnique();
}

// True when the other game has a done mission with the same id and unique as the run waiting here,
// and with the same outcome. A win on one side and a loss on the other do not match.
bool GameMgr::awaitsResultOf(const GameMgr& other) const {
    if (!_validating) return false;
    const auto ours = _missions.findDoneMission(_validating->getId());
    const auto theirs = other._missions.findDoneMission(_validating->getId());
    return theirs && awaitsConfirmation(*theirs) && theirs->isLastMissionWon() == ours->isLastMissionWon();
}

void GameMgr::takeServerState(const MissionCheck& check, ServerTime end) {
    _farm.fix(check.field);
    _profile.records().fix(check.products);
    _inventory.getFactories().fix(check.factories);
    // Comes last, so that the reset works on the corrected farm, records and factories.
    reset(end);
}

void GameMgr::onConfirmWonMission(const MissionDatasWon& won, const MissionCheck& check) {
    if (!awaitsConfirmation(won)) return;
    // Taken first, so that no listener below can have the win paid twice. It keeps `won` alive.
    const auto confirmed = std::exchange(_validating, nullptr);

    // The checked state goes in before the offsets and gains of the win, which are added on top of
    // it.
    takeServerState(check, won.end());
    _missions.onRemoteValidMission(won);
    _profile.achievements().checkNbMissions(_missions);
    _profile.achievements().checkWonMission(won);
    for (const Product product : PRODUCTS) _inventory.getStock().add(namesOf(product).id, won.getOffsets()[product]);
    addXp(won.getGainsXp());
    _profile.addTicketsWonAt(won.end(), won.getGainsTickets());
    _profile.addCoins(won.getGainsCoins());
    releaseHeldProducts();
}

void GameMgr::onConfirmFailMission(const MissionDatasLose& lost, const MissionCheck& check) {
    if (!awaitsConfirmation(lost)) return;

    takeServerState(check, lost.end());
    // A loss sets the stock to the checked amounts, where a win adds the offsets of the run.
    _inventory.getStock().fix(check.stock);
    _validating.reset();
    releaseHeldProducts();
}

void GameMgr::releaseHeldProducts() {
    // Emptied before the loop, so that a second call adds nothing.
    const Quantities held = std::exchange(_heldForConfirmation, {});
    for (const Product product : PRODUCTS) _inventory.getStock().add(namesOf(product).id, held[product]);
}

void GameMgr::fixRun(MissionDatasEnd& run, const ConfirmedRun& confirmed) {
    run.fix(confirmed);
    // The list of done missions is searched by id and may hold another object than `run`, so both
    // are corrected.
    if (const auto done = _missions.findDoneMission(run.getId())) done->fix(confirmed);
}

// Settles the waiting run and returns the description used as the check. For a run from 100 to
// 400, a `now` of 250 gives an end of 250, 500 gives 400, and 90 gives 100.
Value GameMgr::settleMission(ServerTime now) {
    if (!_validating) throw Error("no mission result awaits confirmation");
    // Holds its own share of the run, because the confirmation empties _validating while still
    // reading from it.
    const auto run = _validating;

    // A run that was given up ends now, not at its limit: the farm must not freeze in the future.
    Value answer = describeResult(*run, std::max(run->getStart(), std::min(run->end(), now)));
    const MissionCheck check = MissionCheck::fromObject(answer, *_catalogues);
    // Must precede the confirmation, which reads the end, offsets and gains from the run.
    fixRun(*run, check.mission);

    if (const auto won = std::dynamic_pointer_cast<MissionDatasWon>(run)) {
        onConfirmWonMission(*won, check);
    } else {
        // The reference cast throws std::bad_cast if the run is neither a win nor a loss.
        onConfirmFailMission(dynamic_cast<const MissionDatasLose&>(*run), check);
    }
    return answer;
}

/// The beets that were not processed wait for the next mission. A lost run keeps its stock and loses its output.
Value GameMgr::describeResult(const MissionDatasEnd& run, ServerTime end) const {
    Value mission = Value::map({{"start", run.getStart()}, {"end", end}});
    Value factories;
    Value stock;
    for (const Product product : PRODUCTS) {
        const ProductNames& names = namesOf(product);
        const Factory& factory = _inventory.getFactories().getFactory(product);
        mission.set(fmt::format("offset_{}", names.key), run.getOffsets()[product]);
        // Each queue carries the same end as the mission, along with the batches that are still
        // waiting.
        factories.set(names.factoryType, FactoryQueue{end, factory.getWaitingBatches()}.toObject());
        stock.set(names.id, countRecord(factory.getStock(*this)));
    }

    Value products = Value::map();
    for (const auto& [id, nb] : _profile.records().getProducts()) products.set(id, countRecord(nb));

    return Value::map({{"mission", mission},
                       {"factories", factories},
                       {"products", products},
                       {"field", _farm.toObject()},
                       {"stock", stock}});
}

}  // namespace vostrane
