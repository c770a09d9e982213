/*
 * Holds at most one picture at a time. Both ways of showing release the old picture before they
 * fetch the next, and the teardown releases it ahead of the base's own.
 */
#include "vostrane/gui/base/ThumbnailHolder.h"

#include "ostrel/display/UtilsMovieClip.h"
#include "vostrane/game/AchievementAsset.h"

namespace vostrane {

void ThumbnailHolder::show(const std::optional<std::string>& thumb) {
    release();
    if (!thumb || thumb->empty()) return;
    hold(getAchievementAsset(*thumb));
}

void ThumbnailHolder::showNode(const std::string& thumb) {
    release();
    hold(getGuiThumb(thumb));
}

void ThumbnailHolder::hold(DisplayObjectPtr picture) {
    _picture = std::move(picture);
    addChild(_picture);
}

void ThumbnailHolder::release() {
    // The member is emptied before the picture is taken down, so no later call can release the
    // same picture twice.
    const DisplayObjectPtr picture = std::exchange(_picture, nullptr);
    // A GUI node is destroyed before it leaves its parent; other pictures go through
    // UtilsMovieClip.
    if (const auto node = std::dynamic_pointer_cast<GUIContainer>(picture)) {
        node->destroy();
        node->removeFromParent();
    } else {
        UtilsMovieClip::clearFromParent(picture);
    }
}

void ThumbnailHolder::destroy() {
    release();
    GUIContainer::destroy();
}

}  // namespace vostrane
