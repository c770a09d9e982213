#include <algorithm>
#include <unordered_set>

#include "platform/core/Log.h"
#include "server/Methods.h"
#include "vostrane/protocol/CallBounds.h"

namespace server::methods {

namespace {

/// The quantity and the time are the server's, whatever the record says. `level` is the caller's.
GiftDatas readGift(Call& call, const Arguments& record, int level) {
    const Catalogues& catalogues = *call.data.catalogues;
    GiftDatas gift{.idRequest = record["idRequest"].id(),
                   .from = record["from"].id(),
                   .to = record["to"].id(),
                   .type = record["type"].id(),
                   .tick = call.now};
    if (gift.from != call.uid || gift.to == call.uid) throw Refusal("a gift goes from the caller to somebody else");
    if (catalogues.lite) return GiftLiteDatas(gift, record["quiz"].optionalId(), catalogues);

    const auto item = catalogues.items.getItemDesc(gift.type);
    if (!item || item->giftQuantity() <= 0 || item->giftXp() > level) {
        throw Refusal("\"{}\" cannot be given at this level", gift.type);
    }
    gift.nb = item->giftQuantity();
    return gift;
}

/// A friend's game as it is now. It is not saved: looking changes nothing. Null for a player who has no account,
/// and for one whose account cannot be read: that fails nobody else's call.
std::unique_ptr<Account> visit(Call& call, const std::string& uid) {
    try {
        auto account = call.accounts.load(uid);
        if (account) account->advanceTo(call.now);
        return account;
    } catch (const DatabaseError&) {
        throw;
    } catch (const std::exception& error) {
        log::error("player {} looked at player {}: {}", call.uid, uid, error.what());
        return nullptr;
    }
}

}  // namespace

Value friendsGame(Call& call) {
    Value players = Value::list();
    for (const Arguments& uid : call.args.list(MAX_FRIENDS)) {
        if (call.accounts.has(uid.id())) players.push(uid.id());
    }
    return players;
}

Value getXpFriendsById(Call& call) {
    Value experience = Value::map();
    for (const Arguments& uid : call.args.list(FRIENDS_PAGE)) {
        if (experience.has(uid.id())) continue;
        const auto account = visit(call, uid.id());
        experience.set(uid.id(), account ? account->game().xp() : 0);
    }
    return experience;
}

Value getProfile(Call& call) {
    const std::string& uid = call.args.id();
    const auto account = visit(call, uid);
    if (!account && call.accounts.has(uid)) throw Refusal("the account of player {} cannot be read", uid);
    if (!account) throw Refusal("player {} has no account", uid);
    return describePlayer(call, *account);
}

Value registerGifts(Call& call) {
    const std::vector<Arguments> records = call.args.list(MAX_FRIENDS);
    // Only the items of the full game ask for a level.
    const int level = records.empty() || call.data.catalogues->lite ? 0 : call.lookAhead().game().level();
    std::unordered_set<std::string> givenToday;
    for (const GiftDatas& gift : call.gifts.recentlySentBy(call.uid, call.now)) givenToday.insert(gift.to);
    for (const Arguments& record : records) {
        const GiftDatas gift = readGift(call, record, level);
        if (call.gifts.has(gift)) continue;
        if (!givenToday.insert(gift.to).second) throw Refusal("player {} has been sent a gift within a day", gift.to);
        call.gifts.add(gift);
    }
    // As many as a player has friends, each of whom takes one a day.
    if (givenToday.size() > MAX_FRIENDS) throw Refusal("a player gives to at most {} friends a day", MAX_FRIENDS);
    return true;
}

Value useGift(Call& call) {
    const std::string& id = call.args["id"].id();
    const std::string& factory = call.args["factory"].id();
    if (!productOfFactory(factory)) throw Refusal("there is no factory \"{}\"", factory);
    // At the second that the game gave, so that the beets join the factory at the same second on both sides.
    const Arguments time = call.args["time"];
    Account& account = time.isAbsent() ? call.account() : call.accountAt(time);
    if (!account.profile().useGift(id, factory, account.time())) throw Refusal("there is no unused gift \"{}\"", id);
    return true;
}

}  // namespace server::methods
