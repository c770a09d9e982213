/// The server's SQLite file: one account for each player, and the gifts between them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Files.h"
#include "platform/core/Value.h"
#include "server/Namespace.h"

struct sqlite3;

namespace server {

class Database {
public:
    using Row = Value::List;

    /// Makes the file and its tables when they are missing. ":memory:" gives a database that leaves no file.
    explicit Database(const Path& file);

    /// Runs one statement, with `parameters` for its question marks, and answers its rows.
    std::vector<Row> run(const char* sql, const Value::List& parameters = {});

    /// All that `work` wrote is on the disk when this returns; none of it is when `work` throws.
    void transaction(const std::function<void()>& work);

private:
    [[noreturn]] void fail() const;

    Path _file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

}  // namespace server
