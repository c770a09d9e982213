/// The game's catalogue of feed posts, from stream.xml.
#pragma once

#include "ostrel/viral/FacebookStreamMgr.h"
#include "platform/core/Singleton.h"
#include "vostrane/Namespace.h"

namespace vostrane {

class VostraneStreamMgr final : public FacebookStreamMgr, public Singleton<VostraneStreamMgr> {
public:
    /// The game's page on the social network.
    std::string getUrlApplication(const Context& context = {}) const override;

private:
    InterpreterPtr createLocalisationInterpreter() override;
};

}  // namespace vostrane
