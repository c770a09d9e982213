/*
 * Takes an order for a sub-field through its life on the player's side and on the server's. The
 * player's order and the autopilot's both go through nextStep, which checks the order, applies it
 * at once, records in a PendingOrder what undoing takes, and sends it. The answer reaches
 * onOrderAnswer, which confirms the order or rolls it back; acceptOrder does the applying and the
 * confirming in one go. An order's presence in _pendingOrders means that its effects are in place
 * and unconfirmed, so whatever undoes an order must also take it off that list.
 */
#include "platform/core/Log.h"
#include "vostrane/model/FieldMgr.h"
#include "vostrane/model/Profile.h"

namespace vostrane {
namespace {

// A category that the step does not require counts as 0, so callers can compare the result without
// a separate lookup.
int quantityOf(const RequiredStock& required, std::string_view category) {
    const auto found = required.find(category);
    return found == required.end() ? 0 : found->second;
}

}  // namespace

FieldMgr::PendingOrder FieldMgr::applyOrder(const FieldOrder& order, ServerTime time) {
    FieldDatas& field = *getFieldDatas(order.i, order.j);
    // The state is taken before the reset and the new step change it, since undo puts exactly this
    // state back.
    PendingOrder pending{order, time, field.state()};
    if (order.reset) {
        _game.profile().achievements().resetFieldDeprecated();
        // The reset precedes the request for the step, so that the choice goes to the restarted
        // cycle; checkOrder likewise judges such an order by step 0.
        field.reset(true);
    }
    field.askNextStep(order.choice, time);

    const StockMgr& stock = _game.getGame().getStock();
    for (const std::string& id : {order.choice.semence, order.choice.engrais}) {
        const auto item = _catalogues->items.getItemDesc(id);
        // An id that names no item in the catalogue takes nothing and leaves no entry to give
        // back.
        if (!item) continue;
        const double held = stock.count(id);
        _game.profile().useItem(id, quantityOf(field.stockItems(), item->type));
        // Records what really left the stock, not what was asked for: with 5 held before and 3
        // after, undo returns 2.
        pending.taken.emplace_back(id, held - stock.count(id));
    }
    return pending;
}

void FieldMgr::nextStep(int i, int j, const FieldChoiceDatas& choice, bool reset) {
    FieldDatas& field = *getFieldDatas(i, j);
    ServerHost& server = _game.profile().server();
    const ServerTime now = server.playToNow();
    // The farm may have moved on since the order was offered, a sub-field fallen fallow: what the server's rules
    // refuse at this second is not sent.
    if (const auto objection = checkOrder({i, j, choice, reset}, now)) {
        log::warning("FieldMgr::nextStep: {}", *objection);
        redraw(field, true);
        return;
    }
    // The request describes the sub-field as it was before the order, while its "time" and "step"
    // are read after applyOrder.
    const Value before = field.toObject();
    const auto pending = std::make_shared<PendingOrder>(applyOrder({i, j, choice, reset}, now));
    // The order is listed before it is sent. An answer that did not find it there would take it
    // for undone and apply it a second time.
    _pendingOrders.push_back(pending);

    Value request = Value::map({{"i", i},
                                {"j", j},
                                {"choice_items", choice.toObject()},
                                {"reset", reset},
                                {"time", field.click()},
                                {"step", field.step()},
                                {"subfield", before},
                                {"factories", _game.getGame().getFactories().toObject()}});
    // The callback shares ownership of the pending order, which therefore outlives its removal by
    // undoFieldStep.
    server.askNextStep(std::move(request),
                       {this, [this, pending](const Value& answer) { onOrderAnswer(pending, answer); }});
}

void FieldMgr::onOrderAnswer(const std::shared_ptr<PendingOrder>& pending, const Value& answer) {
    const FieldOrder& order = pending->order;
    // Compares pointers, so only this very order is removed. Nothing is erased when undoFieldStep
    // got there first.
    const bool isApplied = std::erase(_pendingOrders, pending) > 0;
    const bool isRefused = answer.has("warning");
    const bool isConfirmed = !isRefused && answer["counter"].toInt() > 0;
    const bool namesAnother = answer["i"].toNumber() != order.i || answer["j"].toNumber() != order.j;
    // A confirmation must name the ordered sub-field: for an order at (2, 3), counter 7 with i 2
    // and j 3 confirms, with i 4 it is malformed. Without a warning, a counter of 0 is a plain
    // rejection, but a missing counter is malformed.
    const bool isMalformed = isConfirmed ? namesAnother : !isRefused && !answer.has("counter");

    FieldDatas& field = *getFieldDatas(order.i, order.j);
    if (isConfirmed && !isMalformed) {
        // The alert of another call's failure may have undone the order while the server was accepting it.
        if (!isApplied) applyOrder(order, pending->time);
        redraw(field, true);
        // The farm's counter is the server's, which gave this one.
        _counter = std::max(_counter, answer["counter"].toInt());
        field.validateNextStep(answer["counter"].toInt(), answer["click"].toInt());
    } else {
        if (isRefused) topUpStockToGoals();
        // An order that was undone earlier is left alone, or its items would return to the stock
        // twice.
        if (isApplied) undo(*pending);
    }

    if (isMalformed) {
        log::warning("FieldMgr::onOrderAnswer::the answer to sub-field {} is malformed", field.id());
        _game.profile().host().addPopUpNetworkError();
    }
}

/// The server refuses an order when, by its count, the mission is already won.
void FieldMgr::topUpStockToGoals() {
    for (const Product product : {Product::Sugar, Product::E85, Product::E10}) {
        _game.getGame().getStock().add(namesOf(product).id, _game.getMissionMgr().getCurrentMissing(product));
    }
}

// Goes from the newest order to the oldest, so that if two touched the same sub-field, the state
// from before the first one is what remains.
void FieldMgr::undoFieldStep() {
    while (!_pendingOrders.empty()) {
        const auto latest = std::move(_pendingOrders.back());
        _pendingOrders.pop_back();
        undo(*latest);
    }
}

std::optional<ServerTime> FieldMgr::firstAwaitedOrder() const {
    std::optional<ServerTime> first;
    // The first order is compared with itself, as there is no earlier time yet; times 120, 95 and
    // 110 give 95.
    for (const auto& pending : _pendingOrders) first = std::min(first.value_or(pending->time), pending->time);
    return first;
}

void FieldMgr::undo(const PendingOrder& pending) {
    FieldDatas& field = *getFieldDatas(pending.order.i, pending.order.j);
    FieldState state = pending.before;
    // Everything returns to the earlier state except `reset`, which keeps its present value.
    state.reset = field.state().reset;
    field.fix(state);
    for (const auto& [id, quantity] : pending.taken) _game.getGame().getStock().add(id, quantity);
    redraw(field, true);
}

void FieldMgr::askNewAction() {
    for (std::size_t index = 0; index < _fields.size(); ++index) {
        const FieldDatas& field = *_fields[index];
        if (field.isWaiting() || field.inProgress() || _catalogues->steps.isStepAutomatic(field.step())) continue;
        // A sub-field for which nothing suitable is in stock yields no choice and is passed over;
        // the first that yields one gets the only order of this call.
        if (const auto choice = automaticChoice(field, index + 1)) {
            nextStep(field.i(), field.j(), *choice, field.deprecated());
            return;
        }
    }
}

std::optional<FieldChoiceDatas> FieldMgr::automaticChoice(const FieldDatas& field, std::size_t number) const {
    // A deprecated sub-field is restarted with an empty choice; askNewAction passes the matching
    // reset flag.
    if (field.deprecated()) return FieldChoiceDatas{};
    if (_catalogues->steps.isStepTransport(field.step())) {
        // Successive sub-fields deliver to the factories in turn: with three products, numbers 1,
        // 2, 3 and 4 pick entries 1, 2, 0 and 1.
        return FieldChoiceDatas{.factoryTarget = std::string(namesOf(PRODUCTS[number % PRODUCTS.size()]).factoryType)};
    }

    const RequiredStock& required = field.stockItems();
    const auto available = _game.getGame().getStock().getAvailableStockItems(required);
    FieldChoiceDatas choice;
    if (quantityOf(required, ItemsMgr::TYPE_ENGRAIS) == 1) {
        // Relies on getAvailableStockItems having an entry for each required category, even if its
        // list is empty.
        const auto& fertilisers = available.find(ItemsMgr::TYPE_ENGRAIS)->second;
        if (fertilisers.empty()) return std::nullopt;
        choice.engrais = fertilisers.front().id;
    }
    if (quantityOf(required, ItemsMgr::TYPE_SEMENCE) != 1) return choice;

    const auto& seeds = available.find(ItemsMgr::TYPE_SEMENCE)->second;
    if (seeds.empty()) return std::nullopt;
    return FieldChoiceDatas{.semence = seeds.front().id};
}

std::optional<std::string> FieldMgr::checkOrder(const FieldOrder& order, ServerTime time, int leeway) const {
    // Has to come first, because getFieldDatas throws outside the farm.
    if (!contains(order.i, order.j)) return fmt::format("there is no sub-field ({}, {})", order.i, order.j);

    const FieldDatas& field = *getFieldDatas(order.i, order.j);
    if (field.isWaiting() || field.inProgress()) return fmt::format("sub-field {} is busy", field.id());

    const ServerTime now = farmTime(field, time);
    // The two tests look in opposite directions. At time 100 with a leeway of 5, a sub-field that
    // becomes overdue at 102 passes with a reset, being overdue at 105, and without one, not being
    // overdue at 95.
    if (order.reset && !field.deprecated() && !field.isOverdue(sum(now, leeway))) {
        return fmt::format("sub-field {} is not deprecated", field.id());
    }
    if (!order.reset && field.isOverdue(difference(now, leeway))) {
        return fmt::format("sub-field {} is deprecated", field.id());
    }
    return checkChoice(order.choice, order.reset ? 0 : field.step());
}

std::optional<std::string> FieldMgr::checkChoice(const FieldChoiceDatas& choice, int step) const {
    const bool isTransport = _catalogues->steps.isStepTransport(step);
    // A transport must name a factory that makes a product, and any other step must name none.
    if (isTransport ? !productOfFactory(choice.factoryTarget) : !choice.factoryTarget.empty()) {
        return fmt::format("step {} cannot deliver to \"{}\"", step, choice.factoryTarget);
    }

    const RequiredStock& required = _catalogues->steps.getRequiredStock(step);
    for (const auto& [category, id] :
         {std::pair(ItemsMgr::TYPE_SEMENCE, choice.semence), std::pair(ItemsMgr::TYPE_ENGRAIS, choice.engrais)}) {
        if (!required.contains(category)) {
            // A superfluous choice is refused rather than ignored.
            if (!id.empty()) return fmt::format("step {} takes no {}", step, category);
            continue;
        }
        const auto item = _catalogues->items.getItemDesc(id);
        // Also catches an empty or unknown id where the step requires an item.
        if (!item || item->type != category) return fmt::format("step {} needs a choice of {}", step, category);
        if (_game.getGame().getStock().count(id) < quantityOf(required, category)) {
            return fmt::format("not enough \"{}\" in stock", id);
        }
    }
    return std::nullopt;
}

// Makes no check of its own, so the order should have passed checkOrder for the same time.
int FieldMgr::acceptOrder(const FieldOrder& order, ServerTime time) {
    applyOrder(order, time);
    // The first number given is 1, even from a negative counter, because onOrderAnswer takes only
    // a counter above 0 as a confirmation.
    _counter = sum(std::max(0, _counter), 1);
    getFieldDatas(order.i, order.j)->validateNextStep(_counter, time);
    return _counter;
}

}  // namespace vostrane
