/// The bounds of every document that the game reads: XML, JSON, whatever a file or an answer holds.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/core/Error.h"

namespace platform {

/// Elements, lists or objects within each other. The deepest file of the package holds 8; with this bound, a walk
/// over a document may recurse.
inline constexpr int MAX_DOCUMENT_DEPTH = 128;

/// The largest file of the package holds 1.2 MB.
inline constexpr std::size_t MAX_DOCUMENT_BYTES = std::size_t{32} << 20;

/// Throws an Error that names `source` when `text` is longer than a document may be.
inline void requireDocumentSize(std::string_view text, std::string_view source) {
    if (text.size() > MAX_DOCUMENT_BYTES) {
        throw Error("{}: {} bytes, more than the {} that a document may hold", source, text.size(), MAX_DOCUMENT_BYTES);
    }
}

}  // namespace platform
