#include "vostrane/player/MyProfile.h"

#include "ostrel/system/GUIDispatcher.h"
#include "ostrel/system/VlemTracker.h"
#include "ostrel/utils/UtilsDate.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Log.h"
#include "vostrane/model/DataFiles.h"
#include "vostrane/model/GUIGameEvent.h"
#include "vostrane/model/GameTexts.h"
#include "vostrane/model/QuizzStep.h"
#include "vostrane/net/RemoteClient.h"
#include "vostrane/net/RemoteClientEvent.h"
#include "vostrane/player/RemoteServer.h"
#include "vostrane/protocol/RemoteClientMethods.h"

namespace vostrane {
namespace {

constexpr Milliseconds SECOND = 1000;

std::vector<GiftDatas> readGifts(const Value& list, const Catalogues& catalogues) {
    std::vector<GiftDatas> gifts;
    if (list.isNull()) return gifts;
    for (const Value& record : requireList(list, "a list of the answer's \"gifts\"")) {
        gifts.push_back(GiftDatas::fromObject(record, catalogues));
    }
    return gifts;
}

GiftLists readGiftLists(const Value& answer, const Catalogues& catalogues) {
    return {readGifts(answer["gifts"]["received"], catalogues), readGifts(answer["gifts"]["sent"], catalogues)};
}

/// The server hands the tickets of the gifts it delivers to the player at once, as it does the stock's items.
int ticketsAmong(const std::vector<GiftDatas>& received) {
    int tickets = 0;
    for (const GiftDatas& gift : received) {
        if (gift.type == ItemsMgr::ITEM_TICKET) tickets = sum(tickets, gift.nb);
    }
    return tickets;
}

/// The run that a profile document has under way, by its unique id; empty for none.
std::string runUnderWayIn(const Xml& document) {
    return document.child("profile").child("missions").child("current").child("mission").child("unique").text();
}

/// The second up to which the server played the account before it answered.
ServerTime tickOf(const Value& answer) {
    const ServerTime tick = requireTime(answer["tick"], "the answer's \"tick\"");
    if (tick == 0) throw Error("the answer holds no \"tick\"");
    return tick;
}

Xml stockOf(const Xml& document) {
    return document.child("profile").requireChild("inventory").child("stock");
}

}  // namespace

/// What "Init" and "Update" both bring, read in full before any of it is applied.
struct MyProfile::Refresh {
    Refresh(const Value& answer, const Catalogues& catalogues, Gains gains)
        : document(documentOf(answer)),
          quizz(QuizzStep::parse(answer["quiz"]["current"].toText())),
          gifts(readGiftLists(answer, catalogues)),
          gains(gains),
          tick(tickOf(answer)) {}

    Xml document;
    std::shared_ptr<QuizzStep> quizz;
    GiftLists gifts;
    Gains gains;
    ServerTime tick;
};

MyProfile::MyProfile() {
    setServer(std::make_shared<RemoteServer>(*this));
}

void MyProfile::initialize(const Value& answer) {
    const SharedCatalogues catalogues = Catalogues::fromRegistry();
    const Refresh refresh(answer, *catalogues, catalogues->gains);
    Profile::initialize(answer, catalogues);

    takeQuizzAndGains(refresh, answer);
    _beforeSessionCoins = difference(coins(), sum(_baseDailyGainSession, _fanDailyGainSession));
    setServerTime(refresh.tick, true);
    _lastInterpolateTimestamp = 0;
    _latestSecondShown = 0;
    _currentMonth = getMonth();
    _sessionSuccess = answer["session_success"];
    _hasAcceptedRules = answer["rulesAndNews"]["rules"].toNumber() == 1;
    _hasAcceptedNewsletter = answer["rulesAndNews"]["news"].toNumber() == 1;
    takeGifts(refresh.gifts, refresh.document);

    RemoteClient::getInstance().setGamingActionHandler({this, [this] { records().updateGamingTime(getDuration()); }});
    _initialized = true;
    dispatchEvent(MyProfileEvent(MyProfileEvent::READY));
}

void MyProfile::update(const Value& answer) {
    update(answer, Gains::fromXML(readDataFile("gains.xml")));
}

void MyProfile::update(const Value& answer, const Gains& gains) {
    const Refresh refresh(answer, *catalogues(), gains);
    ProfileRecords newRecords(refresh.document.child("records"), catalogues()->lite);
    // The records count what the server's farm delivered up to the tick. This farm, which the answer leaves as it is,
    // plays as far first: else it would count those deliveries again when it gets there, and claim achievements that
    // the server has not seen earned.
    const bool mayHoldPay = takeServerStock(refresh.document, refresh.gifts.received, refresh.tick);
    if (mayHoldPay) {
        // The server's figures may hold the mission's pay already, and its confirmation is about to add that here.
        addCoins(sum(answer["gains"]["dailybase"].toInt(), answer["gains"]["dailyfan"].toInt()));
        addTickets(ticketsAmong(refresh.gifts.received));
        records().takeGamingTime(newRecords);
    } else {
        setCoins(coinsOf(refresh.document));
        setTicket(answer["nbTicket"].toInt());
        takeRecords(std::move(newRecords));
    }
    readTotals(answer);
    takeQuizzAndGains(refresh, answer);
    setServerTime(refresh.tick, _baseDailyGainSession > 0);
    _currentMonth = getMonth();
    takeGifts(refresh.gifts, refresh.document);
}

void MyProfile::updateGifts(const Value& answer) {
    const Xml document = documentOf(answer);
    GiftLists gifts = readGiftLists(answer, *catalogues());
    takeServerStock(document, gifts.received, tickOf(answer));
    addTickets(ticketsAmong(gifts.received));
    takeGifts(std::move(gifts), document);
}

/// The server may have settled a run whose pay and surplus this game has yet to add: one that awaits its confirmation
/// here, or one that is under way here and no longer there.
bool MyProfile::mayHoldPayOfRunIn(const Xml& document) const {
    const MissionsMgr& missions = gameMgr().getMissionMgr();
    const bool isSettledThere =
        missions.hasActiveMission() && missions.getCurrentMission()->getUnique() != runUnderWayIn(document);
    return gameMgr().getValidatingMission() || isSettledThere;
}

/// The server hands over the gifts' products once it has played the account up to the tick, and the game plays as far
/// before it takes them: else it would play the seconds between with products that came after them, in which a run
/// that they complete ends already, and start no step that the server started, and paid experience for, in them.
/// Whether the server's figures may hold the pay of a run that this game has yet to confirm.
bool MyProfile::takeServerStock(const Xml& document, const std::vector<GiftDatas>& received, ServerTime tick) {
    interpolateTo(tick);
    const bool mayHoldPay = mayHoldPayOfRunIn(document);
    takeStock(document, received, mayHoldPay);
    return mayHoldPay;
}

/// The stock is the server's. But while the server may have settled a run that this game has yet to confirm, its
/// products are the run's surplus and what came after the run: the confirmation here sets the surplus, and the products
/// of the gifts wait for it, as they came after the run there.
void MyProfile::takeStock(const Xml& document, const std::vector<GiftDatas>& received, bool mayHoldPay) {
    StockMgr& stock = gameMgr().getGame().getStock();
    if (!mayHoldPay) return stock.initialize(stockOf(document));

    const Quantities own = stock.getProducts();
    stock.initialize(stockOf(document));
    stock.fix(own);
    for (const GiftDatas& gift : received) {
        if (const auto product = productOfItem(gift.type)) gameMgr().holdForConfirmation(*product, gift.nb);
    }
}

bool MyProfile::resynchronise(const Value& answer) {
    Profile stored;
    stored.initialize(answer, catalogues());
    if (gameMgr().awaitsResultOf(stored.gameMgr())) return false;

    gameMgr().reload(stored.descript().child("profile"));
    takeRecords(stored.records());
    setCoins(stored.coins());
    if (answer.has("nbTicket")) {
        setTicket(stored.ticket());
        readTotals(answer);
    }
    // The new game has yet to play the present second.
    _lastInterpolateTimestamp = std::min(_lastInterpolateTimestamp, getDayTimeSec() - 1);
    return true;
}

void MyProfile::takeQuizzAndGains(const Refresh& refresh, const Value& answer) {
    if (_metaGame) _metaGame->receiveQuizz(refresh.quizz, answer["quiz"]["next"].toInt());
    _gains = refresh.gains;
    _baseDailyGainSession = answer["gains"]["dailybase"].toInt();
    _fanDailyGainSession = answer["gains"]["dailyfan"].toInt();
    _isFan = answer["gains"]["isFan"].toBool();
}

void MyProfile::takeGifts(GiftLists gifts, const Xml& document) {
    gifts.unused = unusedGiftsOf(document);
    for (GiftDatas& gift : gifts.unused) {
        gift.to = idFacebook();
        gift.tick = getDayTimeSec();
    }
    unusedGifts() = gifts.unused;
    if (_metaGame) _metaGame->receiveGifts(std::move(gifts));
}

void MyProfile::setServerTime(ServerTime tick, bool registerUpdateTime) {
    _startTime = tick;
    _initTimeStampOffset = monotonicTime() - tick * SECOND;
    if (registerUpdateTime) _lastUpdateTime = getDayTimeSec();
}

Milliseconds MyProfile::getDayTimeMs() const {
    return monotonicTime() - _initTimeStampOffset;
}

// Each answer of "Init" or "Update" reads the server's clock again, which may set this one back into a second that the
// game has played already. The present second never goes back: what the player does is never older than what they saw.
ServerTime MyProfile::getDayTimeSec() const {
    return std::max(saturate((getDayTimeMs() + SECOND / 2) / SECOND), _latestSecondShown);
}

int MyProfile::getMonth() const {
    return LocalTime::fromEpoch(getDayTimeMs()).month - 1;
}

void MyProfile::interpolate() {
    interpolateTo(getDayTimeSec());
}

// The server starts a confirmed order at the second after the order's own, whenever its answer arrives. So the game
// plays no later second while an order awaits its answer: else it would start the order later than the server.
void MyProfile::interpolateTo(ServerTime now) {
    if (const auto ordered = gameMgr().getField().firstAwaitedOrder()) now = std::min(now, *ordered);
    if (now <= _lastInterpolateTimestamp) return;

    // Seconds without a tick are played as the server plays them. In one leap the farm would start its orders late and
    // work on past the mission's end, paying experience and achievements that the server does not.
    const ServerTime firstMissed = std::max(_lastInterpolateTimestamp + 1, _startTime);
    // The profile's own bookkeeping follows whatever the game did: the same second is never played twice.
    guard("tick: game", [&] {
        if (firstMissed < now && !host().isNoInterpolationActivated()) gameMgr().catchUp(firstMissed, now - 1);
        gameMgr().interpolate(now);
    });
    checkAndDoRetrieveTickets();
    _lastInterpolateTimestamp = now;
    _latestSecondShown = std::max(_latestSecondShown, now);
}

bool MyProfile::mustUpdateProfile() const {
    return _isNewPeriod || isNewDaySince(_lastUpdateTime);
}

bool MyProfile::isNewDaySince(ServerTime time) const {
    const LocalTime then = LocalTime::fromEpoch(time * SECOND);
    const LocalTime midnight{then.year, then.month, then.day};
    return UtilsDate::getDaysBetweenDates(midnight.toEpoch(), getDayTimeSec() * SECOND) > 0;
}

void MyProfile::checkAndDoRetrieveTickets() {
    const int month = getMonth();
    if (month == _currentMonth) return;
    _currentMonth = month;
    _isNewPeriod = true;
    resetPeriod();
}

void MyProfile::addTicketsWonAt(ServerTime time, int tickets) {
    const LocalTime won = LocalTime::fromEpoch(time * SECOND);
    const LocalTime present = LocalTime::fromEpoch(getDayTimeMs());
    if (std::pair(won.year, won.month) == std::pair(present.year, present.month)) addTickets(tickets);
}

void MyProfile::resetPeriod() {
    setTicket(0);
}

Value MyProfile::purchaseRequest(const ItemDesc& item, ServerTime time) const {
    return Value::map({{"id", item.id}, {"time", time}, {"coins", coins()}});
}

// The rules are checked at the tap, with what purchases still on their way hold back: two taps in one frame cannot
// both spend the same coins, nor buy the same upgrade twice.
void MyProfile::buyItem(const ItemDesc& item, Callback<> callback) {
    const ServerTime now = server().playToNow();
    if (!canBuyItem(item) || isPending(item)) return refusePurchase(item);
    // At the second of the call, as the server applies it, however late the answer comes.
    const auto onBought = [this, item, now, callback = std::move(callback)] {
        applyPurchase(item, now);
        callback();
    };
    RemoteClient& client = RemoteClient::getInstance();
    reservePurchase(item);
    const int request = client.call(RemoteClientMethods::BUY_ITEM, purchaseRequest(item, now), {this, onBought},
                                    {this, [this] { host().addPopUpNetworkError(); }}, true);
    const Callback<> closeNotice = host().isInGame() ? host().addPopupWaitForServer() : Callback<>{};
    client.whenDone(request, {this, [this, item, closeNotice] {
                                  releasePurchase(item);
                                  if (closeNotice) closeNotice();
                              }});
}

void MyProfile::refusePurchase(const ItemDesc& item) {
    log::warning("MyProfile::buyItem: \"{}\" is already on its way or costs more than is left", item.id);
    if (canBuyItem(item)) return;
    VlemTracker::getInstance().trackEvent("Game", "Shop", "No Money");
    host().showWarning(localise("IDS_NO_COINS"));
}

void MyProfile::buyTicket() {
    const auto ticket = catalogues()->items.getItemDesc(ItemsMgr::ITEM_TICKET);
    if (!ticket) throw Error("items.xml: no item \"{}\"", ItemsMgr::ITEM_TICKET);

    if (!canBuyItem(*ticket)) {
        VlemTracker::getInstance().trackEvent("Game", "Shop", "No Money");
        host().showWarning(localise("IDS_NO_COINS"));
        return;
    }
    const auto onConfirmed = [this, item = *ticket] {
        const ServerTime now = server().playToNow();
        RemoteClient::getInstance().call(RemoteClientMethods::BUY_ITEM, purchaseRequest(item, now), {}, {}, true);
        applyPurchase(item, now);
    };
    host().askConfirmation(localise("IDS_BUY_TICKET"), {this, onConfirmed});
}

void MyProfile::announce(std::string_view eventType, const Value& datas) {
    GUIDispatcher::getInstance().dispatchEvent(GUIGameEvent(eventType, datas));
}

void MyProfile::onStatus(bool connected) {
    if (!connected) GUIDispatcher::getInstance().dispatchEvent(RemoteClientEvent(RemoteClientEvent::FAILED));
}

}  // namespace vostrane
