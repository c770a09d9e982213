/*
 * Gives a method the caller's account at the second it needs. The account is loaded once and kept,
 * so that later requests in the same call see the same changes and `save` writes them together.
 * The look-ahead copy is held apart and is not written.
 */
#include "server/Call.h"

#include <limits>

namespace server {

Call::Call(std::string playerId, const Value& arguments, ServerTime time, const ServerData& design, Database& database)
    : uid(std::move(playerId)), args(arguments), now(time), data(design), accounts(database, design), gifts(database) {}

Account& Call::account() {
    return accountUpTo(now);
}

Account& Call::accountAt(const Arguments& claimedTime) {
    const ServerTime time = claimedTime.integer(0, std::numeric_limits<ServerTime>::max());
    // With `now` at 1000, claims from 880 to 1002 pass; 879 and 1003 are refused before the
    // account is loaded.
    if (time < now - MAX_DELAY || time > sum(now, LEEWAY)) throw TimeRefusal("it is {}, not {}", now, time);
    return accountUpTo(time);
}

Account& Call::accountAsPlayed() {
    if (!_account) _account = storedAccount();
    return *_account;
}

Account& Call::lookAhead() {
    if (_account && _account->time() >= now) return *_account;
    if (!_lookAhead) {
        _lookAhead = storedAccount();
        _lookAhead->advanceTo(now);
    }
    return *_lookAhead;
}

std::unique_ptr<Account> Call::storedAccount() {
    std::unique_ptr<Account> stored = accounts.load(uid);
    if (!stored) throw Refusal("player {} has no account: Init comes first", uid);
    return stored;
}

Account& Call::openAccount() {
    // The new account is put in `_account`, so the next line finds it there and does not look for
    // a row that is not stored yet.
    if (!accounts.has(uid)) _account = accounts.create(uid, now);
    return account();
}

void Call::save() {
    if (_account) accounts.save(*_account);
}

Account& Call::accountUpTo(ServerTime time) {
    Account& account = accountAsPlayed();
    account.advanceTo(time);
    return account;
}

}  // namespace server
