#include <algorithm>
#include <limits>

#include "server/Methods.h"

namespace server::methods {

namespace {

FieldOrder readOrder(const Arguments& args) {
    constexpr int LAST = FieldMgr::NB_WIDHT_FIELD - 1;
    const Arguments choice = args["choice_items"];
    return {.i = args["i"].integer(0, LAST),
            .j = args["j"].integer(0, LAST),
            .choice = {.semence = choice["semence"].optionalId(),
                       .engrais = choice["engrais"].optionalId(),
                       .factoryTarget = choice["factoryTarget"].optionalId()},
            .reset = args["reset"].flag()};
}

/// The second that the game gave with its action, which `Call::accountAt` has checked.
ServerTime actionTime(const Arguments& args) {
    return args["time"].integer(0, std::numeric_limits<ServerTime>::max());
}

bool hasMission(Account& account) {
    return account.game().getMissionMgr().hasActiveMission();
}

/// The mission has ended here, and the client is a moment behind. A warning makes it win at its next tick; a counter
/// of 0 makes it take the order back and run into the time limit by itself.
Value answerLateOrder(Account& account) {
    const auto run = account.findRun(account.ledger().lastRun);
    if (!run || run->hasBeenDisplayed()) throw Refusal("no mission is under way");
    return run->isLastMissionWon() ? Value::map({{"warning", "mission already won"}}) : Value::map({{"counter", 0}});
}

}  // namespace

Value buyItem(Call& call) {
    const std::string& id = call.args["id"].id();
    Account& account = call.accountAt(call.args["time"]);
    const auto item = call.data.catalogues->items.getItemDesc(id);
    if (!item) throw Refusal("there is no item \"{}\"", id);
    if (const auto objection = account.profile().checkPurchase(*item)) throw Refusal(*objection);
    account.profile().applyPurchase(*item, account.time());
    account.noteGamingAction(actionTime(call.args));
    return true;
}

Value fieldAskNextStep(Call& call) {
    const FieldOrder order = readOrder(call.args);
    const int step = call.args["step"].integer(0, call.data.catalogues->steps.getNbSteps() - 1);
    Account& account = call.accountAt(call.args["time"]);
    FieldMgr& farm = account.game().getField();
    const FieldDatas& field = *farm.getFieldDatas(order.i, order.j);
    if (field.inProgress() && field.end() <= call.now + Call::LEEWAY) account.advanceTo(field.end());

    if (!hasMission(account)) return answerLateOrder(account);
    if (const auto objection = farm.checkOrder(order, account.time(), Call::LEEWAY)) throw Refusal(*objection);
    if (!order.reset && step != field.step()) throw Refusal("sub-field {} is at step {}", field.id(), field.step());

    // The client starts a step at its first tick from the click on. Its tick of this second may or may not have run
    // yet; that of the next one has not, so both sides start the step together.
    const ServerTime click = account.time() + 1;
    const int counter = farm.acceptOrder(order, click);
    account.noteGamingAction(actionTime(call.args));
    return Value::map(
        {{"counter", counter}, {"click", click}, {"i", order.i}, {"j", order.j}, {"field", farm.toObject()}});
}

Value startMission(Call& call) {
    const std::string& id = call.args["id"].id();
    Account& account = call.accountAt(call.args["start"]);
    if (hasMission(account)) throw Refusal("a mission is already under way");
    const auto offered = account.game().getMissionMgr().getAvailableMissions();
    const auto mission = std::ranges::find(offered, id, &MissionDatas::getId);
    if (mission == offered.end()) throw Refusal("mission \"{}\" is not offered at this level", id);
    account.game().beginMission(**mission, account.time());
    return true;
}

Value giveUpMission(Call& call) {
    Account& account = call.accountAt(call.args);
    if (!hasMission(account)) throw Refusal("no mission is under way");
    const int price = account.game().getMissionMgr().getCurrentMission()->getGainsCoins();
    if (account.profile().coins() < price) throw Refusal("giving up costs {} coins", price);
    account.game().onFailMission(true);
    account.advanceTo(account.time());
    return true;
}

Value displayMission(Call& call) {
    const bool check = call.args["check"].flag();
    const std::string& unique = call.args["unique"].id();
    Account& account = call.account();
    if (check && hasMission(account)) account.advanceTo(call.now + Call::LEEWAY);

    const auto run = account.findRun(unique);
    if (!run || (check && unique != account.ledger().lastRun)) throw Refusal("run \"{}\" has not just ended", unique);
    run->askDisplayed();
    return check ? account.ledger().lastResult : true;
}

Value cheatJumpTime(Call& call) {
    constexpr int ONE_YEAR = 365 * 86'400;
    const int seconds = call.args.integer(1, ONE_YEAR);
    Account& account = call.account();
    const ServerTime present = account.time();
    account.game().jumpTime(seconds);
    account.ledger().time -= seconds;
    account.advanceTo(present);
    return seconds;
}

}  // namespace server::methods
