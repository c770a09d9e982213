/*
 * Gives the application's address from the configuration, whatever the context, and makes the
 * interpreter that the stream manager uses.
 */
#include "vostrane/meta/VostraneStreamMgr.h"

#include "ostrel/system/Config.h"
#include "vostrane/meta/VostraneLocalisationInterpreter.h"

namespace vostrane {

std::string VostraneStreamMgr::getUrlApplication(const Context& /*context*/) const {
    return Config::text("FBTop");
}

FacebookStreamMgr::InterpreterPtr VostraneStreamMgr::createLocalisationInterpreter() {
    return create<VostraneLocalisationInterpreter>();
}

}  // namespace vostrane
