/*
 * Answers the calls that open and refresh a session, as layers around one another: `init` calls
 * `update`, which calls `getGifts`, which calls `describePlayer`. Each outer layer makes its
 * changes to the account first, lets the inner one describe the result, and then adds its own
 * entries to the map that comes back. A change to the profile made after the inner call would be
 * missing from the document that the client receives.
 */
#include "server/Calendar.h"
#include "server/Methods.h"
#include "vostrane/protocol/CallBounds.h"

namespace server::methods {

namespace {

Value recordsOf(const std::vector<GiftDatas>& gifts) {
    Value records = Value::list();
    for (const GiftDatas& gift : gifts) {
        Value record = gift.toObject();
        record.set("nb", gift.nb);
        records.push(std::move(record));
    }
    return records;
}

/// Beets wait for the player to choose their factory; anything else is the player's at once.
void handOver(const GiftDatas& gift, Account& account) {
    if (gift.type == ItemsMgr::ITEM_BETTERAVE) {
        account.profile().unusedGifts().push_back(gift);
    } else if (gift.type == ItemsMgr::ITEM_TICKET) {
        account.profile().addTickets(gift.nb);
    } else {
        account.game().getGame().getStock().add(gift.type, gift.nb);
    }
}

// Pays once a day by comparing with midnight, not by counting 24 hours: a gain at 23:50 can be
// followed by another at 00:10. When nothing is due the answer has the same entries, with both
// amounts at zero.
Value creditDailyGains(Account& account, const Gains& gains) {
    Ledger& ledger = account.ledger();
    const bool isDue = ledger.lastDailyGain < midnight(account.time());
    const int base = isDue ? gains.dailyBase : 0;
    const int fan = isDue && ledger.isFan ? gains.dailyFan : 0;
    // Moved forward together with the payment, so that a second `update` on the same day finds
    // nothing due.
    if (isDue) ledger.lastDailyGain = account.time();
    account.profile().addCoins(sum(base, fan));
    return Value::map({{"dailybase", base}, {"dailyfan", fan}, {"isFan", ledger.isFan}});
}

}  // namespace

// The profile document travels as text inside the map. `totalCodes` counts the codes that exist,
// not those that this player has used.
Value describePlayer(Call& call, Account& account) {
    const std::string& uid = account.uid();
    const std::string document = account.profile().toDocument().toString(false);
    return Value::map({{"profile", Value::map({{"idUser", uid}, {"idFacebook", uid}, {"profile", document}})},
                       {"nbTicket", account.profile().ticket()},
                       {"totalCodes", call.data.codes.children("code").size()},
                       {"totalReceivedGifts", call.gifts.countDeliveredTo(uid)},
                       {"totalSentGifts", call.gifts.countSentBy(uid)}});
}

Value getGifts(Call& call) {
    Account& account = call.account();
    // Each friend gives at most one gift a day, so that many make a day's worth; more wait for the next answer.
    const std::vector<GiftDatas> received = call.gifts.takeDeliveries(call.uid, MAX_FRIENDS);
    // Handed over before `describePlayer` runs, so that the document and the ticket count already
    // include these gifts.
    for (const GiftDatas& gift : received) handOver(gift, account);
    Value answer = describePlayer(call, account);
    answer.set("gifts", Value::map({{"received", recordsOf(received)},
                                    {"sent", recordsOf(call.gifts.recentlySentBy(call.uid, call.now))}}));
    // The second at which the gifts were handed over, up to which the game plays before it takes them.
    answer.set("tick", account.time());
    return answer;
}

Value update(Call& call) {
    Account& account = call.account();
    account.noteSync();
    // Credited before `getGifts` builds the answer, so that the coins are in its document; the
    // amounts are attached afterwards.
    Value gains = creditDailyGains(account, call.data.catalogues->gains);
    Value answer = getGifts(call);
    answer.set("gains", std::move(gains));
    answer.set("quiz", getQuiz(call));
    answer.set("conf", call.data.conf);
    answer.set("lang", call.data.lang);
    return answer;
}

Value init(Call& call) {
    Account& account = call.openAccount();
    Profile& profile = account.profile();
    // Tested before `addSession` raises the count, so that the welcome coins are paid for the
    // first session alone.
    if (profile.records().getNbSessions() == 0) profile.addCoins(call.data.catalogues->gains.welcome);
    profile.records().addSession();

    Value unseen = Value::list();
    for (const AchievementDatas& achievement : profile.achievements().getOfflineSuccess())
        unseen.push(achievement.id());
    Value answer = update(call);
    answer.set("session_success", std::move(unseen));
    answer.set("rulesAndNews", Value::map({{"rules", account.ledger().acceptedRules ? 1 : 0}, {"news", 0}}));
    return answer;
}

Value acceptRules(Call& call) {
    // Stores the flag as it was sent, so a false one takes an earlier acceptance back.
    call.accountAsPlayed().ledger().acceptedRules = call.args.flag();
    return true;
}

}  // namespace server::methods
