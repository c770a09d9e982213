/// The application-wide event bus: anyone may send or hear any event on it.
#pragma once

#include "ostrel/Namespace.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"

namespace ostrel {

class GUIDispatcher final : public EventDispatcher, public Singleton<GUIDispatcher> {
public:
    GUIDispatcher() { log::debug("new GUIDispatcher "); }
};

}  // namespace ostrel
