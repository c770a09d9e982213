/// Reading, writing and listing files. Failures are Errors that name the file. Contents are bytes in a string.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using Path = std::filesystem::path;

/// More than any file of the package or of the storage folder holds; a device or a link to one may be endless.
inline constexpr std::size_t MAX_FILE_BYTES = std::size_t{256} << 20;

/// A file longer than `maxBytes` is an Error, and is read no further than that.
std::string readFile(const Path& file, std::size_t maxBytes = MAX_FILE_BYTES);

/// Writes a temporary file, syncs it and renames it, so that an interruption leaves the previous content.
/// Makes the missing folders.
void writeFile(const Path& file, std::string_view content);

/// Closes the C stream that a std::unique_ptr owns.
struct CloseFile {
    void operator()(std::FILE* stream) const { std::fclose(stream); }
};

/// A file that is appended to often, kept open between appends. Each append is written out at once, and makes the
/// file and its folders again if they went away. A failed append closes the file, so that the next one opens it anew.
class AppendedFile {
public:
    explicit AppendedFile(Path file) : _file(std::move(file)) {}

    const Path& file() const { return _file; }
    void append(std::string_view content);

private:
    Path _file;
    std::unique_ptr<std::FILE, CloseFile> _stream;
};

/// The entries of a folder, sorted by name.
std::vector<Path> listFolder(const Path& folder);

/// `folder / relative`, or nothing when `relative` is absolute or climbs out of the folder.
std::optional<Path> pathInside(const Path& folder, std::string_view relative);

}  // namespace platform
