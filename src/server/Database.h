/// The server's SQLite file: one account for each player, and the gifts between them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/core/Value.h"
#include "server/Namespace.h"

struct sqlite3;

namespace server {

/// The database could not do what it was asked. Nothing of the transaction in which it happened is kept.
class DatabaseError : public Error {
public:
    using Error::Error;
};

/// Another connection, perhaps of another program, holds the lock that the statement needs. Trying again later may
/// work.
class DatabaseBusy : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

/// One connection, for one thread at a time. It never waits for a lock: whoever holds it decides how to wait.
class Database {
public:
    using Row = Value::List;

    enum class Access { Read, Write };

    /// Makes the file and its tables when they are missing. ":memory:" gives a database that leaves no file.
    explicit Database(const Path& file);

    /// Runs one statement, with `parameters` for its question marks, and answers its rows.
    std::vector<Row> run(const char* sql, const Value::List& parameters = {});

    /// All that `work` wrote is on the disk when this returns; none of it is when `work` throws. A transaction that
    /// reads only never waits for one that writes.
    void transaction(const std::function<void()>& work, Access access = Access::Write);

private:
    [[noreturn]] void fail() const;

    Path _file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

}  // namespace server
