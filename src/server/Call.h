/// One remote call being answered: who asks, with what, when, and all that its method may touch.
#pragma once

#include <memory>

#include "server/AccountStore.h"
#include "server/Arguments.h"
#include "server/GiftStore.h"
#include "server/ServerData.h"

namespace server {

/// The client's clock is too far from the server's: the answer fails its time check.
class TimeRefusal : public Refusal {
public:
    using Refusal::Refusal;
};

class Call {
public:
    /// The client rounds its clock to the nearest second, and sees things happen at its next tick: so many seconds
    /// may lie between its view and the server's with neither being wrong.
    static constexpr int LEEWAY = 2;

    /// How long a call may have waited in the client's queue.
    static constexpr int MAX_DELAY = 120;

    Call(std::string playerId, const Value& arguments, ServerTime time, const ServerData& design, Database& database);

    /// The caller's account, brought up to the present. Refuses a caller who has none.
    Account& account();

    /// The same, but only up to the second that the client says it acted in, so that both apply the action alike.
    Account& accountAt(const Arguments& claimedTime);

    /// The caller's account where the client's own seconds left it, for a call that claims none. Played up to the
    /// server's clock, which may be a second or more past the client's, it would already be past the second that the
    /// client's next action claims, and that action would be applied late.
    Account& accountAsPlayed();

    /// The caller's account brought up to the present, for what such a call reads: the call's own account when a
    /// method has brought it there already, else a copy of the stored one that is never saved.
    Account& lookAhead();

    /// The same as `account`, but a caller who has none gets a new one.
    Account& openAccount();

    /// Stores the caller's account, when the method asked for it.
    void save();

    const std::string uid;
    const Arguments args;
    const ServerTime now;
    const ServerData& data;
    AccountStore accounts;
    GiftStore gifts;

private:
    Account& accountUpTo(ServerTime time);
    /// The caller's account as last saved; refused when there is none.
    std::unique_ptr<Account> storedAccount();

    std::unique_ptr<Account> _account;
    std::unique_ptr<Account> _lookAhead;
};

}  // namespace server
