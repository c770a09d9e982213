/*
 * Turns frame numbers into child changes. Every jump, step and tick ends in showFrame(), which
 * poses the layers that show and adds or removes those whose state differs from `_entered`.
 * setPlaying() ties the clip to the event loop only while there is more than one frame to play.
 */
#include "platform/canvas/TimelineClip.h"

#include <algorithm>

#include "platform/core/EventLoop.h"

namespace platform::native {

void TimelineClip::setTimeline(Timeline timeline) {
    // The old timeline is emptied before its nodes leave, so code that runs during a removal finds
    // no layers to walk.
    for (const auto& layer : std::exchange(_timeline, {}).layers) removeChild(*layer.node);
    _timeline = std::move(timeline);
    _timeline.frameCount = std::max(1, _timeline.frameCount);
    _entered.assign(_timeline.layers.size(), false);
    // The wish to play is unchanged, but the new frame count may change isPlaying(), so the
    // subscription is settled again.
    setPlaying(_playing);
    showFrame(1);
}

void TimelineClip::play() {
    setPlaying(true);
}

void TimelineClip::stop() {
    setPlaying(false);
}

void TimelineClip::nextFrame() {
    TimelineClip::gotoAndStop(_frame + 1);
}

void TimelineClip::prevFrame() {
    TimelineClip::gotoAndStop(_frame - 1);
}

void TimelineClip::gotoAndStop(int frame) {
    setPlaying(false);
    showFrame(frame);
}

void TimelineClip::gotoAndPlay(int frame) {
    setPlaying(true);
    showFrame(frame);
}

int TimelineClip::frameOf(std::string_view label) const {
    const auto found = _timeline.labels.find(label);
    if (found == _timeline.labels.end())
        throw Error("the clip \"{}\" has no frame labelled \"{}\"", definitionName(), label);
    return found->second;
}

void TimelineClip::setPlaying(bool playing) {
    _playing = playing;
    if (isPlaying()) {
        EventLoop::getInstance().addEventListener(EventLoop::ENTER_FRAME, this, &TimelineClip::advance);
    } else {
        EventLoop::getInstance().removeEventListener(EventLoop::ENTER_FRAME, this, &TimelineClip::advance);
    }
}

void TimelineClip::advance() {
    // With 3 frames, 2 leads to 3 and 3 leads to 3 % 3 + 1 = 1. setTimeline() keeps the count at 1
    // or more, so the remainder is defined.
    showFrame(_frame % _timeline.frameCount + 1);
}

void TimelineClip::showFrame(int frame) {
    const auto self = weak_from_this().lock();
    _frame = std::clamp(frame, 1, _timeline.frameCount);
    int depth = 0;
    for (std::size_t i = 0; i < _timeline.layers.size(); ++i) {
        const auto node = _timeline.layers[i].node;
        const Track& track = _timeline.layers[i].track;
        const bool shows = track.shows(_frame);
        if (shows) track.pose(*node, _frame);
        if (shows != _entered[i]) {
            // Noted before the child changes, so a nested showFrame() does not repeat the change.
            _entered[i] = shows;
            shows ? addChildAt(node, depth) : removeChild(*node);
        }
        // Counts only layers that are children now: with the second of three hidden, the third
        // enters at depth 1.
        if (node->parent() == this) ++depth;
    }
}

}  // namespace platform::native
