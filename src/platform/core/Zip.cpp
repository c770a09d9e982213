#include "platform/core/Zip.h"

#include <zip.h>

#include <memory>
#include <tuple>

#include "platform/core/Error.h"

namespace platform {
namespace {

constexpr zip_uint64_t MAX_UNPACKED_BYTES = 256 << 20;
constexpr std::size_t BLOCK_BYTES = 64 << 10;
constexpr zip_uint16_t FIRST_DOS_DATE = (1 << 5) | 1;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

Source sourceOf(std::string_view bytes) {
    return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), &zip_source_free};
}

Archive open(const Source& source, int flags) {
    Archive archive(zip_open_from_source(source.get(), flags, nullptr), &zip_discard);
    // An open archive takes over one reference to its source.
    if (archive) zip_source_keep(source.get());
    return archive;
}

/// Unpacked a block at a time: the size in the archive's header may lie, and only what is really unpacked takes memory.
std::string readEntry(zip_t* archive, const zip_stat_t& entry, std::string_view source) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, entry.index, 0),
                                                                  &zip_fclose);
    const auto fail = [&] { return Error("{}: cannot unpack {}", source, entry.name); };
    if (!file) throw fail();
    std::string content;
    std::string block(BLOCK_BYTES, '\0');
    // Reading on to the end, where the checksum is verified.
    for (zip_int64_t read = 0; (read = zip_fread(file.get(), block.data(), block.size())) != 0;) {
        if (read < 0 || entry.size - content.size() < static_cast<zip_uint64_t>(read)) throw fail();
        content.append(block, 0, static_cast<std::size_t>(read));
    }
    if (content.size() != entry.size) throw fail();
    return content;
}

std::string readAll(const Source& source) {
    zip_stat_t status;
    if (zip_source_stat(source.get(), &status) != 0 || zip_source_open(source.get()) != 0) {
        throw Error("cannot read back a zip archive");
    }
    std::string bytes(status.size, '\0');
    zip_source_read(source.get(), bytes.data(), bytes.size());
    zip_source_close(source.get());
    return bytes;
}

}  // namespace

std::vector<ZipEntry> readZip(std::string_view bytes, std::string_view source) {
    const Archive archive = open(sourceOf(bytes), ZIP_RDONLY);
    if (!archive) throw Error("{}: not a zip archive", source);
    std::vector<ZipEntry> entries;
    zip_uint64_t budget = MAX_UNPACKED_BYTES;
    zip_stat_t entry;
    for (zip_uint64_t index = 0; zip_stat_index(archive.get(), index, 0, &entry) == 0; ++index) {
        if (std::string_view(entry.name).ends_with('/')) continue;
        if (entry.size > budget) throw Error("{}: unpacks to more than {} bytes", source, MAX_UNPACKED_BYTES);
        budget -= entry.size;
        entries.push_back({entry.name, readEntry(archive.get(), entry, source)});
    }
    return entries;
}

std::string writeZip(const std::vector<ZipEntry>& entries) {
    if (entries.empty()) return {};
    const Source output = sourceOf({});
    Archive archive = open(output, ZIP_TRUNCATE);
    if (!archive) throw Error("cannot start a zip archive");
    for (const ZipEntry& entry : entries) {
        Source content = sourceOf(entry.content);
        const auto index = zip_file_add(archive.get(), entry.name.c_str(), content.get(), ZIP_FL_ENC_UTF_8);
        if (index < 0) throw Error("cannot zip {}: {}", entry.name, zip_strerror(archive.get()));
        std::ignore = content.release();  // The archive has taken it over.
        zip_file_set_dostime(archive.get(), static_cast<zip_uint64_t>(index), 0, FIRST_DOS_DATE, 0);
    }
    if (zip_close(archive.get()) != 0) throw Error("cannot write a zip archive: {}", zip_strerror(archive.get()));
    std::ignore = archive.release();  // Closing has freed it.
    return readAll(output);
}

}  // namespace platform
