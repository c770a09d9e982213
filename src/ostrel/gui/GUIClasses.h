/// The node classes that the GUI asset catalogue may name.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "ostrel/gui/GUIContainer.h"
#include "platform/core/ClassRegistry.h"

namespace ostrel {

/// From a dotted class name to a factory that takes the asset id.
using GUIClasses = ClassRegistry<GUIContainer, const std::string&>;

/// A popup or a screen names its own asset, and is made without the id.
template <class Node>
std::shared_ptr<GUIContainer> createGUINode([[maybe_unused]] const std::string& assetId) {
    if constexpr (std::is_constructible_v<Node, std::string>) {
        return create<Node>(assetId);
    } else {
        return create<Node>();
    }
}

/// Registers each class as the package, a dot and its own name.
template <class... Nodes>
void registerGUIClasses(std::string_view package) {
    (GUIClasses::getInstance().add(std::string(package) + "." + className(typeid(Nodes)), createGUINode<Nodes>), ...);
}

}  // namespace ostrel
