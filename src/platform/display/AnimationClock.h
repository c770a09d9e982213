/// Advances its members, in the order they joined, by the time it is itself advanced by. Clocks nest.
#pragma once

#include <concepts>
#include <memory>
#include <vector>

#include "platform/core/Object.h"
#include "platform/display/Animatable.h"

namespace platform {

template <class T>
concept AnimatedObject = std::derived_from<T, Animatable> && std::derived_from<T, Object>;

/// Members may join and leave during an advance: a newcomer waits for the next one, a leaver is not advanced again.
/// Joining twice changes nothing.
class AnimationClock final : public Object, public Animatable {
public:
    /// The clock does not keep the member alive. It leaves by itself when it ends or drops its callbacks.
    template <AnimatedObject T>
    void add(T& member) {
        join({&member, Owner(&member), nullptr});
    }
    template <AnimatedObject T>
    void add(const std::shared_ptr<T>& member) {
        add(*member);
    }

    /// As `add`, but the clock owns the member until it is removed.
    void adopt(std::shared_ptr<Animatable> member);

    void remove(const Animatable& member);
    void clear();
    bool contains(const Animatable& member) const;
    int size() const;

    /// The sum of all advances, in seconds.
    double elapsedTime() const { return _elapsedTime; }

    void advanceTime(double seconds) override;

private:
    struct Member {
        Animatable* animatable = nullptr;
        Owner owner;
        std::shared_ptr<Animatable> adopted;

        bool isPresent() const { return adopted || owner.alive(); }
    };

    void join(Member member);

    /// Those who leave are blanked, and swept out before the next advance.
    std::vector<Member> _members;
    double _elapsedTime = 0;
};

}  // namespace platform
