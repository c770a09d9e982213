/*
 * Looks the engine up again on each call and throws rather than dereference a null pointer.
 */
#include "vostrane/game/GameShell.h"

#include "platform/core/Error.h"
#include "platform/core/Singleton.h"

namespace vostrane {

GameShell& GameShell::getInstance() {
    auto* shell = findSingleton<GameShell>();
    if (!shell) throw Error("GameShell: the engine does not exist");
    return *shell;
}

}  // namespace vostrane
