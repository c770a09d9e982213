/// The lifetime model: objects that own callbacks, and the handle by which a callback knows its owner.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

namespace platform {

class Object;

/// A weak handle on an Object, wherever that lives: shared, on the stack, a member or a singleton.
class Owner {
public:
    /// Holds a shared owner alive for the length of a call. False when the owner is gone.
    struct Pin {
        bool alive = false;
        std::shared_ptr<const Object> keep;
        explicit operator bool() const { return alive; }
    };

    Owner() = default;
    Owner(const Object* object);

    template <class T>
    Owner(const std::shared_ptr<T>& object) : Owner(object.get()) {}

    bool alive() const;
    Pin pin() const;

    /// The owner while it lives, else null; for naming it in a report.
    const Object* get() const;
    /// This owner while it lives, else `fallback`.
    Owner orElse(const Object* fallback) const { return get() ? *this : Owner(fallback); }
    bool operator==(const Owner& other) const;

private:
    std::weak_ptr<const Object*> _anchor;
};

/// Base of everything that listens, waits or is called back. Its callbacks end with it.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Cancels every listener, timer, tween and request callback registered so far with this object as its owner.
    void dropCallbacks();

    /// Told by a plain call, once the loop has reported it, that a piece of this object's work (a listener, a task,
    /// a frame module, an animation) threw. A display node passes it to its parent and a popup leaves on it, so that
    /// content that failed halfway never keeps a modal popup with no way out. Nothing by default.
    virtual void onOwnWorkFailed() {}

protected:
    /// Runs right after construction by `create`, when virtual calls and `shared` work.
    virtual void onCreated() {}

private:
    friend class Owner;
    friend void finishCreation(Object& object);

    mutable std::shared_ptr<const Object*> _anchor;
    bool _isShared = false;
};

void finishCreation(Object& object);

/// Calls `onOwnWorkFailed` of the owner, if it lives, as a bulkhead of its own: what that throws is reported with
/// no owner, so it is told to nobody (Guard.h).
void tellWorkFailed(const Owner& owner);

/// Makes a shared object; the only way in which display nodes are made.
template <class T, class... Args>
std::shared_ptr<T> create(Args&&... arguments) {
    auto object = std::make_shared<T>(std::forward<Args>(arguments)...);
    finishCreation(*object);
    return object;
}

/// The shared pointer of an object made by `create`: `shared(this)`.
template <class T>
std::shared_ptr<T> shared(T* object) {
    return object ? std::shared_ptr<T>(object->shared_from_this(), object) : nullptr;
}

/// The name of a class with its namespaces: "ostrel::PopUp".
std::string qualifiedClassName(const std::type_info& type);

/// The name of a class without its namespaces: "PopUp".
std::string className(const std::type_info& type);

}  // namespace platform
