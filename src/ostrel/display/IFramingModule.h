/// What FramingMgr asks of an object that acts on frames.
#pragma once

#include "ostrel/Namespace.h"

namespace ostrel {

class IFramingModule {
public:
    static constexpr int NOT_REGISTERED = -1;

    virtual ~IFramingModule() = default;

    virtual void setModeSkip() = 0;
    virtual void doActionSkip() = 0;
    virtual void doAction() = 0;

    virtual int id() const = 0;
    virtual void setId(int id) = 0;

    /// Lower priorities act first.
    virtual int priority() const = 0;
    virtual void setPriority(int priority) = 0;
    virtual void initPriority() = 0;

    virtual void registerFraming() = 0;
    virtual void unregisterFraming() = 0;
    virtual void destroy() = 0;
};

}  // namespace ostrel
