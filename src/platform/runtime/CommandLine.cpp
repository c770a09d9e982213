/*
 * Parses the arguments with CLI11 into local strings, then checks them and copies them into the
 * environment. Help, the version and a parse error leave before the environment is touched. A
 * later error, such as a bad size or a missing package folder, can leave it partly filled.
 */
#include "platform/runtime/CommandLine.h"

#include <SDL.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <map>
#include <memory>

#include "platform/core/Environment.h"
#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"

namespace platform {
namespace {

constexpr int MIN_SIDE = 240;
constexpr int MAX_SIDE = 4096;

template <class T>
using SdlOwned = std::unique_ptr<T, decltype(&SDL_free)>;

// Takes ownership of a string from SDL and frees it once the path has its copy. Null means that
// SDL failed, and becomes an Error with SDL's reason.
Path takeFolder(char* fromSdl, std::string_view what) {
    const SdlOwned<char> folder(fromSdl, SDL_free);
    if (!folder) throw Error("cannot find {}: {}", what, SDL_GetError());
    return folder.get();
}

void readSize(const std::string& size, Environment& environment) {
    const auto side = [&](const std::string& text) {
        int pixels = 0;
        const char* end = text.data() + text.size();
        // The number must reach the end of the text, so "600x2" fails at its "x". Empty text and a
        // number too large for an int do reach the end, but leave `pixels` at 0, which the lower
        // limit refuses.
        if (std::from_chars(text.data(), end, pixels).ptr != end || pixels < MIN_SIDE || pixels > MAX_SIDE) {
            throw Error("--size: \"{}\" is not WIDTHxHEIGHT with sides from {} to {}", size, MIN_SIDE, MAX_SIDE);
        }
        return pixels;
    };
    // "800x600" is cut at index 3 into "800" and "600". Without an "x" the height is empty and so
    // refused.
    const std::size_t cross = size.find('x');
    environment.screenWidth = side(size.substr(0, cross));
    environment.screenHeight = side(cross == std::string::npos ? "" : size.substr(cross + 1));
}

// Only the first "=" divides: "a=b=c" sets "a" to "b=c", and "a=" sets it to an empty text. A key
// given twice keeps its last value.
void readParameter(const std::string& parameter, Environment& environment) {
    const std::size_t equals = parameter.find('=');
    if (equals == 0 || equals == std::string::npos) throw Error("\"{}\" is not of the form key=value", parameter);
    environment.launchParameters[parameter.substr(0, equals)] = parameter.substr(equals + 1);
}

void readLanguage(Environment& environment) {
    // SDL lists the preferred language first. Without a list the environment keeps the language it
    // had.
    const SdlOwned<SDL_Locale> locales(SDL_GetPreferredLocales(), SDL_free);
    if (locales && locales->language) environment.languageCode = locales->language;
}

}  // namespace

std::optional<std::string> readCommandLine(const std::string& applicationName,
                                           const std::vector<std::string>& arguments, Environment& environment) {
    const std::map<std::string, Device> devices{
        {"desktop", Device::Desktop}, {"ios", Device::Ios}, {"android", Device::Android}};
    // The default goes through `readSize` like a given size, so the environment's own sides must
    // lie within the limits too.
    std::string size = fmt::format("{}x{}", environment.screenWidth, environment.screenHeight);
    std::string device = "desktop";
    std::string storage;
    std::string package;
    std::vector<std::string> parameters;

    CLI::App parser(applicationName, toLowerCase(applicationName));
    // Options inherit these defaults when they are added, so this comes before them. An option
    // given twice then takes its last value instead of failing.
    parser.option_defaults()->take_last();
    parser.set_version_flag("--version", APPLICATION_VERSION);
    parser.add_option("--size", size, "Size of the window")->type_name("WxH")->capture_default_str();
    parser.add_option("--device", device, "Kind of device to behave as")->check(CLI::IsMember(devices));
    parser.add_option("--storage", storage, "Folder of the saves (default: the user's data folder)")->type_name("DIR");
    parser.add_option("--package", package, "Application package (default: package/ beside the program)")
        ->type_name("DIR");
    parser.add_option("parameters", parameters, "Launch parameters, which override configuration keys")
        ->type_name("KEY=VALUE")
        ->take_all();
    try {
        // CLI11 expects a vector of arguments in reverse order.
        parser.parse(std::vector(arguments.rbegin(), arguments.rend()));
    } catch (const CLI::CallForHelp&) {
        return parser.help();
    } catch (const CLI::CallForVersion&) {
        return APPLICATION_VERSION "\n";
    } catch (const CLI::ParseError& error) {
        throw Error("{} (see --help)", std::string(error.what()));
    }

    readSize(size, environment);
    for (const std::string& parameter : parameters) readParameter(parameter, environment);
    readLanguage(environment);
    // The check on --device lets only keys of the map through, so `at` finds its entry.
    environment.useProfile(devices.at(device));
    environment.version = APPLICATION_VERSION;
    environment.applicationFolder =
        package.empty() ? takeFolder(SDL_GetBasePath(), "the program's folder") / "package" : Path(package);
    if (!is_directory(environment.applicationFolder)) {
        throw Error("there is no application package in {}", environment.applicationFolder.string());
    }
    // SDL_GetPrefPath creates the folder if need be, so it is asked only after the package has
    // been found.
    environment.storageFolder =
        storage.empty() ? takeFolder(SDL_GetPrefPath("", parser.get_name().c_str()), "the user's data folder")
                        : Path(storage);
    return std::nullopt;
}

}  // namespace platform
