/// The ready-made module of FramingMgr: it calls a replaceable action on every pass.
#pragma once

#include "ostrel/display/IFramingModule.h"
#include "platform/core/EventDispatcher.h"

namespace ostrel {

/// Made by `create`, which registers it. The scheduler does not keep it: a module that is dropped unregisters.
class FramingModule : public EventDispatcher, public IFramingModule {
public:
    ~FramingModule() override;

    void setModeSkip() override { doActionCall = {this, &FramingModule::doActionSkip}; }
    void doActionSkip() override {}
    void doAction() override { doActionCall(); }

    int id() const override { return _id; }
    void setId(int id) override { _id = id; }
    int priority() const override { return _priority; }
    void setPriority(int priority) override { _priority = priority; }
    void initPriority() override { _priority = 0; }

    void registerFraming() override;
    void unregisterFraming() override;
    void destroy() override;

    Callback<> doActionCall;

protected:
    void onCreated() override;

private:
    int _id = NOT_REGISTERED;
    int _priority = 0;
};

}  // namespace ostrel
