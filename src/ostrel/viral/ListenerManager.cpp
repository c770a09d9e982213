/*
 * Keeps its own list of subscriptions beside those held by the dispatchers, and changes the two
 * together. A subscription is identified by target, type and handler, which is how a second
 * identical one is refused. Subscriptions made directly on a dispatcher are unknown here, so they
 * can be neither found nor dropped through this class.
 */
#include "ostrel/viral/ListenerManager.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace ostrel {

bool ListenerManager::Subscription::is(EventDispatcher& otherTarget, std::string_view otherType,
                                       Handler otherHandler) const {
    // The handler holds a raw pointer, and a new object may get the address of a dead one. Without
    // the test of the listener's life, such an object would pass for subscribed.
    return target == Owner(&otherTarget) && type == otherType && handler == otherHandler && listener.alive();
}

bool ListenerManager::addEventListener(EventDispatcher& target, std::string_view type, Handler handler) {
    if (isListened(target, type, handler)) {
        log::debug("WARNING : ListenerManager::addEventListener() ; déjà attaché!");
        return false;
    }
    // Entries whose target or listener has died are swept out before the list grows, so they don't
    // pile up.
    std::erase_if(_subscriptions,
                  [](const Subscription& each) { return !each.target.alive() || !each.listener.alive(); });
    _subscriptions.push_back({&target, className(typeid(target)), std::string(type), handler, handler.object});
    target.addEventListener(type, handler.object, handler.method);
    return true;
}

bool ListenerManager::removeEventListener(EventDispatcher& target, std::string_view type, Handler handler) {
    if (!isListened(target, type, handler)) {
        log::debug("WARNING : ListenerManager::removeEventListener() ; non attaché!");
        return false;
    }
    target.removeEventListener(type, handler.object, handler.method);
    clearMap(target, type, handler);
    return true;
}

void ListenerManager::clearMap(EventDispatcher& target, std::string_view type, Handler handler) {
    std::erase_if(_subscriptions, [&](const Subscription& each) { return each.is(target, type, handler); });
}

bool ListenerManager::cleanTarget(EventDispatcher& target) {
    const auto isOnTarget = [owner = Owner(&target)](const Subscription& each) { return each.target == owner; };
    // The entries are erased after this loop, since erasing during it would invalidate the
    // iteration. Those with a dead listener count as well, unlike in isListened().
    for (const Subscription& each : _subscriptions) {
        if (isOnTarget(each)) target.removeEventListener(each.type, each.listener, each.handler.method);
    }
    if (std::erase_if(_subscriptions, isOnTarget) > 0) return true;
    log::debug("ListenerManager::cleanTarget() {} n'est pas écouté!", className(typeid(target)));
    return false;
}

bool ListenerManager::isListened(EventDispatcher& target, std::string_view type, Handler handler) const {
    return std::ranges::any_of(_subscriptions,
                               [&](const Subscription& each) { return each.is(target, type, handler); });
}

void ListenerManager::dump() const {
    for (auto each = _subscriptions.begin(); each != _subscriptions.end(); ++each) {
        const auto isSamePair = [&](const Subscription& other) {
            return other.target == each->target && other.type == each->type;
        };
        // Only earlier entries are searched, so a pair is logged where it first occurs: of A/x,
        // B/x, A/x the third is skipped.
        if (std::none_of(_subscriptions.begin(), each, isSamePair))
            log::debug("{} :: {}", each->targetName, each->type);
    }
}

}  // namespace ostrel
