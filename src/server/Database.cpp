/*
 * Wraps one SQLite connection behind prepared statements and transactions. Opening it also creates
 * the tables, with a wait for locks that is switched off afterwards. A statement's parameters are
 * bound, its rows are copied out, and it is finalized before the rows are returned. Failures of
 * these steps become exceptions through `fail`, and inside a transaction an exception leads to a
 * rollback.
 */
#include "server/Database.h"

#include <sqlite3.h>

#include "platform/core/Error.h"

namespace server {

namespace {

/// Only while the tables are made: the server takes no calls yet.
constexpr int SETUP_BUSY_TIMEOUT_MILLISECONDS = 5000;

// Runs at each opening, so every statement must be harmless on an existing file. The key of the
// gifts lets one request go to several recipients, but only once to each from the same sender.
constexpr const char* SCHEMA = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    CREATE TABLE IF NOT EXISTS accounts (
        uid TEXT PRIMARY KEY,
        profile TEXT NOT NULL,
        ledger TEXT NOT NULL
    );
    CREATE TABLE IF NOT EXISTS gifts (
        request TEXT NOT NULL,
        sender TEXT NOT NULL,
        recipient TEXT NOT NULL,
        item TEXT NOT NULL,
        quantity INTEGER NOT NULL,
        quiz TEXT,
        sent_at INTEGER NOT NULL,
        delivered INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (request, sender, recipient)
    );
    CREATE INDEX IF NOT EXISTS gifts_by_sender ON gifts (sender, sent_at);
    CREATE INDEX IF NOT EXISTS gifts_by_recipient ON gifts (recipient, delivered);
)";

int bind(sqlite3_stmt* statement, int index, const Value& value) {
    if (value.isNull()) return sqlite3_bind_null(statement, index);
    // Whatever is neither null nor text goes in as a double. In an INTEGER column SQLite turns a
    // whole one, such as 3.0, back into an integer.
    if (!value.isText()) return sqlite3_bind_double(statement, index, value.asNumber());
    const std::string& text = value.asText();
    // SQLITE_STATIC means that SQLite keeps the pointer and makes no copy, so the text must stay
    // alive and unchanged until the statement is finished. The parameters of `run` do.
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

Value column(sqlite3_stmt* statement, int index) {
    const int type = sqlite3_column_type(statement, index);
    if (type == SQLITE_NULL) return {};
    if (type != SQLITE_TEXT) return sqlite3_column_double(statement, index);
    // Fetched before its length, so that the byte count is that of the UTF-8 text. The buffer
    // belongs to the statement and the next step may free it, hence the copy.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
    return std::string(text, sqlite3_column_bytes(statement, index));
}

}  // namespace

Database::Database(const Path& file) : _file(file), _connection(nullptr, sqlite3_close) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(file.c_str(), &connection);
    // Owned before the status is checked: a failed open usually still gives a handle, which `fail`
    // needs for the message and which must be closed.
    _connection.reset(connection);
    if (status != SQLITE_OK) fail();
    sqlite3_busy_timeout(connection, SETUP_BUSY_TIMEOUT_MILLISECONDS);
    if (sqlite3_exec(connection, SCHEMA, nullptr, nullptr, nullptr) != SQLITE_OK) fail();
    sqlite3_busy_timeout(connection, 0);
}

std::vector<Database::Row> Database::run(const char* sql, const Value::List& parameters) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr) != SQLITE_OK) fail();
    // Finalizes the statement on every way out, including the throws below. One left open could
    // keep its lock.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
    for (int index = 0; const Value& parameter : parameters) {
        // SQLite numbers parameters from 1, hence the increment before use, but columns from 0.
        if (bind(statement, ++index, parameter) != SQLITE_OK) fail();
    }
    std::vector<Row> rows;
    for (int status = 0; (status = sqlite3_step(statement)) != SQLITE_DONE;) {
        if (status != SQLITE_ROW) fail();
        Row& row = rows.emplace_back();
        for (int index = 0; index < sqlite3_column_count(statement); ++index) row.push_back(column(statement, index));
    }
    return rows;
}

void Database::transaction(const std::function<void()>& work, Access access) {
    // A writer takes its lock at once, so that it cannot fail half-way for want of it.
    run(access == Access::Write ? "BEGIN IMMEDIATE" : "BEGIN DEFERRED");
    try {
        work();
        run("COMMIT");
    } catch (...) {
        // Calls SQLite directly and ignores the status, because SQLite may have rolled back by
        // itself. A throw here would replace the error that the caller needs to see. A failed
        // COMMIT comes this way too, while a failed BEGIN does not, having nothing to undo.
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::fail() const {
    // SQLite keeps only the latest error of a connection, so `fail` must come right after the call
    // that failed, with no other call on the connection between them.
    const char* message = sqlite3_errmsg(_connection.get());
    if (sqlite3_errcode(_connection.get()) == SQLITE_BUSY)
        throw DatabaseBusy("database {}: {}", _file.string(), message);
    throw DatabaseError("database {}: {}", _file.string(), message);
}

}  // namespace server
