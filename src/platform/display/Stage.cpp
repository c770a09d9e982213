/*
 * Roots the display list and hands the keyboard focus from one text control to another.
 */
#include "platform/display/Stage.h"

#include "platform/display/TextInput.h"

namespace platform {

Stage::Stage() {
    setName("stage");
    _onStage = true;
}

void Stage::setStageSize(int width, int height) {
    _stageWidth = width;
    _stageHeight = height;
}

void Stage::setFocus(const std::shared_ptr<TextInput>& input) {
    const auto former = focus();
    if (former == input) return;
    _focus = input;
    if (former) former->onFocusChanged(nullptr);
    // A `FOCUS_OUT` listener may have moved the focus on already; then this input is told nothing.
    if (input && focus() == input) input->onFocusChanged(this);
}

DisplayObject* Stage::hitTest(Point point, bool forTouch) {
    DisplayObject* hit = Sprite::hitTest(point, forTouch);
    return hit ? hit : this;
}

}  // namespace platform
