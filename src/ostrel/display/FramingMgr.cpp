/*
 * Listens to the frame event while not paused and turns every second one into a pass: the modules,
 * then the END_FRAMING listeners, then the skeleton clock. `isInRedZone` measures from the time
 * taken at the start of the pass, so modules can ask it while they act.
 */
#include "ostrel/display/FramingMgr.h"

#include <algorithm>
#include <vector>

#include "ostrel/system/Config.h"
#include "ostrel/system/UtilsSystem.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/skeleton/WorldClock.h"

namespace ostrel {

FramingMgr::FramingMgr()
    : red_zone(Config::flag("redZoneScript") ? Config::get("redZoneScript").toInt() : RED_ZONE_LIMIT) {
    pause(false);
}

void FramingMgr::registerModule(IFramingModule& module, const Object* object) {
    if (module.id() != IFramingModule::NOT_REGISTERED) return;
    // Ids only count up, so an id noted by a running pass cannot come to mean another module.
    module.setId(_genId++);
    _modules[module.id()] = {&module, object->weak_from_this()};
    pause(false);
}

void FramingMgr::unregister(IFramingModule& module) {
    if (module.id() == IFramingModule::NOT_REGISTERED) return;
    _modules.erase(module.id());
    if (_modules.empty()) pause(true);
    module.setId(IFramingModule::NOT_REGISTERED);
}

void FramingMgr::pause(bool doPause, bool toggle) {
    if (toggle) doPause = !_pauseState;
    // Keeps a repeated call from adding the listener twice.
    if (std::exchange(_pauseState, doPause) == doPause) return;
    if (!doPause) {
        EventLoop::getInstance().addEventListener(EventLoop::ENTER_FRAME, this, &FramingMgr::doAction);
    } else if (auto* loop = findSingleton<EventLoop>()) {
        loop->removeEventListeners(this);
    }
}

void FramingMgr::doAction() {
    // `_skip` flips on each call: the first runs, the second returns, the third runs.
    if (std::exchange(_skip, !_skip)) return;
    _isInRedZone = false;
    _passStart = monotonicTime();
    runModules();
    dispatchEvent(FramingMgrEvent(FramingMgrEvent::END_FRAMING));
    // Called for its effect: it records an overrun, the listeners' time included, in
    // `_isInRedZone`.
    isInRedZone();
    if (Config::dev()) watchForFreeze();
    _lastPassEnd = monotonicTime();
    WorldClock::getInstance().advanceTime();
}

// Works through a copy of the order, as modules may register or unregister while acting: one that
// has gone is passed over, a new one waits for the next pass. Equal priorities go by id, so by
// order of registration.
void FramingMgr::runModules() {
    std::vector<std::pair<int, int>> order;
    for (const auto& [id, entry] : _modules) order.emplace_back(entry.module->priority(), id);
    std::ranges::sort(order);
    for (const auto& [priority, id] : order) {
        const auto found = _modules.find(id);
        if (found == _modules.end()) continue;
        const auto keep = found->second.object.lock();
        IFramingModule* module = found->second.module;
        // One module that throws must not cut the pass short for the others.
        const auto source = [module] { return "module " + qualifiedClassName(typeid(*module)); };
        platform::guard("module", source, keep.get(), [module] { module->doAction(); });
    }
}

void FramingMgr::watchForFreeze() {
    constexpr Milliseconds FREEZE = 100;
    const Milliseconds elapsed = monotonicTime() - _lastPassEnd;
    const std::size_t now = UtilsSystem::totalMemory();
    // Stored even when the pass was quick, so that a later difference covers just one gap between
    // passes.
    const std::size_t before = std::exchange(_lastUsedMemory, now);
    if (elapsed < FREEZE) return;
    log::debug("freeze:   durée frame={}ms  memoire précédente={} -> mémoire courante={}{}{}ko", elapsed, before, now,
               now >= before ? " +++++ajout de " : " -----vidage de ",
               (std::max(now, before) - std::min(now, before)) / 1024);
}

bool FramingMgr::isInRedZone() {
    if (monotonicTime() - _passStart > red_zone) _isInRedZone = true;
    return _isInRedZone;
}

// The modules keep their ids here; `unregister` still resets them afterwards.
void FramingMgr::destroy() {
    pause(true);
    _modules.clear();
}

}  // namespace ostrel
