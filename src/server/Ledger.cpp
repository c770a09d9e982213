/*
 * Converts a Ledger to a Value map and back, under the same keys in both directions. A field added
 * to the struct has to be added to both methods, or it falls back to its default after a round
 * trip.
 */
#include "server/Ledger.h"

namespace server {

Ledger Ledger::fromObject(const Value& object) {
    // Designated initializers must follow the order in which the struct declares its fields.
    // `usedCodes` is left out here, starts empty and is filled below.
    Ledger ledger{.time = object["time"].toInt(),
                  .tickets = object["tickets"].toInt(),
                  .ticketMonth = object["ticketMonth"].toInt(),
                  .lastDailyGain = object["lastDailyGain"].toInt(),
                  .lastQuiz = object["lastQuiz"].toInt(),
                  .lastSync = object["lastSync"].toInt(),
                  .playedSinceSync = object["playedSinceSync"].toInt(),
                  .isFan = object["isFan"].toBool(),
                  .acceptedRules = object["acceptedRules"].toBool(),
                  .lastRun = object["lastRun"].toText(),
                  .lastResult = object["lastResult"]};
    // The codes are stored as a list but kept as a set, so a code listed twice counts once.
    for (const Value& code : object["usedCodes"].asList()) ledger.usedCodes.insert(code.asText());
    return ledger;
}

Value Ledger::toObject() const {
    return Value::map({{"time", time},
                       {"tickets", tickets},
                       {"ticketMonth", ticketMonth},
                       {"lastDailyGain", lastDailyGain},
                       {"lastQuiz", lastQuiz},
                       {"lastSync", lastSync},
                       {"playedSinceSync", playedSinceSync},
                       {"isFan", isFan},
                       {"acceptedRules", acceptedRules},
                       {"usedCodes", Value::listOf(usedCodes)},
                       {"lastRun", lastRun},
                       {"lastResult", lastResult}});
}

}  // namespace server
