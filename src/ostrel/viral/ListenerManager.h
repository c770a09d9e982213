/// A register of subscriptions, so that none is made twice and all those on one target can be dropped at once.
#pragma once

#include <string>
#include <vector>

#include "ostrel/Namespace.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Singleton.h"

namespace ostrel {

class ListenerManager : public Singleton<ListenerManager> {
public:
    /// A method with its object: `{this, &FacebookMgr::onPicture}`.
    struct Handler {
        template <class T>
        Handler(T* listener, void (T::*handle)(Event&))
            : object(listener), method(static_cast<void (Object::*)(Event&)>(handle)) {}

        bool operator==(const Handler&) const = default;

        Object* object;
        void (Object::*method)(Event&);
    };

    /// These three answer false, and log it, when there is nothing to do.
    bool addEventListener(EventDispatcher& target, std::string_view type, Handler handler);
    bool removeEventListener(EventDispatcher& target, std::string_view type, Handler handler);
    bool cleanTarget(EventDispatcher& target);

    bool isListened(EventDispatcher& target, std::string_view type, Handler handler) const;
    void dump() const;

protected:
    void clearMap(EventDispatcher& target, std::string_view type, Handler handler);

private:
    struct Subscription {
        Owner target;
        std::string targetName;
        std::string type;
        Handler handler;
        Owner listener;

        bool is(EventDispatcher& otherTarget, std::string_view otherType, Handler otherHandler) const;
    };

    std::vector<Subscription> _subscriptions;
};

}  // namespace ostrel
