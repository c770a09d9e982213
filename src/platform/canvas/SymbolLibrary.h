/// Loads symbol libraries: files of named vector symbols, timelines, text fields and fonts (docs/symbol-library.md).
#pragma once

#include <memory>
#include <string_view>

#include "platform/core/Files.h"

namespace platform::native {

class Domain;
class Sprite;

inline constexpr std::string_view SYMBOL_LIBRARY_EXTENSION = ".symbols";

/// Puts the library's definitions into the domain, all of them or, on an error, none; `name` is for the error.
/// Gives an instance of the library's root, which is empty when it has none. Files that the library names are looked
/// for in `folder`; without one, it must hold its pictures and fonts itself.
std::shared_ptr<Sprite> loadSymbolLibrary(std::string_view text, std::string_view name, Domain& domain,
                                          const Path& folder = {});

std::shared_ptr<Sprite> loadSymbolLibraryFile(const Path& file, Domain& domain);

}  // namespace platform::native
