/*
 * Keeps gifts as rows of one table, where a flag tells those still waiting from those delivered. A
 * gift is added as waiting, and takeDeliveries hands it out and sets the flag; its row stays, so
 * the counts and the check for recent gifts still see it.
 */
#include "server/GiftStore.h"

namespace server {

namespace {

/// From rows with every column of the table.
std::vector<GiftDatas> giftsOf(const std::vector<Database::Row>& rows) {
    // Follows the order of the table's columns, which add also relies on. The delivered flag comes
    // after these and is not read.
    enum Column { REQUEST, SENDER, RECIPIENT, ITEM, QUANTITY, QUIZ, SENT_AT };
    std::vector<GiftDatas> gifts;
    for (const Database::Row& row : rows) {
        gifts.push_back({.idRequest = row[REQUEST].asText(),
                         .from = row[SENDER].asText(),
                         .to = row[RECIPIENT].asText(),
                         .type = row[ITEM].asText(),
                         .tick = row[SENT_AT].toInt(),
                         .nb = row[QUANTITY].toInt()});
        // A null column leaves the quiz unset, the reverse of what add stores.
        if (row[QUIZ].isText()) gifts.back().quiz = row[QUIZ].asText();
    }
    return gifts;
}

}  // namespace

void GiftStore::add(const GiftDatas& gift) {
    const Value quiz = gift.quiz ? Value(*gift.quiz) : Value();
    _database.run("INSERT INTO gifts VALUES (?, ?, ?, ?, ?, ?, ?, 0)",
                  {gift.idRequest, gift.from, gift.to, gift.type, gift.nb, quiz, gift.tick});
}

bool GiftStore::has(const GiftDatas& gift) {
    const char* sql = "SELECT 1 FROM gifts WHERE request = ? AND sender = ? AND recipient = ?";
    return !_database.run(sql, {gift.idRequest, gift.from, gift.to}).empty();
}

std::vector<GiftDatas> GiftStore::recentlySentBy(const std::string& uid, ServerTime now) {
    // The bound is inclusive: at 100000 a gift sent at 13600, exactly a day before, still counts.
    return giftsOf(
        _database.run("SELECT * FROM gifts WHERE sender = ? AND sent_at >= ? ORDER BY rowid", {uid, now - INTERVAL}));
}

std::vector<GiftDatas> GiftStore::takeDeliveries(const std::string& uid, std::size_t limit) {
    const Value::List parameters = {uid, static_cast<double>(limit)};
    const auto rows =
        _database.run("SELECT * FROM gifts WHERE recipient = ? AND NOT delivered ORDER BY rowid LIMIT ?", parameters);
    // Repeats the condition, order and limit of the query above to mark the same rows, so both
    // must run in one transaction.
    _database.run(
        "UPDATE gifts SET delivered = 1 WHERE rowid IN "
        "(SELECT rowid FROM gifts WHERE recipient = ? AND NOT delivered ORDER BY rowid LIMIT ?)",
        parameters);
    return giftsOf(rows);
}

int GiftStore::countSentBy(const std::string& uid) {
    // A count gives one row even when no gift matches, so the first cell exists.
    return _database.run("SELECT count(*) FROM gifts WHERE sender = ?", {uid})[0][0].toInt();
}

int GiftStore::countDeliveredTo(const std::string& uid) {
    return _database.run("SELECT count(*) FROM gifts WHERE recipient = ? AND delivered", {uid})[0][0].toInt();
}

}  // namespace server
