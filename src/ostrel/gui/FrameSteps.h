/// Work that follows one event spread over the frames after it, a step to a frame.
#pragma once

#include <cstdint>
#include <deque>
#include <string_view>

#include "ostrel/Namespace.h"
#include "platform/core/Callback.h"
#include "platform/core/Object.h"

namespace ostrel {

/// Each step runs in a frame of its own, in the order queued, the first in the frame after the one that queues it.
/// A step is tied to its owner, and `clear` drops what is left: a content closed or destroyed meanwhile takes none of
/// it up. What a step queues runs after what was queued before it. A step that throws is reported and told to its
/// owner, as the work that queued it would have been.
class FrameSteps final : public platform::Object {
public:
    FrameSteps() = default;
    ~FrameSteps() override;

    void then(platform::Callback<> step);
    void clear();
    bool empty() const { return _steps.empty(); }

    /// Where each step runs as a bulkhead of its own.
    static constexpr std::string_view FAULT_POINT = "frame step";

private:
    void runNext();
    void stopListening();

    std::deque<platform::Callback<>> _steps;
    /// The frame that queued the first step or ran the last one, which runs no other.
    std::uint64_t _frame = 0;
    bool _listening = false;
};

}  // namespace ostrel
