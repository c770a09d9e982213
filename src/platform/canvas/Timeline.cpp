/*
 * Places a node for a frame by blending the two key frames around it. The result depends on the
 * frame alone, so frames may be asked for in any order.
 */
#include "platform/canvas/Timeline.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas/Node.h"

namespace platform::native {

void Track::pose(Node& node, int frame) const {
    if (keys.empty()) return;
    const auto next = std::ranges::upper_bound(keys, frame, {}, &KeyFrame::frame);
    const KeyFrame& from = next == keys.begin() ? *next : *(next - 1);
    const KeyFrame& to = next == keys.end() ? from : *next;
    // With keys at frames 1 and 5, frame 3 gives (3 - 1) / (5 - 1) = 0.5. Outside the keys both
    // ends are one key, and the test avoids a division by zero.
    const double share = from.frame == to.frame ? 0 : static_cast<double>(frame - from.frame) / (to.frame - from.frame);
    const auto mix = [share](double start, double end) { return std::lerp(start, end, share); };

    node.setPosition({mix(from.pose.position.x, to.pose.position.x), mix(from.pose.position.y, to.pose.position.y)});
    node.setScale(mix(from.pose.scale.x, to.pose.scale.x), mix(from.pose.scale.y, to.pose.scale.y));
    node.setRotation(mix(from.pose.rotation, to.pose.rotation));
    node.setAlpha(mix(from.pose.alpha, to.pose.alpha));
}

}  // namespace platform::native
