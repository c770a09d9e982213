/// Moves properties of one target to new values over time.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/Convert.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Playable.h"

namespace platform {

struct TweenSettings {
    double delay = 0;
    Easing easing = easing::quadOut;

    /// Reads the start values at once instead of when the delay is over.
    bool immediateRender = false;
    Callback<> onComplete;
};

/// One animated number.
struct TweenTrack {
    std::function<double()> read;
    std::function<void(double)> write;
    double to = 0;
};

/// What a tween can change: `Tween::to(bar, 0.5, {}, tween::y(120), tween::alpha(0))`.
namespace tween {

inline auto x(double to) {
    return [to](auto* node) -> TweenTrack { return {[=] { return node->x(); }, [=](double v) { node->setX(v); }, to}; };
}

inline auto y(double to) {
    return [to](auto* node) -> TweenTrack { return {[=] { return node->y(); }, [=](double v) { node->setY(v); }, to}; };
}

inline auto alpha(double to) {
    return [to](auto* node) -> TweenTrack {
        return {[=] { return node->alpha(); }, [=](double v) { node->setAlpha(v); }, to};
    };
}

inline auto scale(double to) {
    return [to](auto* node) -> TweenTrack {
        const auto write = [=](double v) {
            node->setScaleX(v);
            node->setScaleY(v);
        };
        return {[=] { return node->scaleX(); }, write, to};
    };
}

/// The frame of an animated clip.
inline auto frame(int to) {
    return [to](auto* clip) -> TweenTrack {
        return {[=] { return static_cast<double>(clip->currentFrame()); },
                [=](double v) { clip->setCurrentFrame(toInt32(roundHalfUp(v))); }, static_cast<double>(to)};
    };
}

}  // namespace tween

/// The target owns the tween: it ends when the target does.
class Tween final : public Playable {
public:
    template <class Target, class... Properties>
    static std::shared_ptr<Tween> to(Target* target, double duration, TweenSettings settings,
                                     Properties... properties) {
        return create<Tween>(target, duration, std::move(settings), std::vector<TweenTrack>{properties(target)...});
    }

    /// Calls back on the first frame at which `delay` has passed. `stop` cancels it.
    static std::shared_ptr<Tween> delayedCall(double delay, Callback<> call);

    Tween(Owner target, double duration, TweenSettings settings, std::vector<TweenTrack> tracks);

    double duration() const override { return _duration; }
    void setDuration(double duration) { _duration = duration; }

private:
    void render(double time) override;
    void readStartValues();

    double _duration;
    Easing _easing;
    std::vector<TweenTrack> _tracks;
    std::vector<double> _from;
};

}  // namespace platform
