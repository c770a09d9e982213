#include "ostrel/gui/TransitionLabel.h"

#include <algorithm>
#include <cmath>

#include "ostrel/gui/GUIEvents.h"
#include "ostrel/gui/TransitionMgr.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Log.h"
#include "platform/display/Clip.h"
#include "platform/tween/Tween.h"

namespace ostrel {
namespace {

constexpr double MILLISECONDS_PER_SECOND = 1000;
constexpr int PASSES_AFTER_TWEEN = 2;
/// How long past its time a transition waits for a tween that has yet to report.
constexpr Milliseconds TWEEN_GRACE = 1'000;

Milliseconds toMilliseconds(double seconds) {
    return toInt64(roundHalfUp(seconds * MILLISECONDS_PER_SECOND));
}

}  // namespace

void TransitionLabel::start(std::shared_ptr<Tween> tween, Callback<> then) {
    _then = std::move(then);
    const auto frames = clip();
    if (!frames && !tween) return end();
    if (frames) frames->stop();
    TransitionMgr::getInstance().registerTransition(*this);
    _startTime = monotonicTime();
    const double frameCount = frames ? frames->numFrames() : 1;
    follow(std::move(tween), toMilliseconds(frameCount / EventLoop::FRAMES_PER_SECOND));
    setInitMode();
    dispatchEvent(TransitionLabelEvent(TransitionLabelEvent::START));
}

void TransitionLabel::follow(std::shared_ptr<Tween> tween, Milliseconds frameTime) {
    if (_tween && _tween != tween) _tween->stop();
    _tween = std::move(tween);
    _duration = frameTime;
    if (!_tween) return;
    if (std::isnan(_tween->duration())) _tween->setDuration(static_cast<double>(frameTime) / MILLISECONDS_PER_SECOND);
    _duration = std::max(frameTime, toMilliseconds(_tween->duration() + _tween->delay()));
    _tween->setOnComplete({this, &TransitionLabel::onTweenComplete});
}

void TransitionLabel::doAction() {
    switch (_mode) {
        case Mode::PlayFrames: return playFrames();
        case Mode::WaitEnd: return waitEnd();
        case Mode::Skip: return;
    }
}

void TransitionLabel::playFrames() {
    const Milliseconds elapsed = monotonicTime() - _startTime;
    if (const auto frames = clip()) {
        frames->setCurrentFrame(static_cast<int>(std::min(elapsed, _duration) * frames->numFrames() / _duration));
    }
    const bool tweenWillReport = _tween && _tween->isActive() && elapsed < _duration + TWEEN_GRACE;
    if (elapsed >= _duration && !tweenWillReport) return end();
    stepMeanwhile();
}

void TransitionLabel::onTweenComplete() {
    log::debug("onTweenComplete {}", describe());
    _passesLeft = PASSES_AFTER_TWEEN;
    _mode = Mode::WaitEnd;
}

void TransitionLabel::waitEnd() {
    if (--_passesLeft == 0) return end();
    stepMeanwhile();
}

void TransitionLabel::stepMeanwhile() {
    if (_meanwhile && !_meanwhile()) _meanwhile = {};
}

void TransitionLabel::end() {
    const auto keepAlive = shared(this);
    if (_tween && _tween->isActive()) _tween->complete();
    const Callback<> then = std::exchange(_then, {});
    _meanwhile = {};
    destroy();
    then();
    dispatchEvent(TransitionLabelEvent(TransitionLabelEvent::END));
}

DisplayObjectPtr TransitionLabel::content() {
    const auto first = numChildren() > 0 ? std::dynamic_pointer_cast<GUIContainer>(getChildAt(0)) : nullptr;
    return first ? first->content() : nullptr;
}

std::shared_ptr<Clip> TransitionLabel::clip() {
    return std::dynamic_pointer_cast<Clip>(content());
}

void TransitionLabel::destroy() {
    setModeSkip();
    if (auto* manager = findSingleton<TransitionMgr>()) manager->unregisterTransition(*this);
    if (const auto running = std::exchange(_tween, nullptr)) running->stop();
    GUILabel::destroy();
}

}  // namespace ostrel
