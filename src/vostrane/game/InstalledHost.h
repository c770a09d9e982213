/// How the map and the interface reach the engine: it installs a part of its own as each host of this folder.
#pragma once

#include <string_view>

#include "platform/core/Error.h"
#include "platform/core/Singleton.h"
#include "vostrane/Namespace.h"

namespace vostrane {

/// The `Host` that was installed. Throws when there is none.
template <class Host>
Host& installedHost(std::string_view name) {
    Host* host = findSingleton<Host>();
    if (!host) throw Error("{}: the engine does not exist", name);
    return *host;
}

}  // namespace vostrane
