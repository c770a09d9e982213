/// The social network's query language, as far as the local stand-in needs it.
#pragma once

#include <functional>
#include <string_view>

#include "platform/core/Error.h"
#include "platform/core/Value.h"

namespace platform {

/// A call that the network turns down, as opposed to a fault of the program.
class Refusal : public Error {
public:
    using Error::Error;
};

/// The rows of the table of that name.
using SocialTables = std::function<Value::List(std::string_view table)>;

/// Runs "SELECT columns FROM table WHERE a=1 AND b IN (2,3) AND c IN (SELECT ...)"; `me()` stands for `me`.
/// Gives the list of rows, and throws a Refusal for anything else.
Value runSocialQuery(std::string_view query, std::string_view me, const SocialTables& tables);

}  // namespace platform
