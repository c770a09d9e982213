/// Tweens played one after the other, as one.
#pragma once

#include <vector>

#include "platform/tween/Playable.h"

namespace platform {

/// Made by `create<Timeline>(owner)`. It only runs forwards: a step that has completed is not played again.
class Timeline final : public Playable {
public:
    explicit Timeline(Owner owner) : Playable(std::move(owner)) {}

    /// The step begins when the one before it has ended and its own delay has passed.
    void append(std::shared_ptr<Playable> step);

    double duration() const override;

private:
    struct Step {
        std::shared_ptr<Playable> playable;
        double start;
    };

    void render(double time) override;

    std::vector<Step> _steps;
};

}  // namespace platform
