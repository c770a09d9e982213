/*
 * Plays the game's client against a local server, one call or order at a time. Logging in comes
 * first: it restarts the world, points the client at the server and fills the profile that the
 * other methods read through singletons. After that, ticks move time on and confirm a finished
 * run, while work judges the farm afresh and orders the next step of one sub-field, buying what
 * that step consumes. Requests are followed by settling the world, so that their answers are in
 * before the state is read again.
 */
#include "ScriptedPlayer.h"

#include <algorithm>

#include "ostrel/loader/VlemLoader.h"
#include "ostrel/system/Config.h"
#include "vostrane/meta/MetaHost.h"
#include "vostrane/meta/VostraneAchievements.h"
#include "vostrane/net/RemoteClient.h"

namespace server {

namespace {

constexpr int SECONDS_PER_ORDER = 3;
// Coins that an upgrade must leave in the purse: one priced at 500 is bought from 600 coins on.
constexpr int COINS_KEPT_FOR_SUPPLIES = 100;

/// Tells the server of each achievement as the shell does when it shows one.
class AchievementReporter final : public MetaHost {
    void addSuccessTuto(const AchievementDatas& achievement) override { addAchievementPopUp(achievement); }

    void addAchievementPopUp(const AchievementDatas& achievement) override {
        const ServerTime now = ScriptedPlayer::profile().getDayTimeSec();
        RemoteClient::getInstance().call("DisplaySuccess", Value::map({{"id", achievement.id()}, {"time", now}}));
    }
};

const ItemsMgr& items() {
    return ScriptedPlayer::game().catalogues()->items;
}

// The beets to expect of a sub-field: the maximum times the mean of its seed and fertiliser
// factors. With factors 1 and 1.5, that is 1.25 times the maximum. A supply not yet chosen counts
// as the best one for the player's level.
double yieldOf(const FieldDatas& field) {
    const auto factorOf = [](const std::string& chosen, std::string_view category) {
        if (!chosen.empty()) return items().getEffects(chosen).product;
        return items().getItemOptimal(category, ScriptedPlayer::game().level())->effects.product;
    };
    return ScriptedPlayer::game().catalogues()->params.MAX_BETTERAVES_BY_SUB_FIELDS *
           (factorOf(field.semence(), ItemsMgr::TYPE_SEMENCE) + factorOf(field.engrais(), ItemsMgr::TYPE_ENGRAIS)) / 2;
}

bool isIdle(const FieldDatas& field) {
    return !field.inProgress() && !field.isWaiting();
}

// A deprecated field counts as fallow whatever its step, because its next order resets it.
bool isFallow(const FieldDatas& field) {
    return isIdle(field) && (field.step() == 0 || field.deprecated());
}

/// What the mission still needs, in beets.
struct Plan {
    // Converts missing product into beets and takes off those already at the factory: 30 missing
    // at a ratio of 0.5 make 60 beets, and 20 in the factory leave 40.
    explicit Plan(GameMgr& game) {
        for (const Product product : PRODUCTS) {
            const Factory& factory = game.getGame().getFactories().getFactory(product);
            toDeliver[product] = game.getMissionMgr().getCurrentMissing(product) / factory.ratio();
            toDeliver[product] -= factory.getAllBetteraves();
        }
        for (const auto& field : game.getField().getAllFieldDatas()) {
            // A crop bound for a factory lowers that factory's need. A crop with no target yet
            // lowers what is to be sown, and fallow land counts for nothing.
            if (const auto target = productOfFactory(field->factoryTarget())) {
                toDeliver[*target] -= yieldOf(*field);
            } else if (!isFallow(*field)) {
                toSow -= yieldOf(*field);
            }
            if (field->isWaiting() && field->vehicles().front() == "tractor") tractorIsBooked = true;
        }
        // A sub-field goes whole to one factory.
        const double load = yieldOf(game.getField().getFieldDatas(0, 0)->cloneAndReset());
        // With a load of 20 beets, a need of 30 adds 40 and a surplus adds nothing. If crops worth
        // 40 are already growing without a target, `toSow` ends at 0 and no more is sown.
        for (const Product product : PRODUCTS) toSow += std::ceil(std::max(toDeliver[product], 0.0) / load) * load;
    }

    Product neediest() const {
        return std::ranges::max(PRODUCTS, {}, [this](Product product) { return toDeliver[product]; });
    }

    Quantities toDeliver;
    double toSow = 0;
    bool tractorIsBooked = false;
};

/// The idle sub-field that is furthest on, among those worth an order.
const FieldDatas* mostUrgentField(const FieldMgr& farm, const Plan& plan) {
    const FieldDatas* best = nullptr;
    const auto progress = [](const FieldDatas& field) { return isFallow(field) ? 0 : field.step(); };
    for (const auto& field : farm.getAllFieldDatas()) {
        // Fallow land is taken to need the tractor, so it waits too while another field has the
        // tractor booked.
        const bool mustWait = plan.tractorIsBooked && (isFallow(*field) || field->vehicles().front() == "tractor");
        if (!isIdle(*field) || mustWait || (isFallow(*field) && plan.toSow <= 0)) continue;
        // The strict comparison keeps the first of equally advanced fields.
        if (!best || progress(*field) > progress(*best)) best = field.get();
    }
    return best;
}

}  // namespace

void ScriptedPlayer::logIn() {
    _world.restartWorld();
    _server.connect();
    Config::set("gateway", support::LocalServer::GATEWAY);
    RemoteClient::getInstance().setPlayerIdSource({this, [] { return std::string(UID); }});
    installMetaGame(std::make_shared<AchievementReporter>());

    const Value session = call("Init");
    // The session's files go into the loader before anything below asks it for one, such as
    // success.xml.
    for (const auto& [name, text] : session["conf"].asMap()) VlemLoader::setContent(name, text.asText(), true);
    profile().initialize(session);
    VostraneAchievements::getInstance().initialize(VlemLoader::getXml("success.xml"));
    tick(0);
}

void ScriptedPlayer::buyUpgrades() {
    std::vector<ItemDesc> upgrades = items().getItemDescsTractor();
    for (const ItemDesc& tool : items().getItemDescsTools()) upgrades.push_back(tool);
    for (const Product product : PRODUCTS) {
        const auto next = game().getGame().getFactories().getFactory(product).getNextUpgradeDescr();
        if (next) upgrades.push_back(*next);
    }
    std::ranges::stable_sort(upgrades, {}, &ItemDesc::price);
    for (const ItemDesc& item : upgrades) {
        // The purse is read again for each item, so a purchase counts against the next: with 600
        // coins, an item at 300 is bought, and one at 350 is then left.
        if (!profile().checkPurchase(item) && profile().coins() >= item.price() + COINS_KEPT_FOR_SUPPLIES) buy(item);
    }
}

bool ScriptedPlayer::startMission(std::string_view id) {
    for (const auto& mission : game().getMissionMgr().getAvailableMissions()) {
        if (mission->getId() == id) game().startMission(*mission);
    }
    _world.settle();
    return isOnMission();
}

void ScriptedPlayer::tick(Milliseconds duration) {
    _world.advance(duration);
    profile().interpolate();
    _world.settle();
    if (confirming) confirmResult();
}

void ScriptedPlayer::update() {
    profile().update(call("Update"));
}

void ScriptedPlayer::fetchGifts() {
    profile().updateGifts(call("GetGifts"));
}

void ScriptedPlayer::work() {
    if (!isOnMission() || profile().getDayTimeSec() < _lastOrder + SECONDS_PER_ORDER) return;
    const Plan plan(game());
    const FieldDatas* field = mostUrgentField(game().getField(), plan);
    if (!field) return;

    FieldChoiceDatas choice;
    // A deprecated field is ordered with an empty choice and the reset flag, so nothing is bought
    // for it.
    if (!field->deprecated()) {
        if (field->stockItems().contains(ItemsMgr::TYPE_SEMENCE)) choice.semence = procure(ItemsMgr::TYPE_SEMENCE);
        if (field->stockItems().contains(ItemsMgr::TYPE_ENGRAIS)) choice.engrais = procure(ItemsMgr::TYPE_ENGRAIS);
        if (field->step() == StepsMgr::STEP_TRANSPORT) choice.factoryTarget = namesOf(plan.neediest()).factoryType;
    }
    game().getField().nextStep(field->i(), field->j(), choice, field->deprecated());
    _world.settle();
    _lastOrder = profile().getDayTimeSec();
}

Value ScriptedPlayer::call(std::string_view method, Value args) {
    Value payload;
    // The answer is written into a local variable, so the world must settle before this returns.
    // Without an answer the result is a null value.
    RemoteClient::getInstance().call(method, std::move(args), {this, [&](const Value& answer) { payload = answer; }});
    _world.settle();
    return payload;
}

void ScriptedPlayer::buy(const ItemDesc& item) {
    profile().buyItem(item);
    _world.settle();
}

/// The best item that level and purse allow, bought unless it is in stock.
std::string ScriptedPlayer::procure(std::string_view category) {
    ItemDesc item = items().getItemOptimal(category, game().level()).value();
    // When the best item cannot be bought, the first of the category stands in for it.
    if (!profile().canBuyItem(item)) item = items().getItemDescsByCategory(category).front();
    if (game().getGame().getStock().count(item.id) < 1) buy(item);
    return item.id;
}

void ScriptedPlayer::confirmResult() {
    const auto run = game().getValidatingMission();
    if (!run) return;
    const Value answer = call("DisplayMission", game().getCheckRequest(*run, true));
    const MissionCheck check = MissionCheck::fromObject(answer, *game().catalogues());
    // The run takes over the server's version of the mission before the client confirms it as won
    // or lost.
    run->fix(check.mission);
    if (const auto won = std::dynamic_pointer_cast<MissionDatasWon>(run)) {
        game().onConfirmWonMission(*won, check);
    } else {
        game().onConfirmFailMission(static_cast<const MissionDatasLose&>(*run), check);
    }
    _world.settle();
    lastRun = run;
}

}  // namespace server
