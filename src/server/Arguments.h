/// The arguments of a call, read with suspicion.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Error.h"
#include "platform/core/Value.h"
#include "server/Namespace.h"

namespace server {

/// A call that is wrong, or that the rules forbid. It changes nothing, and the client is told why.
class Refusal : public Error {
public:
    using Error::Error;
};

/// A view of the arguments or of a part of them. A value of another kind than the one asked for throws a Refusal
/// that gives its path.
class Arguments {
public:
    explicit Arguments(const Value& value, std::string path = "args") : _value(value), _path(std::move(path)) {}

    Arguments operator[](std::string_view key) const;

    /// Refuses a list of more than `maxSize` items: the game never sends one, and the cost of a call grows with it.
    std::vector<Arguments> list(std::size_t maxSize) const;

    bool isAbsent() const { return _value.isNull(); }
    bool isEmptyText() const { return _value.isText() && _value.asText().empty(); }
    bool flag() const;
    int integer(int min, int max) const;

    /// A short text that is not empty: an id, a name or a code.
    const std::string& id() const;

    /// An absent one is empty.
    std::string optionalId() const { return isAbsent() ? std::string() : id(); }

private:
    [[noreturn]] void refuse(std::string_view wanted) const;

    const Value& _value;
    std::string _path;
};

}  // namespace server
