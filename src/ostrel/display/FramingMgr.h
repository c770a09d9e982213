/// Runs the registered modules on every second frame, by rising priority, and then the skeletal animations' clock.
#pragma once

#include <cstddef>
#include <map>
#include <memory>

#include "ostrel/display/IFramingModule.h"
#include "platform/core/Clock.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Singleton.h"

namespace ostrel {

class FramingMgrEvent : public Event {
public:
    static constexpr std::string_view END_FRAMING = "FramingMgrEvent.END_FRAMING";

    using Event::Event;
};

class FramingMgr : public EventDispatcher, public Singleton<FramingMgr> {
public:
    static constexpr int RED_ZONE_LIMIT = 20;

    FramingMgr();

    bool isRegistered(const IFramingModule& module) const { return _modules.contains(module.id()); }

    /// `object` is the module as an Object; a shared one is kept alive while it acts. A module unregisters before
    /// it ends.
    void registerModule(IFramingModule& module, const Object* object);

    /// The scheduler pauses when its last module has gone.
    void unregister(IFramingModule& module);

    /// With no argument, resumes.
    void pause(bool doPause = false, bool toggle = false);

    void doAction();

    /// Whether the pass in progress has run over its budget; for modules that do long work.
    bool isInRedZone();
    void setInRedZone(bool isInRedZone) { _isInRedZone = isInRedZone; }

    void destroy();

    /// The budget of a pass, in milliseconds.
    int red_zone;

private:
    struct Entry {
        IFramingModule* module;
        std::weak_ptr<const Object> object;
    };

    void runModules();
    void watchForFreeze();

    std::map<int, Entry> _modules;
    int _genId = 0;
    bool _pauseState = true;
    bool _skip = false;
    bool _isInRedZone = false;
    Milliseconds _passStart = 0;
    Milliseconds _lastPassEnd = 0;
    std::size_t _lastUsedMemory = 0;
};

}  // namespace ostrel
