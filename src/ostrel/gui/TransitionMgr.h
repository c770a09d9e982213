/// Ticks the running transitions on each pass of the frame scheduler.
#pragma once

#include <memory>
#include <vector>

#include "ostrel/display/FramingModule.h"
#include "platform/core/Singleton.h"

namespace ostrel {

class TransitionLabel;

class TransitionMgr final : public FramingModule, public Singleton<TransitionMgr> {
public:
    /// A transition is held weakly, and once however often it registers.
    void registerTransition(TransitionLabel& transition);
    void unregisterTransition(const TransitionLabel& transition);

    void doAction() override;

private:
    std::vector<std::weak_ptr<TransitionLabel>> _transitions;
};

}  // namespace ostrel
