#include "platform/core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/core/Error.h"

namespace platform {
namespace {

using File = std::unique_ptr<std::FILE, CloseFile>;

[[noreturn]] void fail(std::string_view action, const Path& file) {
    throw Error("cannot {} {}: {}", action, file.string(), std::strerror(errno));
}

/// Makes the missing folders, from the top down. A folder that another program makes meanwhile is as good as one made
/// here; what else goes wrong is left for the opening of the file to report.
void makeFolders(const Path& folder) {
    Path made;
    for (const Path& piece : folder) {
        made /= piece;
        if (::mkdir(made.c_str(), S_IRWXU | S_IRWXG | S_IRWXO) != 0 && errno != EEXIST) return;
    }
}

File openToWrite(const Path& file, const char* mode) {
    makeFolders(file.parent_path());
    File stream(std::fopen(file.c_str(), mode));
    if (!stream) fail("write", file);
    return stream;
}

/// A temporary file beside `file` that no other writer has, in this program or another: its name holds the process
/// and a count, and it is made only where no file is.
std::pair<Path, File> openTemporary(const Path& file) {
    static std::atomic<unsigned> count = 0;
    constexpr int ATTEMPTS = 100;
    makeFolders(file.parent_path());
    for (int attempt = 0;; ++attempt) {
        Path temporary = fmt::format("{}.{}-{}.tmp", file.string(), ::getpid(), count++);
        const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0) {
            File stream(::fdopen(descriptor, "wb"));
            if (!stream) ::close(descriptor);
            return {std::move(temporary), std::move(stream)};
        }
        // A file of that name was left by an earlier program of the same number.
        if (errno != EEXIST || attempt == ATTEMPTS) fail("write", temporary);
    }
}

/// Writes it all out of the stream's buffer.
bool write(std::FILE* stream, std::string_view content) {
    const bool written = content.empty() || std::fwrite(content.data(), content.size(), 1, stream) == 1;
    return written && std::fflush(stream) == 0;
}

}  // namespace

std::string readFile(const Path& file, std::size_t maxBytes) {
    const File stream(std::fopen(file.c_str(), "rb"));
    if (!stream) fail("read", file);
    std::string content;
    // A string that grew by doubling would keep up to twice the file's size for as long as the text is held.
    if (struct stat status{}; fstat(fileno(stream.get()), &status) == 0 && status.st_size > 0) {
        content.reserve(std::min(static_cast<std::size_t>(status.st_size), maxBytes + 1));
    }
    std::array<char, 65536> block;
    while (const auto count = std::fread(block.data(), 1, block.size(), stream.get())) {
        content.append(block.data(), count);
        if (content.size() > maxBytes)
            throw Error("cannot read {}: it holds more than {} bytes", file.string(), maxBytes);
    }
    if (std::ferror(stream.get())) fail("read", file);
    return content;
}

void writeFile(const Path& file, std::string_view content) {
    const auto opened = openTemporary(file);
    const Path& temporary = opened.first;
    const File& stream = opened.second;
    const auto failWith = [&temporary](std::string_view action, const Path& named) {
        const int reason = errno;
        std::remove(temporary.c_str());
        errno = reason;
        fail(action, named);
    };
    if (!stream) failWith("write", temporary);
    if (!write(stream.get(), content)) failWith("write", temporary);
    if (fsync(fileno(stream.get())) != 0 || std::rename(temporary.c_str(), file.c_str()) != 0) failWith("write", file);
}

void AppendedFile::append(std::string_view content) {
    // A file removed or replaced while it was open is no longer linked: what went there would be lost.
    if (struct stat status{}; _stream && (fstat(fileno(_stream.get()), &status) != 0 || status.st_nlink == 0)) {
        _stream.reset();
    }
    if (!_stream) _stream = openToWrite(_file, "ab");
    if (!write(_stream.get(), content)) {
        const int reason = errno;
        _stream.reset();
        errno = reason;
        fail("write", _file);
    }
}

std::vector<Path> listFolder(const Path& folder) {
    std::error_code error;
    const std::filesystem::directory_iterator listing(folder, error);
    if (error) throw Error("cannot list {}: {}", folder.string(), error.message());
    std::vector<Path> entries(begin(listing), end(listing));
    std::ranges::sort(entries);
    return entries;
}

std::optional<Path> pathInside(const Path& folder, std::string_view relative) {
    const Path normal = Path(relative).lexically_normal();
    const bool climbsOut = !normal.empty() && *normal.begin() == "..";
    if (climbsOut || normal.has_root_path() || relative.find('\0') != std::string_view::npos) return std::nullopt;
    return folder / normal;
}

}  // namespace platform
