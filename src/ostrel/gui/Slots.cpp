/*
 * Matches the children of a node to its typed slots by instance name. Bindings are recorded
 * through add, fill points them at a child as it comes, and checkRequired throws for a required
 * slot that is still empty. Nodes are held weakly, so a slot also turns empty when its node dies.
 */
#include "ostrel/gui/Slots.h"

#include "platform/core/Error.h"

namespace ostrel {

DisplayObjectPtr SlotBase::require() const {
    auto node = _node.lock();
    if (!node) throw Error("the slot \"{}\" is empty", _name);
    return node;
}

void Slots::add(std::string_view name, SlotBase& slot, ClassTest accepts, bool required) {
    slot._name = name;
    _bindings.push_back({&slot, accepts, required});
}

void Slots::fill(const DisplayObjectPtr& child, const std::function<std::string()>& describeOwner) {
    for (const Binding& binding : _bindings) {
        if (binding.slot->_name != child->name()) continue;
        const DisplayObject& node = *child;
        // Tested before the node is stored, because Slot later casts it statically to its class
        // without checking again.
        if (!binding.accepts(node)) {
            throw Error("{} cannot take a {} as its child \"{}\"", describeOwner(), className(typeid(node)),
                        node.name());
        }
        // The loop goes on, so two slots bound to the same name both receive the child.
        binding.slot->_node = child;
    }
}

void Slots::empty(std::string_view name) {
    for (const Binding& binding : _bindings) {
        if (binding.slot->_name == name) binding.slot->reset();
    }
}

void Slots::checkRequired(const std::function<std::string()>& describeOwner) const {
    for (const Binding& binding : _bindings) {
        if (binding.required && !*binding.slot) {
            throw Error("{} has no child \"{}\"", describeOwner(), binding.slot->_name);
        }
    }
}

}  // namespace ostrel
