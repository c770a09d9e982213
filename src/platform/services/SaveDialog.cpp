/*
 * Writes content to a path that must lie inside the storage folder and throws before writing
 * otherwise; success is posted to the event loop, so a failed write posts nothing.
 */
#include "platform/services/SaveDialog.h"

#include "platform/core/Environment.h"
#include "platform/core/Error.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Files.h"

namespace platform {

void SaveDialog::save(std::string_view proposedName, std::string_view content, Callback<> onSaved) {
    const auto file = pathInside(Environment::getInstance().storageFolder, proposedName);
    if (!file) throw Error("cannot save \"{}\": it would lie outside the storage folder", proposedName);
    writeFile(*file, content);
    if (onSaved) EventLoop::getInstance().post(std::move(onSaved));
}

}  // namespace platform
