/*
 * Walks display trees from the root down, in two ways. `forEachClip` visits the clips without
 * stopping at a `Playback`, while `recursiveStop` and `recursivePlay` hand over to a `Playback`
 * and go no deeper there. Freeing stops the animations first, then has the parent forget the name,
 * and detaches the object before its listeners are dropped.
 */
#include "ostrel/display/UtilsMovieClip.h"

#include <functional>

#include "ostrel/display/NamedChildren.h"
#include "ostrel/display/Playback.h"
#include "platform/canvas/BitmapNode.h"
#include "platform/canvas/Sprite.h"
#include "platform/core/Log.h"
#include "platform/display/Clip.h"
#include "platform/display/Sprite.h"

namespace ostrel::UtilsMovieClip {
namespace {

// Returns a copy, whose shared pointers keep the children alive and the caller's loop valid if a
// callback changes the container.
std::vector<DisplayObjectPtr> childrenOf(const DisplayObject& object) {
    const auto* container = dynamic_cast<const Sprite*>(&object);
    return container ? container->children() : std::vector<DisplayObjectPtr>();
}

void forEachClip(DisplayObject& root, const std::function<void(Clip&)>& act) {
    if (auto* clip = dynamic_cast<Clip*>(&root)) act(*clip);
    for (const DisplayObjectPtr& child : childrenOf(root)) forEachClip(*child, act);
}

void dropListeners(DisplayObject& root) {
    root.removeAllEventListeners();
    for (const DisplayObjectPtr& child : childrenOf(root)) dropListeners(*child);
}

void stepClips(DisplayObject& root, int step) {
    forEachClip(root, [step](Clip& clip) {
        const int frame = clip.currentFrame() + step;
        if (frame < 0 || frame >= clip.numFrames()) clip.pause();
        // Adding the length keeps the left side from being negative: of 10 frames, 9 + 1 gives 20
        // % 10 = 0, and 0 - 1 gives 9 % 10 = 9. The clip needs at least one frame.
        clip.setCurrentFrame((frame + clip.numFrames()) % clip.numFrames());
    });
}

std::string replaceLast(std::string_view text, std::string_view from, std::string_view to) {
    std::string result(text);
    // Text without a match comes back unchanged, as a class name without a package does.
    const auto place = result.rfind(from);
    return place == std::string::npos ? result : result.replace(place, from.size(), to);
}

}  // namespace

// Takes child 0 anew each round, since `free` detaches it and the rest move down.
void removeAll(const std::shared_ptr<Sprite>& container) {
    while (container && container->numChildren() > 0) free(container->getChildAt(0));
}

void free(const DisplayObjectPtr& clip) {
    if (!clip) return log::debug("Warning : UtilsMovieClip::free:: null deja null.");
    // An object that is no `Sprite` is cleared without being stopped.
    if (dynamic_cast<Sprite*>(clip.get())) recursiveStop(*clip);
    clearFromParent(clip);
}

void clearFromParent(const DisplayObjectPtr& clip) {
    if (!clip || !clip->parent()) return;
    // `clip` may be the parent's own reference.
    const DisplayObjectPtr object = shared(clip.get());
    // Before the removal, whose listeners might end the parent.
    if (auto* named = dynamic_cast<NamedChildren*>(object->parent()); named && !object->name().empty()) {
        named->forgetChild(object->name());
    }
    object->removeFromParent();
    object->dispose();
    // Comes last, so that listeners to the removal still hear of it.
    dropListeners(*object);
}

void recursiveStop(DisplayObject& clip) {
    if (auto* playback = dynamic_cast<Playback*>(&clip)) return playback->pause();
    if (auto* leaf = dynamic_cast<Clip*>(&clip)) leaf->pause();
    for (const DisplayObjectPtr& child : childrenOf(clip)) recursiveStop(*child);
}

void recursivePlay(DisplayObject& clip) {
    if (auto* playback = dynamic_cast<Playback*>(&clip)) return playback->play();
    for (const DisplayObjectPtr& child : childrenOf(clip)) recursivePlay(*child);
}

void recursiveNextFrame(DisplayObject& clip, bool /*isLoop*/) {
    stepClips(clip, 1);
}

void recursivePrevFrame(DisplayObject& clip, bool /*isLoop*/) {
    stepClips(clip, -1);
}

void recursiveGotoAndStop(DisplayObject& clip, int frame) {
    forEachClip(clip, [frame](Clip& each) {
        each.pause();
        // The frame is passed on as given, not wrapped into the clip's length as `stepClips` does.
        each.setCurrentFrame(frame);
    });
}

void recursiveGotoAndPlay(DisplayObject& clip, int frame) {
    forEachClip(clip, [frame](Clip& each) {
        each.setCurrentFrame(frame);
        each.play();
    });
}

void recursivePlayForClass(DisplayObject& clip, bool (*isOfClass)(const Clip&)) {
    forEachClip(clip, [isOfClass](Clip& each) {
        if (isOfClass(each)) each.play();
    });
}

void recursiveSmooth(native::Node& clip) {
    if (auto* bitmap = dynamic_cast<native::BitmapNode*>(&clip)) bitmap->setSmoothing(true);
    if (const auto* container = dynamic_cast<native::Sprite*>(&clip)) {
        for (const auto& child : container->children()) recursiveSmooth(*child);
    }
}

std::string convertToID(std::string_view className) {
    // A name that has "::" already is kept: replacing its last dot would turn "a.b::Name" into
    // "a::b::Name".
    return className.find("::") == std::string_view::npos ? replaceLast(className, ".", "::") : std::string(className);
}

std::string convertToClass(std::string_view id) {
    return replaceLast(id, "::", ".");
}

}  // namespace ostrel::UtilsMovieClip
