/// Operations on trees of display objects: freeing them, and driving their animations.
#pragma once

#include <string>
#include <string_view>

#include "ostrel/Namespace.h"
#include "platform/display/DisplayObject.h"

namespace platform {
class Armature;
class Clip;
namespace native {
class Node;
}
}  // namespace platform

namespace ostrel::UtilsMovieClip {

/// Frees every child. Takes null.
void removeAll(const std::shared_ptr<Sprite>& container);

/// Stops the animations below the object, then clears it from its parent. Takes null.
void free(const DisplayObjectPtr& clip);

/// Detaches the object, disposes of it and drops the listeners of its whole tree, and the parent forgets the child of
/// its name (`NamedChildren`). One without a parent is left alone.
void clearFromParent(const DisplayObjectPtr& clip);

void recursiveStop(DisplayObject& clip);

/// Resumes asset instances only, not plain clips.
void recursivePlay(DisplayObject& clip);

// These reach every clip of the tree. Stepping past an end pauses the clip at its other end.

void recursiveNextFrame(DisplayObject& clip, bool isLoop = false);
void recursivePrevFrame(DisplayObject& clip, bool isLoop = false);
void recursiveGotoAndStop(DisplayObject& clip, int frame);
void recursiveGotoAndPlay(DisplayObject& clip, int frame);
void recursivePlayForClass(DisplayObject& clip, bool (*isOfClass)(const Clip&));

/// Armatures have no frames to go to.
inline void recursiveGotoAndStopDB(Armature& /*clip*/, int /*frame*/) {}

/// Smooths the bitmaps below a node of the native display list.
void recursiveSmooth(native::Node& clip);

/// From "a.b.Name" to "a.b::Name", and back.
std::string convertToID(std::string_view className);
std::string convertToClass(std::string_view id);

}  // namespace ostrel::UtilsMovieClip
