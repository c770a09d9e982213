/// The one clock that moves armatures.
#pragma once

#include <optional>

#include "platform/core/Clock.h"
#include "platform/core/Singleton.h"
#include "platform/display/AnimationClock.h"

namespace platform {

class Armature;

/// It does not keep an armature alive. Adding one twice changes nothing.
class WorldClock final : public Singleton<WorldClock> {
public:
    static constexpr double ELAPSED_TIME = -1;

    void add(Armature& armature);
    void remove(const Armature& armature);
    bool contains(const Armature& armature) const;

    /// A negative time stands for the real time since the previous advance, so several callers may share a frame.
    void advanceTime(double seconds = ELAPSED_TIME);

private:
    std::shared_ptr<AnimationClock> _members = create<AnimationClock>();
    std::optional<Milliseconds> _lastAdvance;
};

}  // namespace platform
