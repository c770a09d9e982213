/// From a file's name and tags to its id in the registry and to the address that is requested.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "ostrel/Namespace.h"

/// A tag path names the setting (`tag` or `tagPath`) that holds a folder; a version tag names the setting that holds
/// a version. The empty tag is no tag.
namespace ostrel::FileNames {

/// The start of the full address of a file of the application package.
inline constexpr std::string_view APPLICATION_SCHEME = "app:/";

/// Version tags that ask for no suffix, and for a new one at each request.
inline constexpr std::string_view CACHE = "CACHE";
inline constexpr std::string_view NO_CACHE = "NO-CACHE";

/// After the last ".", without the query.
std::string extensionOf(std::string_view name);

std::string idOf(std::string_view name, std::string_view tagPath);
std::string addressOf(std::string_view name, std::string_view tagPath);

/// The address with the suffix that keeps a browser's cache from answering with an old file.
std::string withVersion(std::string address, std::string_view tagVersion);

/// The file of the package that an address names. Nothing when it would lie outside the package.
std::optional<std::filesystem::path> packageFileOf(std::string_view address);

}  // namespace ostrel::FileNames
