/// Named-child slots: typed references that the builder fills from the instance names of a layout.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ostrel/Namespace.h"
#include "platform/display/DisplayObject.h"

namespace ostrel {

/// What a slot holds whatever the class of its node.
class SlotBase {
public:
    explicit operator bool() const { return !_node.expired(); }
    void reset() { _node.reset(); }

protected:
    DisplayObjectPtr find() const { return _node.lock(); }
    DisplayObjectPtr require() const;

private:
    friend class Slots;

    std::weak_ptr<DisplayObject> _node;
    std::string _name;
};

/// A weak reference to a named child. Going through an empty slot is an error that names it.
template <class T>
class Slot : public SlotBase {
public:
    std::shared_ptr<T> operator->() const { return std::static_pointer_cast<T>(require()); }
    T& operator*() const { return static_cast<T&>(*require()); }
    /// None for an empty slot.
    std::shared_ptr<T> get() const { return std::static_pointer_cast<T>(find()); }
};

/// The slots of one node, as its classes declare them in `bindSlots`.
class Slots {
public:
    /// Building the node fails when its layout has no such child, or one of another class.
    template <class T>
    void bind(std::string_view name, Slot<T>& slot) {
        add(name, slot, isA<T>, true);
    }

    /// Binds "mcStar0", "mcStar1"... for the prefix "mcStar".
    template <class T, std::size_t Count>
    void bind(std::string_view prefix, std::array<Slot<T>, Count>& slots, std::size_t firstNumber = 0) {
        for (std::size_t index = 0; index < Count; ++index) {
            bind(std::string(prefix) + std::to_string(firstNumber + index), slots[index]);
        }
    }

    /// The slot stays empty when the layout has no such child.
    template <class T>
    void bindOptional(std::string_view name, Slot<T>& slot) {
        add(name, slot, isA<T>, false);
    }

private:
    friend class GUIContainer;

    using ClassTest = bool (*)(const DisplayObject&);

    struct Binding {
        SlotBase* slot;
        ClassTest accepts;
        bool required;
    };

    template <class T>
    static bool isA(const DisplayObject& node) {
        return dynamic_cast<const T*>(&node) != nullptr;
    }

    void add(std::string_view name, SlotBase& slot, ClassTest accepts, bool required);
    void fill(const DisplayObjectPtr& child, const std::function<std::string()>& describeOwner);
    void checkRequired(const std::function<std::string()>& describeOwner) const;
    /// The slots of that name let go of their node.
    void empty(std::string_view name);

    std::vector<Binding> _bindings;
};

}  // namespace ostrel
