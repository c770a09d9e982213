/// Gives sounds to the states of something else. The base gives none.
#pragma once

#include <string_view>

#include "ostrel/Namespace.h"
#include "platform/core/Object.h"

namespace ostrel {

class ASoundStateMgr : public Object {
public:
    virtual void setMode(std::string_view /*mode*/) {}
    virtual void destroy() {}
};

}  // namespace ostrel
