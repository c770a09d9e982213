/// Sends events to listeners, each of which names its owner and is dropped with it.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/core/Event.h"

namespace platform {

namespace detail {

template <class Class, class E>
std::remove_cvref_t<E>* handledEvent(void (Class::*)(E));
template <class Class, class E>
std::remove_cvref_t<E>* handledEvent(void (Class::*)(E) const);

[[noreturn]] void throwWrongEventClass(const Event& event, const std::type_info& expected);

/// The event as the class that a handler takes.
template <class Method>
auto& eventFor(Event& event) {
    using Expected = std::remove_pointer_t<decltype(handledEvent(Method{}))>;
    if constexpr (std::is_same_v<Expected, Event>) {
        return event;
    } else {
        auto* typed = dynamic_cast<Expected*>(&event);
        if (!typed) throwWrongEventClass(event, typeid(Expected));
        return *typed;
    }
}

}  // namespace detail

/// A handler takes nothing, or a reference to the event's class. Listeners run by falling priority, then in the
/// order of their arrival. A dispatch skips listeners that are added or removed while it runs. Each listener is a
/// bulkhead (Guard.h): what it throws is reported, told to its owner, and the dispatch goes on with the next one.
class EventDispatcher : public Object {
public:
    EventDispatcher();
    ~EventDispatcher() override;

    /// Adding the same method of the same owner twice keeps one listener.
    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    void addEventListener(std::string_view type, T* owner, Method method, int priority = 0) {
        add(type, owner, keyOf(method), priority, [owner, method]([[maybe_unused]] Event& event) {
            if constexpr (std::is_invocable_v<Method, T*>) {
                (owner->*method)();
            } else {
                (owner->*method)(detail::eventFor<Method>(event));
            }
        });
    }

    /// A lambda is removed by `removeEventListeners`, or with its owner.
    template <class Lambda>
        requires std::is_class_v<Lambda>
    void addEventListener(std::string_view type, const Owner& owner, Lambda lambda, int priority = 0) {
        add(type, owner, MethodKey{}, priority, [handler = std::move(lambda)]([[maybe_unused]] Event& event) mutable {
            if constexpr (std::is_invocable_v<Lambda&>) {
                handler();
            } else {
                handler(detail::eventFor<decltype(&Lambda::operator())>(event));
            }
        });
    }

    template <class Method>
    void removeEventListener(std::string_view type, const Owner& owner, Method method) {
        remove(type, owner, keyOf(method));
    }

    void removeEventListeners(std::string_view type, const Owner& owner);
    void removeEventListeners(const Owner& owner);
    void removeAllEventListeners(std::string_view type);
    void removeAllEventListeners();

    bool hasEventListener(std::string_view type) const;

    void dispatchEvent(Event& event);
    void dispatchEvent(Event&& event) { dispatchEvent(event); }

    /// Listeners held by all dispatchers for living owners; for leak checks.
    static std::size_t liveListenerCount();

    /// Passes the failure on along the route of a bubbling event, up to whatever answers for it.
    void onOwnWorkFailed() override {
        if (EventDispatcher* up = eventParent()) up->onOwnWorkFailed();
    }

protected:
    /// Where a bubbling event goes next.
    virtual EventDispatcher* eventParent() const { return nullptr; }

    /// Called after a listener has been added.
    virtual void onListenerAdded(std::string_view /*type*/) {}

private:
    struct Listener;
    using Listeners = std::vector<std::shared_ptr<Listener>>;
    using MethodKey = std::array<std::byte, 2 * sizeof(void*)>;

    template <class Method>
    static MethodKey keyOf(Method method) {
        static_assert(std::is_member_function_pointer_v<Method> && sizeof(Method) <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof(Method));
        return key;
    }

    void add(std::string_view type, const Owner& owner, MethodKey key, int priority,
             std::function<void(Event&)> handler);
    void remove(std::string_view type, const Owner& owner, MethodKey key);
    void removeIf(const std::function<bool(const Listener&)>& matches);
    void notify(Event& event);
    static std::string listenerSource(const Event& event, const Listener& listener);

    /// Replaced, never changed, so that a dispatch can walk it without a copy.
    std::shared_ptr<const Listeners> _listeners;
};

}  // namespace platform
