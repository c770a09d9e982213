/*
 * Renders the tree of nodes into a bitmap of the stage's size and turns a click into an event for
 * the node under it.
 */
#include "platform/canvas/Stage.h"

#include <algorithm>

#include "platform/core/Environment.h"

namespace platform::native {

Stage::Stage()
    : _stageWidth(Environment::getInstance().screenWidth), _stageHeight(Environment::getInstance().screenHeight) {}

void Stage::setStageSize(int width, int height) {
    change(_stageWidth, width);
    change(_stageHeight, height);
}

bool Stage::isBlank() const {
    return std::ranges::none_of(children(), &Node::visible);
}

void Stage::render(Bitmap& target) const {
    // A transparent bitmap of the right size is cleared and used again; in all other cases a new
    // one takes its place.
    if (target.transparent() && target.rect() == PixelRect{0, 0, _stageWidth, _stageHeight}) {
        target.fill(0);
    } else {
        target = Bitmap(_stageWidth, _stageHeight);
    }
    drawInto(target, {}, {}, _quality);
}

bool Stage::click(Point position) {
    const auto hit = shared(hitTest(position));
    if (hit) hit->dispatchEvent(ClickEvent(position));
    return hit != nullptr;
}

}  // namespace platform::native
