#include <algorithm>

#include "server/Methods.h"

namespace server::methods {

namespace {

/// The quantity and the time are the server's, whatever the record says.
GiftDatas readGift(Call& call, const Arguments& record) {
    const Catalogues& catalogues = *call.data.catalogues;
    GiftDatas gift{.idRequest = record["idRequest"].id(),
                   .from = record["from"].id(),
                   .to = record["to"].id(),
                   .type = record["type"].id(),
                   .tick = call.now};
    if (gift.from != call.uid || gift.to == call.uid) throw Refusal("a gift goes from the caller to somebody else");
    if (catalogues.lite) return GiftLiteDatas(gift, record["quiz"].optionalId(), catalogues);

    const auto item = catalogues.items.getItemDesc(gift.type);
    if (!item || item->giftQuantity() <= 0 || item->giftXp() > call.account().game().level()) {
        throw Refusal("\"{}\" cannot be given at this level", gift.type);
    }
    gift.nb = item->giftQuantity();
    return gift;
}

/// A friend's game as it is now. It is not saved: looking changes nothing.
std::unique_ptr<Account> visit(Call& call, const std::string& uid) {
    auto account = call.accounts.load(uid);
    if (account) account->advanceTo(call.now);
    return account;
}

}  // namespace

Value friendsGame(Call& call) {
    Value players = Value::list();
    for (const Arguments& uid : call.args.list()) {
        if (call.accounts.has(uid.id())) players.push(uid.id());
    }
    return players;
}

Value getXpFriendsById(Call& call) {
    Value experience = Value::map();
    for (const Arguments& uid : call.args.list()) {
        const auto account = visit(call, uid.id());
        experience.set(uid.id(), account ? account->game().xp() : 0);
    }
    return experience;
}

Value getProfile(Call& call) {
    const auto account = visit(call, call.args.id());
    if (!account) throw Refusal("player {} has no account", call.args.id());
    return describePlayer(call, *account);
}

Value registerGifts(Call& call) {
    for (const Arguments& record : call.args.list()) {
        const GiftDatas gift = readGift(call, record);
        if (call.gifts.has(gift)) continue;
        const std::vector<GiftDatas> recent = call.gifts.recentlySentBy(call.uid, call.now);
        if (std::ranges::count(recent, gift.to, &GiftDatas::to) > 0) {
            throw Refusal("player {} has been sent a gift within a day", gift.to);
        }
        call.gifts.add(gift);
    }
    return true;
}

Value useGift(Call& call) {
    const std::string& id = call.args["id"].id();
    const std::string& factory = call.args["factory"].id();
    if (!productOfFactory(factory)) throw Refusal("there is no factory \"{}\"", factory);
    Account& account = call.account();
    std::vector<GiftDatas>& unused = account.profile().unusedGifts();
    const auto gift = std::ranges::find(unused, id, &GiftDatas::idRequest);
    if (gift == unused.end()) throw Refusal("there is no unused gift \"{}\"", id);
    account.game().getGame().getFactories().addGiftBetteraves(factory, gift->nb, account.time());
    unused.erase(gift);
    return true;
}

}  // namespace server::methods
