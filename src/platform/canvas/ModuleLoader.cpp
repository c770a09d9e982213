/*
 * Reads the library in a posted task, so a listener added right after load still hears the
 * outcome.
 */
#include "platform/canvas/ModuleLoader.h"

#include "platform/canvas/Domain.h"
#include "platform/canvas/SymbolLibrary.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Log.h"

namespace platform::native {

void ModuleLoader::load(const Path& file) {
    const auto read = [this, file] {
        try {
            const auto root = loadSymbolLibraryFile(file, *Domain::application());
            // Reached only once the library has loaded, so a faulty one leaves the earlier
            // children in place.
            removeChildren();
            addChild(root);
        } catch (const Error& error) {
            log::error("cannot load the module \"{}\": {}", file.filename().string(), error.what());
            return;
        }
        dispatchEvent(Event(Event::COMPLETE));
    };
    EventLoop::getInstance().post({this, read});
}

}  // namespace platform::native
