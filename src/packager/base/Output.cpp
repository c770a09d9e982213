/*
 * Writes a step's files and removes those it has stopped making. write() notes each name, and
 * finish() compares them with the previous run's list, so it must follow the last write.
 */
#include "packager/base/Output.h"

#include "platform/core/Error.h"
#include "platform/core/Text.h"

namespace packager {

void Output::write(const Path& relative, std::string_view content) {
    {
        // The lock guards the set alone: a name is accepted once, so no two threads reach the same
        // file below.
        const std::scoped_lock lock(_mutex);
        if (!_written.insert(relative.generic_string()).second) {
            throw platform::Error("{} is made twice", relative.string());
        }
    }
    const Path file = _root / relative;
    if (!std::filesystem::exists(file) || platform::readFile(file) != content) platform::writeFile(file, content);
}

void Output::finish() {
    const std::string previous = std::filesystem::exists(_listFile) ? platform::readFile(_listFile) : "";
    for (const std::string& name : platform::split(previous, "\n")) {
        if (name.empty() || _written.contains(name)) continue;
        // Emptied folders go too: the game refuses a package that holds one.
        std::error_code notEmpty;
        // For package/a/b.xml this tries the file, package/a and package, stopping at the first
        // that can't be removed.
        for (Path path = name; !path.empty(); path = path.parent_path()) {
            if (!std::filesystem::remove(_root / path, notEmpty)) break;
        }
    }
    platform::writeFile(_listFile, platform::join({_written.begin(), _written.end()}, "\n"));
}

}  // namespace packager
