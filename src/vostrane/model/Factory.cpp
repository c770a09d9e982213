/*
 * Works out what a factory has made from its timed beet batches, and keeps that apart from the
 * product already committed. interpolate walks the queue from its start time and replaces the
 * window, while the queue itself stays whole, so repeated calls do not add up. askUpgrade folds
 * the window into the committed product and cuts the queue down to what is left. Readings such as
 * getProduct combine both parts, so they are as fresh as the last interpolate.
 */
#include "vostrane/model/Factory.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/core/Error.h"
#include "platform/core/Json.h"
#include "vostrane/model/DataFiles.h"
#include "vostrane/model/GameMgr.h"
#include "vostrane/model/GameTexts.h"

namespace vostrane {
namespace {

/// A total made of decimal ratios can fall a rounding error short of the goal that it meets on paper.
bool reaches(double total, double goal) {
    // Ten additions of 0.1 give 0.9999999999999999, which this margin still accepts for a goal of
    // 1.
    constexpr double TOLERANCE = 1e-9;
    return total >= goal - TOLERANCE;
}

Value toList(const std::vector<BeetBatch>& batches) {
    Value list = Value::list();
    for (const BeetBatch& batch : batches) list.push(Value::map({{"start", batch.start}, {"nb", batch.nb}}));
    return list;
}

Value readRecord(const Xml& element) {
    const std::string what = fmt::format("{}: the factory <{}>", element.where(), element.name());
    return requireMap(parseJson(element.text(), what), what);
}

}  // namespace

FactoryQueue FactoryQueue::fromObject(const Value& record) {
    FactoryQueue queue{.from = requireTime(requireMap(record, "a factory")["from"], "a factory's \"from\"")};
    if (record["betterave"].isNull()) return queue;

    for (const Value& batch : requireList(record["betterave"], "a factory's \"betterave\"")) {
        requireMap(batch, "a batch of beets");
        // A negative count becomes 0, since the walk in askProduct would otherwise subtract beets.
        queue.batches.push_back({requireTime(batch["start"], "a batch's \"start\""),
                                 std::max(0.0, requireNumber(batch["nb"], "a batch's \"nb\""))});
    }
    return queue;
}

Value FactoryQueue::toObject() const {
    return Value::map({{"from", from}, {"betterave", toList(batches)}});
}

void Factory::initialize(const Xml& element) {
    const Value record = readRecord(element);
    _queue = FactoryQueue::fromObject(record);
    _product = requireNumber(record["product"], "a factory's \"product\"");
    const int upgrade = record["upgrade"].toInt();
    // Checked before the level is stored, because description and speed are looked up by the item
    // id built from it.
    if (!_catalogues->items.getItemDesc(itemId(upgrade))) {
        throw Error("the factory \"{}\" has the upgrade {}, for which items.xml has no item", namesOf(_kind).key,
                    upgrade);
    }
    _upgrade = upgrade;
    _window = {};
}

void Factory::refresh(const Xml& element) {
    // Parsed into a temporary factory, so that a malformed element throws before anything here has
    // changed.
    Factory stored(_kind, _catalogues);
    stored.initialize(element);
    _product = stored._product;
    _queue.from = stored._queue.from;
}

void Factory::writeTo(Xml element) const {
    Value record = _queue.toObject();
    record.set("upgrade", _upgrade);
    // The window's product is left out: the full queue is stored too, so the next walk after
    // loading makes it again.
    record.set("product", _product);
    element.setText(toJson(record));
}

Value Factory::toObject() const {
    return Value::map({{"product", getProduct()},
                       {"from", _queue.from},
                       {"betteraves", toList(_queue.batches)},
                       {"interp_betteraves", _window.left ? toList(*_window.left) : Value()}});
}

std::string Factory::assetId() const {
    // Assets count from 1 while levels count from 0: level 0 shows the asset ending in 1.
    return fmt::format("{}{}", namesOf(_kind).factoryAssetPrefix, sum(_upgrade, 1));
}

std::string Factory::itemId(int level) const {
    return fmt::format("{}{}", namesOf(_kind).factoryItemPrefix, level);
}

std::optional<ItemDesc> Factory::getDescr() const {
    return _catalogues->items.getItemDesc(itemId(_upgrade));
}

std::optional<ItemDesc> Factory::getNextUpgradeDescr() const {
    return _catalogues->items.getItemDesc(itemId(sum(_upgrade, 1)));
}

double Factory::getMalus() const {
    // A higher value is faster: with a duration of 4 seconds, a value of 2 gives 2 seconds per
    // beet, or 0.5 beets per second.
    return _catalogues->items.getEffects(itemId(_upgrade)).usableSpeed();
}

double Factory::getDurationProduction() const {
    return _catalogues->factories[_kind].duration / getMalus();
}

double Factory::getMaxBetteraves(double from, double to) const {
    return (to - from) * getMalus() / _catalogues->factories[_kind].duration;
}

std::string Factory::getProductTxt() const {
    return quantityText(getProduct(), namesOf(_kind).unit);
}

double Factory::getStock(const GameMgr& game) const {
    return game.getGame().getStock().count(getProductType());
}

double Factory::getAllBetteraves() const {
    double beets = 0;
    for (const BeetBatch& batch : _queue.batches) beets += batch.nb;
    // The queue still holds the beets that the window has processed, so they are subtracted here.
    return beets - _window.beets;
}

std::string Factory::getAllBetteravesTxt() const {
    return quantityText(getAllBetteraves(), ParamsMgr::SUGAR_UNIT);
}

void Factory::addBetteraves(ServerTime time, double beets) {
    _queue.batches.push_back({time, std::max(0.0, std::trunc(beets))});
}

Factory::Window Factory::askProduct(ServerTime to) const {
    const double beetsPerSecond = getMaxBetteraves(0, 1);
    Window window{.to = to, .end = static_cast<double>(_queue.from)};
    std::vector<BeetBatch> left = _queue.batches;

    auto batch = left.begin();
    for (; batch != left.end(); ++batch) {
        const double start = std::max<double>(batch->start, window.end);
        // Batches are taken strictly in list order: one that starts at `to` or later also holds
        // back those behind it.
        if (start >= to) break;

        const double capacity = (to - start) * beetsPerSecond;
        if (!reaches(capacity, batch->nb)) {
            window.beets += capacity;
            window.end = to;
            batch->nb -= capacity;
            break;
        }
        window.beets += batch->nb;
        // reaches may accept a capacity slightly too small, so the end is capped at `to`.
        window.end = std::min<double>(to, start + batch->nb / beetsPerSecond);
    }
    left.erase(left.begin(), batch);
    window.product = window.beets * ratio();
    window.left = std::move(left);
    return window;
}

void Factory::interpolate(ServerTime to, GameMgr& game) {
    _window = askProduct(to);
    game.addProduct(getProductType(), getProduct(), true);
}

bool Factory::wouldReach(double goal, ServerTime to, const GameMgr& game) const {
    // A fresh walk is added to _product and not to getProduct(), which already contains the last
    // window.
    return reaches(_product + askProduct(to).product + getStock(game), goal);
}

std::vector<BeetBatch> Factory::getWaitingBatches() const {
    // Walks again to the same instant, so that batches added since the last interpolate are
    // included.
    return askProduct(_window.to).left.value();
}

void Factory::askUpgrade(int level, ServerTime time, GameMgr& game) {
    // Must come before the level changes, because the walk uses the speed of the current level.
    interpolate(time, game);
    _upgrade = level;
    _product += _window.product;
    _queue = {time, _window.left.value()};
    // These amounts are now in _product and out of the queue; left here, they would be counted
    // twice.
    _window.product = _window.beets = 0;
}

ServerTime Factory::getTimeFinishMission(double goal, const GameMgr& game) const {
    const double total = getProduct() + getStock(game);
    if (!reaches(total, goal)) return 0;

    // Counts back from the last work done: with a surplus of 10, a ratio of 0.5 and 2 seconds per
    // beet, the goal was met 20 beets, or 40 seconds, earlier.
    const double surplusSeconds = std::max(0.0, total - goal) / ratio() * getDurationProduction();
    const ServerTime missionStart = game.getMissionMgr().getCurrentMission()->getStart();
    return std::max({saturate(toInt64(_window.end - surplusSeconds)), missionStart, 1});
}

void Factory::correct(ServerTime end) {
    // The count is negative when the factory stopped before `end`; the clamp then takes nothing
    // back.
    const double beets = std::clamp(getMaxBetteraves(end, _window.end), 0.0, _window.beets);
    _product = std::max(0.0, _product - beets * ratio());
}

// The server's queue is the one that the run left at its end. Beets that reached the factory here after that are kept:
// those of a later second, and those of the end's own second that the server's queue does not hold, since they
// reached it there after it had settled the run.
void Factory::fix(FactoryQueue queue) {
    // Copied because queue.batches grows below: searching the growing list would find the first of
    // two equal local batches and drop the second.
    const std::vector<BeetBatch> theirs = queue.batches;
    for (const BeetBatch& batch : _queue.batches) {
        const bool isLater = batch.start > queue.from;
        const bool isOwnAtTheEnd = batch.start == queue.from && std::ranges::find(theirs, batch) == theirs.end();
        if (isLater || isOwnAtTheEnd) queue.batches.push_back(batch);
    }
    _queue = std::move(queue);
}

void Factory::reset(ServerTime from) {
    _product = 0;
    _queue.from = from;
    _window = {.left = std::vector<BeetBatch>()};
}

void Factory::jumpTime(int seconds) {
    // Before the first mission `from` is 0, and a document with a negative time cannot be read back.
    const auto moveBack = [seconds](ServerTime& time) { time = std::max(0, difference(time, seconds)); };
    for (BeetBatch& batch : _queue.batches) moveBack(batch.start);
    moveBack(_queue.from);
}

}  // namespace vostrane
