/// A notice sent through an EventDispatcher. Events with a payload derive from it.
#pragma once

#include <string>
#include <string_view>

namespace platform {

class EventDispatcher;

class Event {
public:
    static constexpr std::string_view COMPLETE = "complete";
    static constexpr std::string_view CHANGE = "change";

    explicit Event(std::string_view type, bool bubbles = false) : _type(type), _bubbles(bubbles) {}
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;
    virtual ~Event();

    const std::string& type() const { return _type; }
    bool bubbles() const { return _bubbles; }

    /// Who sent the event, and whose listeners hear it now. Valid during the dispatch only.
    EventDispatcher* target() const { return _target; }
    EventDispatcher* currentTarget() const { return _currentTarget; }

    /// Lets the listeners of the current target finish, but goes no further up.
    void stopPropagation() { _stopped = true; }
    void stopImmediatePropagation() { _stopped = _stoppedAtOnce = true; }

    void preventDefault() { _defaultPrevented = true; }
    bool isDefaultPrevented() const { return _defaultPrevented; }

private:
    friend class EventDispatcher;

    std::string _type;
    EventDispatcher* _target = nullptr;
    EventDispatcher* _currentTarget = nullptr;
    bool _bubbles;
    bool _stopped = false;
    bool _stoppedAtOnce = false;
    bool _defaultPrevented = false;
};

}  // namespace platform
