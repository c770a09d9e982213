/// The game's design, as the server reads it from its folder at start-up.
#pragma once

#include <vector>

#include "platform/core/Files.h"
#include "server/Namespace.h"
#include "server/Quiz.h"
#include "vostrane/model/Catalogues.h"

namespace server {

struct ServerData {
    /// Throws an Error that names the file that is missing or malformed.
    ServerData(const Path& folder, bool lite);

    /// The "conf" and "lang" entries of a session's answers.
    Value conf = Value::map();
    Value lang = Value::map();

    SharedCatalogues catalogues;
    Xml successes;

    /// These never leave the server as they are.
    std::vector<Quiz> quizzes;
    Xml codes;
    Xml accounts;
};

}  // namespace server
