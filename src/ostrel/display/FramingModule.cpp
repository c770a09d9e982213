/*
 * Ties registration to the module's life: creation sets priority and action and then registers,
 * `destroy` or the destructor unregisters.
 */
#include "ostrel/display/FramingModule.h"

#include "ostrel/display/FramingMgr.h"

namespace ostrel {

FramingModule::~FramingModule() {
    // After `destroy` this does nothing, as the id is already reset.
    if (auto* scheduler = findSingleton<FramingMgr>()) scheduler->unregister(*this);
}

void FramingModule::onCreated() {
    initPriority();
    setModeSkip();
    registerFraming();
}

void FramingModule::registerFraming() {
    FramingMgr::getInstance().registerModule(*this, this);
}

void FramingModule::unregisterFraming() {
    if (auto* scheduler = findSingleton<FramingMgr>()) scheduler->unregister(*this);
}

void FramingModule::destroy() {
    unregisterFraming();
    doActionCall = nullptr;
}

}  // namespace ostrel
