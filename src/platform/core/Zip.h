/// Zip archives in memory.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct ZipEntry {
    std::string name;
    std::string content;

    bool operator==(const ZipEntry&) const = default;
};

/// The archive's files, folders left out. Throws an Error that names `source` when the archive is broken or huge.
std::vector<ZipEntry> readZip(std::string_view archive, std::string_view source);

/// The same entries always give the same bytes.
std::string writeZip(const std::vector<ZipEntry>& entries);

}  // namespace platform
