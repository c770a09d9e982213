/*
 * Moves one profile's game through time and keeps its farm, inventory, missions and experience in
 * step. Ticks enter through interpolate and long gaps through catchUp; both rely on advance, which
 * runs the farm first and then brings the inventory up to each step end in turn. Loading, saving
 * and time jumps pass through the same parts, while changes of experience and popups go out
 * through the profile and its host.
 */
#include "vostrane/model/GameMgr.h"

#include <numeric>

#include "vostrane/model/DataFiles.h"
#include "vostrane/model/GUIGameEvent.h"
#include "vostrane/model/GameTexts.h"
#include "vostrane/model/Profile.h"

namespace vostrane {

// The parts receive a reference to a GameMgr that is still being built, so their constructors may
// store it but must not call through it.
GameMgr::GameMgr(SharedCatalogues catalogues, Profile& profile)
    : _catalogues(std::move(catalogues)),
      _profile(profile),
      _farm(_catalogues, *this),
      _inventory(_catalogues, *this),
      _missions(_catalogues, *this),
      _tutorial(profile) {}

void GameMgr::initialize(const Xml& profile) {
    // Set directly, so that loading announces nothing; reload goes through addXp instead.
    _xp = childInt(profile.child("datas"), "xp");
    const Xml inventory = profile.requireChild("inventory");
    _farm.initialize(inventory.requireChild("field"));
    _inventory.initialize(inventory);
    _missions.initialize(profile.child("missions"));
    _tutorial.initialize(_catalogues->tutorial);
    _heldForConfirmation = {};
}

void GameMgr::reload(const Xml& profile) {
    const Xml inventory = profile.child("inventory");
    // A run that awaited confirmation, and the products held for it, belong to the state being
    // replaced.
    _validating.reset();
    _heldForConfirmation = {};
    _missions.initialize(profile.child("missions"));
    _inventory.getVehicles().initialize(inventory.child("vehicles"));
    _inventory.getStock().initialize(inventory.child("stock"));
    _inventory.getFactories().reload(inventory.child("factories"));
    _farm.reload(inventory.child("field"));

    // Only a level gained is celebrated.
    const int xp = childInt(profile.child("datas"), "xp");
    // A drop from 500 to 300 is taken over here, before addXp reads the level, and adds 0 points.
    // A rise from 300 to 500 adds 200 and announces a new level if one is reached.
    _xp = std::min(_xp, xp);
    addXp(difference(xp, _xp));
}

void GameMgr::writeTo(Xml profile) const {
    Xml datas = profile.append("datas");
    appendNumber(datas, "xp", _xp);
    Xml inventory = profile.append("inventory");
    _farm.writeTo(inventory.append("field"));
    _inventory.writeTo(inventory);
    _missions.writeTo(profile.append("missions"));
}

int GameMgr::getLevel(int xp) {
    return ParamsMgr::getInstance().levelOf(xp);
}

int GameMgr::level() const {
    return _catalogues->params.levelOf(_xp);
}

int GameMgr::levelMax() const {
    return static_cast<int>(_catalogues->params.ALL_LEVEL.size()) - 1;
}

bool GameMgr::hasMaxUpLevel() const {
    return level() >= _catalogues->params.TRUE_LEVELS;
}

int GameMgr::prossOnLevel() const {
    constexpr int PERCENT = 100;
    // Below the last level there is a next threshold, so index + 1 stays within the list.
    if (isLevelMaxReached()) return PERCENT;

    const auto& thresholds = _catalogues->params.ALL_LEVEL;
    const auto index = static_cast<std::size_t>(level());
    const double low = index == 0 ? 0 : thresholds[index];
    // With thresholds 100 and 300 around the level, 150 points give 50 * 100 / 200 = 25.
    return toInt32((_xp - low) * PERCENT / (thresholds[index + 1] - low));
}

int GameMgr::getXpToNextLevel() const {
    if (isLevelMaxReached()) return 0;
    // One more than the gap to the threshold: 51 points at 250 with the next threshold at 300.
    return toInt32(_catalogues->params.ALL_LEVEL[static_cast<std::size_t>(level()) + 1] - _xp + 1);
}

void GameMgr::addXp(int points) {
    const int levelBefore = level();
    _xp = sum(_xp, points);
    _profile.announce(GUIGameEvent::UPDATE_XP_PLAYER);
    if (level() != levelBefore) _profile.announce(GUIGameEvent::UPDATE_LVL_PLAYER);
}

double GameMgr::getTotal(Product product) const {
    const Factory& factory = _inventory.getFactories().getFactory(product);
    return factory.getProduct() + factory.getStock(*this);
}

std::string GameMgr::getTotalTxt(Product product) const {
    return quantityText(getTotal(product), namesOf(product).unit);
}

std::string GameMgr::getTotalTxtExtended(Product product) const {
    return quantityText(getTotal(product), " " + localise(namesOf(product).extendedUnitTextId));
}

Value GameMgr::getProductsObj() const {
    return toObject(Quantities{getTotalSugar(), getTotalE10(), getTotalE85()});
}

void GameMgr::addProduct(std::string_view type, double quantity, bool replace) {
    ProfileRecords& records = _profile.records();
    records.addProduct(type, quantity, replace);
    // The achievement is checked against the record read back after the change, not against the
    // quantity just added.
    if (type == ProfileRecords::PRODUCT_BETTERAVES) _profile.achievements().checkBetteraves(records.getProduct(type));
}

void GameMgr::countFactoryProducts() {
    for (const Product product : PRODUCTS) {
        const Factory& factory = _inventory.getFactories().getFactory(product);
        // Replacing rather than adding lets this run repeatedly without counting the same output
        // twice.
        addProduct(factory.getProductType(), factory.getProduct(), true);
    }
}

void GameMgr::addField() {
    _profile.records().addField();
}

void GameMgr::interpolate(ServerTime to) {
    if (!_profile.host().isNoInterpolationActivated()) advance(to);
    // Popups are offered even when time is held or no mission is active.
    if (_readyToDisplay) offerPopUps();
}

void GameMgr::advance(ServerTime to) {
    if (!_missions.hasActiveMission()) return;
    to = std::min(to, _missions.getMaxTime());
    // The farm has already reached `to`; the inventory follows in stages. Step ends at 40 and 70
    // with `to` at 100 run it to 40, 70 and then 100.
    for (const ServerTime stepEnd : _farm.interpolate(to)) _inventory.interpolate(stepEnd);
    _inventory.interpolate(to);
}

void GameMgr::catchUp(ServerTime from, ServerTime to) {
    // Needs a current mission. Nothing before its start is played: from 50 to 200 with a start at
    // 80 begins at 80.
    ServerTime time = std::min(std::max(from, _missions.getCurrentMission()->getStart()), to);
    advance(time);
    while (time < to && _missions.hasActiveMission()) {
        const ServerTime next = std::min({to, _missions.getMaxTime(), _farm.nextEventAfter(time).value_or(to)});
        // A jump straight to the next event could pass the moment of victory, where ticks at every
        // second would have noticed it, so the jump stops at the first winning second.
        time = _inventory.getFactories().wouldWinAt(next) ? firstWinningSecond(time, next) : next;
        advance(time);
    }
}

/// No beets arrive between the two times, and the mission is won at the later one.
ServerTime GameMgr::firstWinningSecond(ServerTime after, ServerTime until) const {
    // Halves the span while `until` stays a winning time, which requires that a won mission stays
    // won at later times. Between 100 and 108 with victory at 103, it tries 104, 102 and 103, and
    // answers 103.
    while (difference(until, after) > 1) {
        const ServerTime middle = std::midpoint(after, until);
        (_inventory.getFactories().wouldWinAt(middle) ? until : after) = middle;
    }
    return until;
}

void GameMgr::offerPopUps() {
    GameHost& host = _profile.host();
    // No mission list is offered while a run awaits confirmation. Opening and unlocking are
    // separate branches, so a list just opened keeps its lock at least until the next tick.
    if (!_listLock && !_validating) {
        _listLock = _missions.askDisplayNewMission();
    } else if (_listLock && !host.hasMissionPopUp()) {
        _listLock = false;
    }

    // The popup that had the result checked is gone without an answer: try again.
    if (_validating && !host.hasAnyPopUp()) host.openMissionDetails(_validating);

    if (_missions.isOnFirstMission()) {
        if (const auto step = _tutorial.askNewTuto()) host.openTutoPopUp(*step);
    }
}

void GameMgr::askNewAction() {
    if (!_profile.host().isAutoPilotActivated() || !_missions.hasActiveMission()) return;

    const ServerTime now = _profile.server().now();
    // Leaves at least two seconds between attempts: after one at 100, 101 does nothing and 102
    // acts. An attempt that finds no order to give counts too.
    if (difference(now, _lastAutomaticUpdate) <= 1) return;
    _farm.askNewAction();
    _lastAutomaticUpdate = now;
}

void GameMgr::reset(ServerTime from) {
    _inventory.reset(from);
    _farm.reset(from);
}

// All three parts must move by the same amount, or step ends, production and the mission's time
// limit would drift apart.
void GameMgr::jumpTime(int seconds) {
    _farm.jumpTime(seconds);
    _inventory.jumpTime(seconds);
    _missions.jumpTime(seconds);
}

}  // namespace vostrane
