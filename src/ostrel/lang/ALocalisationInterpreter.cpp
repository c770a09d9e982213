/*
 * Holds the interpreter in force in one singleton record that shares its ownership. Creating an
 * interpreter overwrites the record through onCreated, and getInstance answers whatever it holds.
 * Expanding tags is left to subclasses, as the two methods here ignore their arguments.
 */
#include "ostrel/lang/ALocalisationInterpreter.h"

#include "platform/core/Singleton.h"

namespace ostrel {
namespace {

struct InForce {
    std::shared_ptr<ALocalisationInterpreter> interpreter;
};

}  // namespace

std::shared_ptr<ALocalisationInterpreter> ALocalisationInterpreter::getInstance() {
    return singleton<InForce>().interpreter;
}

void ALocalisationInterpreter::destroyCurrent() {
    // The record is emptied before destroy runs, so getInstance called from there answers null.
    if (const auto current = std::exchange(singleton<InForce>().interpreter, nullptr)) current->destroy();
}

void ALocalisationInterpreter::onCreated() {
    singleton<InForce>().interpreter = shared(this);
}

std::string ALocalisationInterpreter::doInterpret(std::string_view /*sourceId*/, const Context& /*context*/,
                                                  bool /*purgeTag*/) {
    return {};
}

std::string ALocalisationInterpreter::doInterpretText(std::string_view /*source*/, const Context& /*context*/,
                                                      bool /*purgeTag*/) {
    return {};
}

}  // namespace ostrel
