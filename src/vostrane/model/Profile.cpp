/*
 * Turns a server answer or an XML document into the live state of one player, changes that state
 * as the player earns, buys and uses things, and writes it out again as a document. Nothing that
 * needs the game works before a document has been read, since `gameMgr()` throws until then. A
 * purchase passes through separate calls that the caller must put in order: check, reserve, and
 * later release and apply. Gains and payments go through `setCoins` and `setTicket`, which also
 * announce the new balance.
 */
#include "vostrane/model/Profile.h"

#include <algorithm>

#include "platform/core/Json.h"
#include "vostrane/model/DataFiles.h"
#include "vostrane/model/GUIGameEvent.h"

namespace vostrane {
namespace {

Value untouchedFarm() {
    Value rows;
    for (int i = 0; i < FieldMgr::NB_WIDHT_FIELD; ++i) {
        Value row;
        for (int j = 0; j < FieldMgr::NB_WIDHT_FIELD; ++j) row.push(Value::map({{"i", i}, {"j", j}, {"step", 0}}));
        rows.push(std::move(row));
    }
    return rows;
}

/// Whether a machine or a factory level is the one after that which the player owns.
bool isNextUpgrade(const ItemDesc& item, const GameProfileMgr& inventory) {
    // A factory item must be exactly one level above the present one: at level 1 an item of
    // upgrade 2 passes, while 1 and 3 do not. Anything that is not a factory is left to the
    // vehicles' own rules.
    if (const auto product = productOfFactory(item.type)) {
        return item.upgrade == sum(inventory.getFactories().getFactory(*product).upgrade(), 1);
    }
    const Vehicles& vehicles = inventory.getVehicles();
    return item.type == ItemsMgr::TYPE_TRACTOR ? vehicles.canBuyTractor(item) : vehicles.canBuyTool(item);
}

}  // namespace

// The setters turn null into a default object, which is what lets `host()` and its siblings
// dereference without a check.
Profile::Profile() {
    setHost(nullptr);
    setMapViews(nullptr);
    setServer(nullptr);
    setAchievements(nullptr);
}

Profile::~Profile() = default;

Xml Profile::createDocument(const Catalogues& catalogues) {
    Xml document = Xml::create("player");
    Xml inventory = document.append("profile").append("inventory");
    // The farm is stored as JSON text inside a single element, and so is each factory below, which
    // starts as an empty object.
    inventory.append("field").setText(toJson(untouchedFarm()));

    Xml vehicles = inventory.append("vehicles");
    vehicles.append(ItemsMgr::TYPE_TRACTOR);
    for (int step = 0; step < catalogues.steps.getNbSteps(); ++step) vehicles.append(Vehicles::toolName(step));

    Xml factories = inventory.append("factories");
    for (const Product product : PRODUCTS) factories.append(namesOf(product).key).setText("{}");
    return document;
}

Xml Profile::documentOf(const Value& answer) {
    const Value& text = answer["profile"]["profile"];
    // The outer `profile` is an object of the answer, the inner one the document as text. Both
    // this test and the parsing come before any member is set, so a bad document changes nothing.
    if (!text.isText()) throw Error("the answer holds no profile document");
    Xml document = Xml::parse(text.asText(), "the profile document");
    document.requireChild("profile");
    return document;
}

int Profile::coinsOf(const Xml& document) {
    return childInt(document.child("profile").child("datas"), "coins");
}

std::vector<GiftDatas> Profile::unusedGiftsOf(const Xml& document) {
    std::vector<GiftDatas> gifts;
    for (const Xml& gift : document.child("profile").child("datas").child("gifts").children()) {
        gifts.push_back(GiftDatas::fromXML(gift));
    }
    return gifts;
}

void Profile::initialize(const Value& answer) {
    initialize(answer, Catalogues::fromRegistry());
}

void Profile::initialize(const Value& answer, const SharedCatalogues& catalogues) {
    // This goes first because it checks the document: if it throws, the ids, tickets and totals
    // below keep their old values.
    readDocument(documentOf(answer), catalogues);
    _idUser = answer["profile"]["idUser"].toText();
    _idFacebook = answer["profile"]["idFacebook"].toText();
    _ticket = answer["nbTicket"].toInt();
    readTotals(answer);
}

void Profile::readDocument(const Xml& document, const SharedCatalogues& catalogues) {
    // The new game is built aside and moved into `_gameMgr` only after it has read the document,
    // so a failure leaves the previous game in use.
    auto game = std::make_unique<GameMgr>(catalogues, *this);
    try {
        game->initialize(document.requireChild("profile"));
    } catch (const Error& error) {
        // Faults inside the document's JSON texts don't know where they are.
        if (std::string_view(error.what()).starts_with(document.source())) throw;
        // Only errors that do not yet begin with the document's name get it as a prefix, so it
        // never appears there twice.
        throw Error("{}: {}", document.source(), error.what());
    }
    _gameMgr = std::move(game);
    // The new game must already be in place, because `takeRecords` asks `gameMgr()` to add the
    // factories' products to these records.
    takeRecords(ProfileRecords(document.child("records"), catalogues->lite));
    _descript = document;
    _coins = coinsOf(document);
    _unusedGifts = unusedGiftsOf(document);
}

void Profile::readTotals(const Value& answer) {
    _totalCodes = answer["totalCodes"].toInt();
    _totalReceivedGifts = answer["totalReceivedGifts"].toInt();
    _totalSentGifts = answer["totalSentGifts"].toInt();
}

void Profile::takeRecords(ProfileRecords records) {
    _records = std::move(records);
    // Marks are set again on the new records, or an achievement already seen would count as
    // unseen. A mark whose achievement these records lack has no effect.
    for (const std::string& id : _marksOnTheirWay) _records.displaySuccess(id);
    gameMgr().countFactoryProducts();
}

void Profile::markSeen(const std::string& id) {
    _records.displaySuccess(id);
    _marksOnTheirWay.insert(id);
}

void Profile::markArrived(const std::string& id) {
    // Erasing through the iterator removes one copy, where erasing by value would remove them all.
    // If an id was marked twice, the first arrival leaves the second mark waiting.
    if (const auto found = _marksOnTheirWay.find(id); found != _marksOnTheirWay.end()) _marksOnTheirWay.erase(found);
}

bool Profile::useGift(std::string_view idRequest, std::string_view factory, ServerTime time) {
    const auto gift = std::ranges::find(_unusedGifts, idRequest, &GiftDatas::idRequest);
    if (gift == _unusedGifts.end()) return false;
    // The beets are handed over before the gift is erased: the erase invalidates `gift`, and if
    // the handover throws, the gift stays unused.
    gameMgr().getGame().getFactories().addGiftBetteraves(factory, gift->nb, time);
    _unusedGifts.erase(gift);
    return true;
}

Xml Profile::toDocument() const {
    Xml document = Xml::create("player");
    const Xml profile = document.append("profile");
    gameMgr().writeTo(profile);

    // `datas` is looked up here, not created, so `writeTo` has to run before the coins and gifts
    // are added.
    Xml datas = profile.child("datas");
    appendNumber(datas, "coins", _coins);
    Xml gifts = datas.append("gifts");
    for (const GiftDatas& gift : _unusedGifts) gift.writeTo(gifts.append("gift"));

    _records.writeTo(document.append("records"));
    return document;
}

GameMgr& Profile::gameMgr() const {
    if (!_gameMgr) throw Error("the profile has not been loaded yet");
    return *_gameMgr;
}

void Profile::logout() {
    // Only the ids are cleared; the game, the coins and the records stay as they are.
    _idUser.clear();
    _idFacebook.clear();
}

void Profile::setCoins(int coins) {
    // The balance is stored before it is announced, so a listener that asks `coins()` gets the new
    // one.
    _coins = coins;
    announce(GUIGameEvent::UPDATE_COINS, coins);
}

void Profile::setTicket(int ticket) {
    _ticket = ticket;
    announce(GUIGameEvent::UPDATE_TICKET, ticket);
}

void Profile::gainQuizz(std::string_view quizId, int gains, bool perfect) {
    // The quiz is recorded before it is paid, so a repeated call stops here, even one made while
    // the first is still announcing its gains.
    if (_records.hasQuizz(quizId)) return;
    _records.addQuizz(quizId, perfect);
    if (catalogues()->lite) {
        addTickets(gains);
    } else {
        _achievements->addQuiz();
        addCoins(gains);
    }
}

void Profile::gainSuccess(std::string_view successId, int gains, bool displayed) {
    if (_records.hasSuccess(successId)) return;
    _records.addSuccess(successId, displayed);
    addCoins(gains);
}

void Profile::gainCode(int gains) {
    // Unlike a quiz, a code brings no id, so each call counts and pays.
    _records.addCode();
    if (catalogues()->lite) {
        addTickets(gains);
    } else {
        addCoins(gains);
    }
}

bool Profile::canBuyItem(const ItemDesc& item) const {
    // With 100 coins of which 30 are reserved, an item at 70 can be bought and one at 71 cannot.
    return difference(_coins, _reservedCoins) >= item.price();
}

void Profile::reservePurchase(const ItemDesc& item) {
    _reservedCoins = sum(_reservedCoins, item.price());
    _reservedItems.push_back(item.id);
}

void Profile::releasePurchase(const ItemDesc& item) {
    // An id can be reserved several times, and each call gives back one reservation. Without a
    // match the reserved sum stays untouched, so a second release cannot free coins held for
    // another purchase.
    const auto reserved = std::ranges::find(_reservedItems, item.id);
    if (reserved == _reservedItems.end()) return;
    _reservedItems.erase(reserved);
    _reservedCoins = difference(_reservedCoins, item.price());
}

bool Profile::isPending(const ItemDesc& item) const {
    const ItemsMgr& items = catalogues()->items;
    // Stock items and tickets are never pending, however many are reserved, so several can be on
    // their way at once.
    return (items.isVehicle(item) || items.isFactory(item)) && std::ranges::count(_reservedItems, item.id) > 0;
}

// Call this before `reservePurchase`: afterwards the item's own reservation would count against
// it, as a pending upgrade or as coins held back. The first rule that fails gives the text, so an
// item beyond both level and means is refused for its level.
std::optional<std::string> Profile::checkPurchase(const ItemDesc& item) const {
    const ItemsMgr& items = catalogues()->items;
    if (items.isVehicle(item) || items.isFactory(item)) {
        if (!isNextUpgrade(item, gameMgr().getGame()) || isPending(item)) {
            return fmt::format("\"{}\" is not the next upgrade", item.id);
        }
    } else if (item.type != ItemsMgr::TYPE_SEMENCE && item.type != ItemsMgr::TYPE_ENGRAIS &&
               item.id != ItemsMgr::ITEM_TICKET) {
        return fmt::format("\"{}\" is not for sale", item.id);
    }
    if (!gameMgr().hasEnoughXpToBuyItem(item)) return fmt::format("\"{}\" needs level {}", item.id, item.level());
    if (!canBuyItem(item)) return fmt::format("\"{}\" costs {} coins", item.id, item.price());
    return std::nullopt;
}

// Checks no rule itself, so `checkPurchase` has to come first where the rules matter. The
// reservation is not touched either; `releasePurchase` ends it separately.
void Profile::applyPurchase(const ItemDesc& item, ServerTime time) {
    const ItemsMgr& items = catalogues()->items;
    GameProfileMgr& inventory = gameMgr().getGame();
    const bool isTicket = item.id == ItemsMgr::ITEM_TICKET;
    if (items.isVehicle(item)) {
        inventory.getVehicles().addVehicle(item, time);
        gameMgr().holdPurchase(item, time);
    } else if (items.isFactory(item)) {
        inventory.getFactories().upgradeFactory(item, time);
        gameMgr().holdPurchase(item, time);
    } else if (!isTicket) {
        inventory.getStock().addItem(item);
    }
    setCoins(difference(_coins, item.price()));
    if (isTicket) addTickets(1);
}

void Profile::useItem(std::string_view itemId, double quantity) {
    gameMgr().getGame().getStock().useItem(itemId, quantity);
}

void Profile::setHost(std::shared_ptr<GameHost> host) {
    _host = host ? std::move(host) : std::make_shared<GameHost>();
}

void Profile::setMapViews(std::shared_ptr<MapViewHost> mapViews) {
    _mapViews = mapViews ? std::move(mapViews) : std::make_shared<MapViewHost>();
}

void Profile::setServer(std::shared_ptr<ServerHost> server) {
    _server = server ? std::move(server) : std::make_shared<ServerHost>();
}

void Profile::setAchievements(std::shared_ptr<AchievementRules> achievements) {
    _achievements = achievements ? std::move(achievements) : std::make_shared<AchievementRules>(*this);
}

}  // namespace vostrane
