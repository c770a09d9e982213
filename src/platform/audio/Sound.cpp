#include "platform/audio/Sound.h"

#include <algorithm>
#include <array>
#include <bit>
#include <fstream>
#include <optional>

#include "platform/core/Environment.h"
#include "platform/core/Error.h"
#include "platform/core/Files.h"

namespace platform {

namespace {

constexpr const char* ASSET_FOLDER = "sounds";
constexpr std::size_t RIFF_HEADER_SIZE = 12;
constexpr std::size_t CHUNK_HEADER_SIZE = 8;
constexpr int MAX_SAMPLE_RATE = 384'000;

/// Places in the "fmt " chunk, and what they must hold.
constexpr std::size_t FORMAT_SIZE = 16;
constexpr std::size_t TRACKS_OFFSET = 2;
constexpr std::size_t RATE_OFFSET = 4;
constexpr std::size_t BITS_OFFSET = 14;
constexpr std::uint32_t PCM = 1;
constexpr std::uint32_t BITS = 16;
constexpr std::size_t SAMPLE_SIZE = BITS / 8;

/// A sound with more bytes of samples than this, about six seconds, is read a block at a time.
constexpr std::size_t MOST_BYTES_HELD = 1 << 20;
constexpr std::size_t BLOCK_FRAMES = 16'384;

std::uint32_t littleEndian(std::string_view bytes, std::size_t offset, std::size_t width) {
    std::uint32_t number = 0;
    while (width-- > 0) number = number << 8 | static_cast<std::uint8_t>(bytes[offset + width]);
    return number;
}

/// Nothing when the chunk is missing or cut short.
std::optional<std::string_view> findChunk(std::string_view wav, std::string_view id) {
    for (std::size_t offset = RIFF_HEADER_SIZE; offset + CHUNK_HEADER_SIZE <= wav.size();) {
        const std::size_t size = littleEndian(wav, offset + id.size(), 4);
        const std::string_view content = wav.substr(offset + CHUNK_HEADER_SIZE, size);
        if (content.size() < size) break;
        if (wav.substr(offset).starts_with(id)) return content;
        offset += CHUNK_HEADER_SIZE + size + size % 2;
    }
    return std::nullopt;
}

struct Wav {
    int sampleRate;
    int trackCount;
    std::string_view data;
};

/// With `stopsAtSamples`, the bytes end where the samples begin, and the samples come out empty.
Wav parseWav(std::string_view name, std::string_view bytes, bool stopsAtSamples = false) {
    const auto format = findChunk(bytes, "fmt ");
    const auto data = stopsAtSamples ? std::optional<std::string_view>("") : findChunk(bytes, "data");
    if (!bytes.starts_with("RIFF") || !format || format->size() < FORMAT_SIZE || !data) {
        throw Error("sound {} is not a whole WAV file", name);
    }
    if (littleEndian(*format, 0, 2) != PCM || littleEndian(*format, BITS_OFFSET, 2) != BITS) {
        throw Error("sound {} is not 16-bit PCM", name);
    }
    return {static_cast<int>(littleEndian(*format, RATE_OFFSET, 4)),
            static_cast<int>(littleEndian(*format, TRACKS_OFFSET, 2)), *data};
}

/// What comes before the samples of a file.
struct Header {
    std::string bytes;
    std::size_t samplesSize;
};

/// Of a sound too long to be held, read chunk by chunk without its samples, which are read as it plays. Nothing
/// for a short one, or for one that is not laid out as usual: those are read whole.
std::optional<Header> longHeaderOf(std::istream& file, std::size_t fileSize) {
    Header header{std::string(RIFF_HEADER_SIZE, '\0'), 0};
    if (!file.read(header.bytes.data(), RIFF_HEADER_SIZE)) return std::nullopt;
    for (std::array<char, CHUNK_HEADER_SIZE> chunk{}; file.read(chunk.data(), chunk.size());) {
        header.bytes.append(chunk.data(), chunk.size());
        const std::size_t size = littleEndian({chunk.data(), chunk.size()}, 4, 4);
        if (std::string_view(chunk.data(), 4) == "data") {
            const bool isWhole = header.bytes.size() + size <= fileSize;
            if (!isWhole || size <= MOST_BYTES_HELD || !findChunk(header.bytes, "fmt ")) return std::nullopt;
            header.samplesSize = size;
            return header;
        }
        const std::size_t padded = size + size % 2;
        if (header.bytes.size() + padded > fileSize) return std::nullopt;
        const std::size_t start = header.bytes.size();
        header.bytes.resize(start + padded);
        if (!file.read(header.bytes.data() + start, static_cast<std::streamsize>(padded))) return std::nullopt;
    }
    return std::nullopt;
}

std::vector<std::int16_t> samplesOf(std::string_view data) {
    std::vector<std::int16_t> samples(data.size() / SAMPLE_SIZE);
    for (std::size_t index = 0; index < samples.size(); ++index) {
        samples[index] = static_cast<std::int16_t>(littleEndian(data, SAMPLE_SIZE * index, SAMPLE_SIZE));
    }
    return samples;
}

}  // namespace

Sound::Sound(std::string name, int sampleRate, int trackCount, std::vector<std::int16_t> samples)
    : _name(std::move(name)), _sampleRate(sampleRate), _trackCount(trackCount), _samples(std::move(samples)) {
    if (trackCount != 1 && trackCount != 2) throw Error("sound {} has {} tracks, not 1 or 2", _name, trackCount);
    if (sampleRate <= 0 || sampleRate > MAX_SAMPLE_RATE) throw Error("sound {} has a rate of {}", _name, sampleRate);
    _frameCount = _samples.size() / _trackCount;
}

std::shared_ptr<const Sound> Sound::fromWav(std::string name, std::string_view bytes) {
    const Wav wav = parseWav(name, bytes);
    return std::make_shared<Sound>(std::move(name), wav.sampleRate, wav.trackCount, samplesOf(wav.data));
}

std::shared_ptr<const Sound> Sound::findAsset(const std::string& name) {
    const auto file = pathInside(Environment::getInstance().applicationFolder / ASSET_FOLDER, name + ".wav");
    if (!file || !std::filesystem::exists(*file)) return nullptr;
    try {
        auto stream = std::make_shared<std::ifstream>(*file, std::ios::binary);
        // A size that cannot be had leaves the reading whole, which says what is wrong.
        std::error_code unknownSize;
        const std::uintmax_t size = std::filesystem::file_size(*file, unknownSize);
        if (const auto header = longHeaderOf(*stream, unknownSize ? 0 : size)) {
            const Wav wav = parseWav(name, header->bytes, true);
            auto sound = std::make_shared<Sound>(name, wav.sampleRate, wav.trackCount, std::vector<std::int16_t>());
            sound->_frameCount = header->samplesSize / SAMPLE_SIZE / sound->_trackCount;
            sound->_file = std::move(stream);
            sound->_dataOffset = header->bytes.size();
            return sound;
        }
        return fromWav(name, readFile(*file));
    } catch (const Error& error) {
        throw Error("{}/{}.wav: {}", ASSET_FOLDER, name, error.what());
    }
}

/// What can no longer be read is silence.
void Sound::readAround(std::size_t index) const {
    // From the frame before, which a channel may still want to blend with this one.
    _firstHeld = std::max<std::size_t>(index, 1) - 1;
    const std::size_t frameSize = SAMPLE_SIZE * _trackCount;
    // The block is read into the samples that it replaces, so that playing a long sound allocates nothing.
    _samples.resize(BLOCK_FRAMES * _trackCount);
    auto* const bytes = reinterpret_cast<char*>(_samples.data());
    const auto size = static_cast<std::streamsize>(_samples.size() * SAMPLE_SIZE);
    _file->clear();
    _file->seekg(static_cast<std::streamoff>(_dataOffset + _firstHeld * frameSize));
    _file->read(bytes, size);
    std::fill(bytes + std::clamp<std::streamsize>(_file->gcount(), 0, size), bytes + size, '\0');
    if constexpr (std::endian::native != std::endian::little) {
        for (std::int16_t& sample : _samples) {
            const std::array<char, SAMPLE_SIZE> stored = std::bit_cast<std::array<char, SAMPLE_SIZE>>(sample);
            sample = static_cast<std::int16_t>(littleEndian({stored.data(), stored.size()}, 0, SAMPLE_SIZE));
        }
    }
}

}  // namespace platform
