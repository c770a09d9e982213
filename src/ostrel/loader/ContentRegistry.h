/// The process-wide store behind VlemLoader's class-wide operations.
#pragma once

#include <map>
#include <string>

#include "ostrel/loader/ApplicationDomain.h"
#include "ostrel/loader/Content.h"
#include "platform/core/Singleton.h"

namespace ostrel {

struct ContentEntry {
    enum class Origin { Download, Display, Set };

    Origin origin = Origin::Set;
    Content content;
    double byteCount = 0;

    /// The name under which the file was requested.
    std::string name;

    /// The domain that received a display file.
    ApplicationDomain domain;

    /// Registered under the name of one member of the archive that it holds.
    bool isArchiveMember = false;
};

struct ContentRegistry : Singleton<ContentRegistry> {
    const ContentEntry* find(std::string_view id) const {
        const auto found = contents.find(id);
        return found == contents.end() ? nullptr : &found->second;
    }

    /// Both by id.
    std::map<std::string, ContentEntry, std::less<>> contents;
    std::map<std::string, std::string, std::less<>> addresses;
};

}  // namespace ostrel
