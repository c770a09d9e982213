/// What the server keeps about a player beside the profile document.
#pragma once

#include <set>
#include <string>

#include "platform/core/Value.h"
#include "server/Namespace.h"
#include "vostrane/model/ServerTime.h"

namespace server {

struct Ledger {
    static Ledger fromObject(const Value& object);
    Value toObject() const;

    /// The second that the stored game has reached.
    ServerTime time = 0;

    int tickets = 0;
    /// The start of the month to which the tickets belong.
    ServerTime ticketMonth = 0;

    ServerTime lastDailyGain = 0;
    ServerTime lastQuiz = 0;
    /// The second of the last "Init" or "Update", from which the game counts the session's gaming time.
    ServerTime lastSync = 0;
    /// The seconds from there to the last gaming action, which the document's total already holds.
    int playedSinceSync = 0;

    bool isFan = false;
    bool acceptedRules = false;
    std::set<std::string> usedCodes;

    /// The run that ended last, and the answer that confirms it however often that is asked for.
    std::string lastRun;
    Value lastResult;
};

}  // namespace server
