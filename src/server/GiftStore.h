/// The gifts in the database, from their sending to their delivery.
#pragma once

#include <vector>

#include "server/Database.h"
#include "vostrane/model/GiftDatas.h"

namespace server {

class GiftStore {
public:
    /// A friend may be given one gift in this many seconds.
    static constexpr int INTERVAL = 86'400;

    explicit GiftStore(Database& database) : _database(database) {}

    void add(const GiftDatas& gift);

    /// Whether this very request has been registered for its recipient.
    bool has(const GiftDatas& gift);

    /// Those that keep their recipients from being given another one at `now`.
    std::vector<GiftDatas> recentlySentBy(const std::string& uid, ServerTime now);

    /// The oldest `limit` of the gifts that wait for this player, which count as delivered from now on. The others
    /// wait for a later call.
    std::vector<GiftDatas> takeDeliveries(const std::string& uid, std::size_t limit);

    int countSentBy(const std::string& uid);
    int countDeliveredTo(const std::string& uid);

private:
    Database& _database;
};

}  // namespace server
