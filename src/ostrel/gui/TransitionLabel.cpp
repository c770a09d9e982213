/*
 * Plays a clip, a tween or both once, and then tells the owner. The start method works out the
 * duration, registers with TransitionMgr and enters PlayFrames; from then on each doAction pass
 * sets the clip's frame from the clock. The transition ends when its time is up and no tween is
 * still to report, or a few passes after the tween completes, through WaitEnd. Both ways lead to
 * end, which destroys the label before it calls the owner back. Between passes the owner's
 * meanwhile work is advanced by stepMeanwhile, at most one piece per frame.
 */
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
/// The frames of the scheduler's passes.
constexpr int FRAMES_PER_PASS = 2;
/// Below the scheduler's passes, so that a frame whose pass ends the transition gives the work no piece.
constexpr int MEANWHILE_PRIORITY = -1;
/// How long past its time a transition waits for a tween that has yet to report.
constexpr Milliseconds TWEEN_GRACE = 1'000;

Milliseconds toMilliseconds(double seconds) {
    return toInt64(roundHalfUp(seconds * MILLISECONDS_PER_SECOND));
}

}  // namespace

void TransitionLabel::start(std::shared_ptr<Tween> tween, Callback<> then) {
    // Stored before the early exit below, so that a transition with nothing to play still calls
    // its owner back.
    _then = std::move(then);
    const auto frames = clip();
    if (!frames && !tween) return end();
    if (frames) frames->stop();
    TransitionMgr::getInstance().registerTransition(*this);
    _startTime = monotonicTime();
    // None in the frame that started it.
    _lastPieceFrame = EventLoop::getInstance().framesRun();
    // A tween without a clip counts as one frame long, which is also the length it gets if it has
    // no duration of its own.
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
    // A duration that is not a number means that the tween takes the clip's length.
    if (std::isnan(_tween->duration())) _tween->setDuration(static_cast<double>(frameTime) / MILLISECONDS_PER_SECOND);
    // The longer of the two decides, delay included: a clip of 500 ms with a tween of 0.4 s after
    // a delay of 0.3 s gives 700 ms.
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
        // The frame follows the clock, not the number of passes, so a slow pass skips frames
        // instead of stretching the clip. With 20 frames over 1000 ms, 250 ms gives frame 5; the
        // cap on the elapsed time keeps the result from exceeding the frame count.
        frames->setCurrentFrame(static_cast<int>(std::min(elapsed, _duration) * frames->numFrames() / _duration));
    }
    const bool tweenWillReport = _tween && _tween->isActive() && elapsed < _duration + TWEEN_GRACE;
    if (elapsed >= _duration && !tweenWillReport) return end();
    stepMeanwhile();
}

void TransitionLabel::onTweenComplete() {
    log::debug("onTweenComplete {}", describe());
    // The first waiting pass lowers this to 1 and the second ends the transition. The clip's frame
    // is no longer moved meanwhile.
    _passesLeft = PASSES_AFTER_TWEEN;
    _mode = Mode::WaitEnd;
}

void TransitionLabel::waitEnd() {
    if (--_passesLeft == 0) return end();
    stepMeanwhile();
}

void TransitionLabel::doMeanwhile(Callback<bool()> step) {
    // A transition that ended as it started runs no work.
    if (_mode == Mode::Skip) return;
    _meanwhile = std::move(step);
    EventLoop::getInstance().addEventListener(EventLoop::ENTER_FRAME, this, &TransitionLabel::stepMeanwhile,
                                              MEANWHILE_PRIORITY);
}

std::size_t TransitionLabel::meanwhileFramesLeft() const {
    // The pass that ends the transition takes no piece, hence the minus one: two passes left give
    // 3 frames, one gives 1.
    if (_mode == Mode::WaitEnd) return static_cast<std::size_t>(std::max(1, _passesLeft * FRAMES_PER_PASS - 1));
    const double left = static_cast<double>(_duration - (monotonicTime() - _startTime)) * EventLoop::FRAMES_PER_SECOND /
                        MILLISECONDS_PER_SECOND;
    return static_cast<std::size_t>(std::max(1.0, std::ceil(left)));
}

// Called by the passes and by every frame: the first call of a frame takes the piece.
void TransitionLabel::stepMeanwhile() {
    const std::uint64_t frame = EventLoop::getInstance().framesRun();
    if (!_meanwhile || _mode == Mode::Skip || frame == _lastPieceFrame) return;
    _lastPieceFrame = frame;
    if (!_meanwhile()) stopMeanwhile();
}

void TransitionLabel::stopMeanwhile() {
    _meanwhile = {};
    if (auto* loop = findSingleton<EventLoop>()) {
        loop->removeEventListener(EventLoop::ENTER_FRAME, this, &TransitionLabel::stepMeanwhile);
    }
}

void TransitionLabel::end() {
    // The callback may drop the owner's last reference, and END is still to be sent after it.
    const auto keepAlive = shared(this);
    if (_tween && _tween->isActive()) _tween->complete();
    // Taken out of the field before anything is torn down, so that it runs once and a forgetThen
    // during destroy cannot lose it.
    const Callback<> then = std::exchange(_then, {});
    stopMeanwhile();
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
    stopMeanwhile();
    if (auto* manager = findSingleton<TransitionMgr>()) manager->unregisterTransition(*this);
    // The field is emptied first, so code that runs while the tween stops finds no tween here.
    if (const auto running = std::exchange(_tween, nullptr)) running->stop();
    GUILabel::destroy();
}

}  // namespace ostrel
