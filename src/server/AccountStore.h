/// The accounts in the database.
#pragma once

#include <memory>

#include "server/Account.h"
#include "server/Arguments.h"
#include "server/Database.h"

namespace server {

/// The stored account cannot be read. It is that player's trouble alone, and the player is told what is wrong, as for
/// any refused call: the same call would fail the same way, however often it is tried.
class DamagedAccount : public Refusal {
public:
    using Refusal::Refusal;
};

class AccountStore {
public:
    AccountStore(Database& database, const ServerData& data) : _database(database), _data(data) {}

    bool has(const std::string& uid);

    /// Null for a player without an account. Changes to it are lost unless it is saved. Throws a DamagedAccount
    /// when the stored one cannot be read.
    std::unique_ptr<Account> load(const std::string& uid);
    std::unique_ptr<Account> create(const std::string& uid, ServerTime now) const;
    void save(Account& account);

    /// Gives an account with a past to each resident of accounts.xml who has none yet.
    void addResidents(ServerTime now);

private:
    Database& _database;
    const ServerData& _data;
};

}  // namespace server
