/*
 * Keeps listeners in a list that is replaced, not edited, whenever one is added or removed. A
 * dispatch walks the list it found at its start, so handlers may add and remove freely: a new
 * listener waits for the next dispatch, while a removed one is skipped at once through its
 * `removed` flag. Owners are held weakly and pinned for each call, and listeners whose owner is
 * gone are dropped at the next change.
 */
#include "platform/core/EventDispatcher.h"

#include <algorithm>

#include "platform/core/Error.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"

namespace platform {

Event::~Event() = default;

void detail::throwWrongEventClass(const Event& event, const std::type_info& expected) {
    throw Error("event \"{}\" is a {}, but its handler takes a {}", event.type(), className(typeid(event)),
                className(expected));
}

// Links itself into the chain when made and out of it when destroyed. Its neighbours point at its
// address, so it cannot be copied, and as the chain's head belongs to a thread, it must be
// destroyed on the thread that made it.
struct EventDispatcher::Listener {
    Listener() : next(first) {
        if (next) next->previous = this;
        first = this;
    }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener() {
        (previous ? previous->next : first) = next;
        if (next) next->previous = previous;
    }

    std::string type;
    Owner owner;
    MethodKey key{};
    int priority = 0;
    std::function<void(Event&)> handler;
    // Lets a dispatch that still holds an older list pass over this listener.
    bool removed = false;

    /// All listeners form one chain, so that they can be counted.
    static inline thread_local Listener* first = nullptr;
    Listener* previous = nullptr;
    Listener* next;
};

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() {
    // Marks the listeners as removed, so a dispatch still walking the list calls none of them.
    removeAllEventListeners();
}

void EventDispatcher::add(std::string_view type, const Owner& owner, MethodKey key, int priority,
                          std::function<void(Event&)> handler) {
    Listeners listeners;
    if (_listeners) {
        listeners.reserve(_listeners->size() + 1);
        for (const auto& other : *_listeners) {
            // Adding the same method of the same owner for the same type again changes nothing,
            // not even the priority. Functions with an empty key cannot be compared and are added
            // each time.
            if (key != MethodKey{} && other->key == key && other->owner == owner && other->type == type) return;
            if (other->owner.alive()) listeners.push_back(other);
        }
    }
    auto listener = std::make_shared<Listener>();
    listener->type = type;
    listener->owner = owner;
    listener->key = key;
    listener->priority = priority;
    listener->handler = std::move(handler);
    // Goes before the first listener of lower priority, so equals keep the order in which they
    // came: a new 5 in 5, 0, 0 takes the second place.
    const auto place = std::ranges::find_if(listeners, [&](const auto& other) { return other->priority < priority; });
    listeners.insert(place, std::move(listener));
    _listeners = std::make_shared<const Listeners>(std::move(listeners));
    // Comes last, when the new list is in place; a repeated listener returns earlier and does not
    // get here.
    onListenerAdded(type);
}

void EventDispatcher::removeIf(const std::function<bool(const Listener&)>& matches) {
    // Held until the end: what a handler captured may run a destructor that comes back here.
    const auto before = _listeners;
    if (!before) return;
    Listeners kept;
    for (const auto& listener : *before) {
        // The flag reaches older lists too, because they share the listener objects.
        listener->removed = matches(*listener) || !listener->owner.alive();
        if (!listener->removed) kept.push_back(listener);
    }
    // No list stands for no listeners, which lets notify() return at once.
    _listeners = kept.empty() ? nullptr : std::make_shared<const Listeners>(std::move(kept));
}

void EventDispatcher::remove(std::string_view type, const Owner& owner, MethodKey key) {
    removeIf([&](const Listener& each) { return each.key == key && each.owner == owner && each.type == type; });
}

void EventDispatcher::removeEventListeners(std::string_view type, const Owner& owner) {
    removeIf([&](const Listener& each) { return each.owner == owner && each.type == type; });
}

void EventDispatcher::removeEventListeners(const Owner& owner) {
    removeIf([&](const Listener& each) { return each.owner == owner; });
}

void EventDispatcher::removeAllEventListeners(std::string_view type) {
    removeIf([&](const Listener& each) { return each.type == type; });
}

void EventDispatcher::removeAllEventListeners() {
    removeIf([](const Listener&) { return true; });
}

// Checks the owners as well, since dead listeners stay in the list until its next change.
bool EventDispatcher::hasEventListener(std::string_view type) const {
    return _listeners && std::ranges::any_of(
                             *_listeners, [&](const auto& each) { return each->type == type && each->owner.alive(); });
}

void EventDispatcher::dispatchEvent(Event& event) {
    // Keeps a dispatcher with a shared owner alive, even if a handler drops the last other
    // reference.
    const auto keep = weak_from_this().lock();
    event._target = this;
    // Cleared so that an event stopped in an earlier dispatch can be sent again.
    event._stopped = event._stoppedAtOnce = false;
    if (!event.bubbles()) {
        notify(event);
        return;
    }
    // The route is fixed first: a handler may take any of these nodes out of the tree.
    std::vector<std::pair<EventDispatcher*, std::shared_ptr<Object>>> route;
    for (auto* node = this; node; node = node->eventParent()) route.emplace_back(node, node->weak_from_this().lock());
    for (const auto& [node, pin] : route) {
        node->notify(event);
        // Tested only after a node's listeners have run, which is why stopPropagation() does not
        // cut them short; notify() handles the immediate stop.
        if (event._stopped) break;
    }
}

void EventDispatcher::notify(Event& event) {
    // This copy keeps the list and its handlers alive when a handler changes `_listeners`.
    const auto listeners = _listeners;
    if (!listeners) return;
    event._currentTarget = this;
    for (const auto& listener : *listeners) {
        if (listener->removed || listener->type != event.type()) continue;
        // The pin lasts through the call, so a handler may release its own shared owner. A
        // listener whose owner has gone is passed over.
        if (const auto pin = listener->owner.pin()) {
            guard(
                event.type(), [&] { return listenerSource(event, *listener); }, listener->owner,
                [&] { listener->handler(event); });
        }
        if (event._stoppedAtOnce) return;
    }
}

// Kept out of line, so that the path of a listener that returns costs nothing more.
std::string EventDispatcher::listenerSource(const Event& event, const Listener& listener) {
    const Object* owner = listener.owner.get();
    return fmt::format("{} on \"{}\"", owner ? qualifiedClassName(typeid(*owner)) : "listener", event.type());
}

// Counts across all dispatchers of the calling thread. Removed listeners that a running dispatch
// still holds are left out, as are those whose owner is gone.
std::size_t EventDispatcher::liveListenerCount() {
    std::size_t count = 0;
    for (const Listener* each = Listener::first; each; each = each->next) {
        if (!each->removed && each->owner.alive()) ++count;
    }
    return count;
}

}  // namespace platform
