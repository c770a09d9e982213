/// The base classes by which a symbol library tells the GUI description generator what its symbols are.
#pragma once

#include "ostrel/Namespace.h"
#include "platform/canvas/Sprite.h"

namespace ostrel {

/// Holds the symbols of one group of the catalogue. It is not described itself.
class GUITemplate : public native::Sprite {};

/// A container: its children become nodes of their own.
class AssetTemplate : public native::Sprite {};
class VlemButtonTemplate : public AssetTemplate {};
class InteractiveLabelTemplate : public AssetTemplate {};
class TransitionLabelTemplate : public AssetTemplate {};

/// The graphic of an invisible touch area.
class HitZone : public native::Sprite {};

/// Registers these classes and VlemTextField in the package "net.korvel.ostrel.gui.templates".
void registerGUITemplates();

}  // namespace ostrel
