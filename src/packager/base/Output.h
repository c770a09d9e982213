/// Where one step of the packager writes its files.
#pragma once

#include <mutex>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/Files.h"

namespace packager {

using platform::Path;

/// Steps share the output folder, so each keeps a list of its own files, to remove those it no longer makes.
class Output {
public:
    /// `root` is the folder that holds package/ and server-data/.
    Output(Path root, Path listFile) : _root(std::move(root)), _listFile(std::move(listFile)) {}

    /// These may be called from several threads. Writing one file twice is an error.
    void writePackage(const Path& relative, std::string_view content) { write("package" / relative, content); }
    void writeServerData(const Path& relative, std::string_view content) { write("server-data" / relative, content); }

    /// Removes what only the previous run wrote, and saves the list.
    void finish();

private:
    void write(const Path& relative, std::string_view content);

    Path _root;
    Path _listFile;
    std::mutex _mutex;
    std::set<std::string> _written;
};

}  // namespace packager
