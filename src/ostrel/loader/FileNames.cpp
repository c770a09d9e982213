/*
 * Turns a file's name and tags into a registry id and a request address, both built from the main
 * path and a folder setting in Config. The two differ in which setting counts: the id takes the
 * first that Config::flag accepts, the address the first that Config::has accepts. Each call reads
 * Config afresh, so a changed setting can change the id of the same name.
 */
#include "ostrel/loader/FileNames.h"

#include "ostrel/system/Config.h"
#include "platform/core/Environment.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"

namespace ostrel::FileNames {
namespace {

constexpr std::string_view UP = "../";

/// The value of the first setting that `counts`, among those that may give the file's folder.
std::string folderOf(std::string_view name, std::string_view tagPath, bool (*counts)(std::string_view key)) {
    std::vector<std::string> keys;
    if (!tagPath.empty()) keys = {std::string(tagPath), std::string(tagPath) + "Path"};
    // The extension's key comes last, as the fallback. For "a.png" with the tag path "ui" the keys
    // are "ui", "uiPath" and "pngPath".
    keys.push_back(extensionOf(name) + "Path");
    for (const std::string& key : keys) {
        if (counts(key)) return Config::text(key);
    }
    return {};
}

std::string withoutTrailingSlash(std::string path) {
    if (path.ends_with('/')) path.pop_back();
    return path;
}

/// Each "../" of the name takes one folder off the base.
std::string climb(const std::string& base, std::string_view name) {
    const std::vector<std::string> pieces = split(name, UP);
    std::vector<std::string> folders = split(base, "/");
    // One folder goes for each "../": base "a/b" with "../c.png" gives "a/c.png". The min keeps
    // the unsigned subtraction from wrapping when the name climbs further than the base is deep.
    folders.resize(folders.size() - std::min(folders.size(), pieces.size() - 1));
    folders.push_back(pieces.back());
    return join(folders, "/");
}

std::optional<std::string> versionText(std::string_view tag) {
    const std::string setting = tag.empty() ? std::string() : Config::text(tag);
    const std::string revision = Config::revision().empty() ? std::string() : "_" + Config::revision();
    // NO_CACHE is tested before CACHE, so it wins when the tag says one and its setting the other.
    if (tag == NO_CACHE || setting == NO_CACHE) return std::to_string(epochTime());
    if (tag == CACHE || setting == CACHE) return std::nullopt;
    // Tag "v" with setting "3" and revision "7" gives "v3_7".
    if (!setting.empty()) return std::string(tag) + setting + revision;
    if (Config::version() == NO_CACHE) return std::to_string(epochTime());
    return Config::version() + revision;
}

}  // namespace

std::string extensionOf(std::string_view name) {
    // Without a dot, rfind gives npos and adding 1 wraps to 0, so the whole name is taken as the
    // extension.
    const std::string_view tail = name.substr(name.rfind('.') + 1);
    return std::string(tail.substr(0, tail.find('?')));
}

std::string idOf(std::string_view name, std::string_view tagPath) {
    const std::string prefix = Config::mainPath() + folderOf(name, tagPath, &Config::flag);
    return prefix.empty() ? std::string(name) : withoutTrailingSlash(prefix) + "/" + std::string(name);
}

std::string addressOf(std::string_view name, std::string_view tagPath) {
    std::string base = Config::mainPath();
    if (!base.empty() && !base.ends_with('/')) base += '/';
    base += folderOf(name, tagPath, &Config::has);
    if (base.empty() || name.starts_with(APPLICATION_SCHEME) || name.find("://") != std::string_view::npos) {
        return std::string(name);
    }
    base = withoutTrailingSlash(base);
    // A base that starts with ".." is joined as it is, because climb would count that ".." as a
    // folder and could drop it.
    return base.starts_with("..") ? base + "/" + std::string(name) : climb(base, name);
}

std::string withVersion(std::string address, std::string_view tagVersion) {
    const auto version = versionText(tagVersion);
    // An address that already has a query is left alone.
    if (version && address.find('?') == std::string::npos) address += "?" + *version;
    return address;
}

std::optional<std::filesystem::path> packageFileOf(std::string_view address) {
    const std::string_view relative = address.starts_with(APPLICATION_SCHEME)
                                          ? address.substr(APPLICATION_SCHEME.size())
                                          : address.substr(0, address.find('?'));
    return pathInside(Environment::getInstance().applicationFolder, relative);
}

}  // namespace ostrel::FileNames
