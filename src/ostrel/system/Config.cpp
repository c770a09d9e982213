/*
 * Holds the settings as loosely typed values in one map shared by the whole program, and converts
 * the declared keys when they are written, so that readers find the expected type. The same shared
 * object carries the two stages and the single listener for a pointer release. That listener needs
 * the stage to be set first, and it is dropped after one call.
 */
#include "ostrel/system/Config.h"

#include <algorithm>
#include <array>
#include <map>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/core/Text.h"

namespace ostrel {
namespace {

constexpr std::array<std::string_view, 7> TEXT_KEYS{"version", "revision", "versionSo", "mainPath",
                                                    "gateway", "language", "quality"};
constexpr std::array<std::string_view, 5> FLAG_KEYS{"debug", "debugTextField", "dev", "skipFrames", "debugGenerateBMC"};

constexpr std::string_view FOLDER_SUFFIX = "Path";

Value withDeclaredType(std::string_view key, Value value) {
    // Flags are converted before the null test, so a flag set to null is stored as a boolean,
    // whereas other keys keep the null and count as absent for has().
    if (std::ranges::count(FLAG_KEYS, key) > 0) return value.toBool();
    if (value.isNull()) return value;
    if (std::ranges::count(TEXT_KEYS, key) > 0) return value.toText();
    // "fr,en" becomes the list "fr", "en"; a value that is already a list is kept as it is.
    if (key == "languages" && !value.isList()) return Value::listOf(split(value.toText(), ","));
    return value;
}

struct Settings : Object {
    Settings() {
        // Each flag gets an entry from the start, so has("debug") is true even when no
        // configuration mentions it.
        for (const std::string_view key : FLAG_KEYS) values.emplace(key, false);
    }

    void forgetReleaseOutside() {
        dropCallbacks();
        releaseOutside = nullptr;
    }

    void onReleaseOutside(Event& event) {
        // Works on a copy because the listener may register another one while it runs. If the
        // owner has changed by the time it returns, the new registration is kept; otherwise it is
        // dropped, which makes the call happen once.
        const auto listener = releaseOutside;
        listener(event);
        if (releaseOutside.owner() == listener.owner()) forgetReleaseOutside();
    }

    std::map<std::string, Value, std::less<>> values{
        {"version", "0.0.0"}, {"versionSo", "0.0.0"}, {"gateway", ""}, {"quality", "HIGH"}};
    // The stages are held weakly: the settings do not keep them alive, and the getters return null
    // once they are gone.
    std::weak_ptr<EventDispatcher> nativeStage;
    std::weak_ptr<EventDispatcher> stage;
    Callback<void(Event&)> releaseOutside;
};

Settings& settings() {
    return singleton<Settings>();
}

}  // namespace

Value Config::get(std::string_view key) {
    const auto& values = settings().values;
    const auto found = values.find(key);
    return found == values.end() ? Value() : found->second;
}

std::optional<Config::Kind> Config::declaredKind(std::string_view key) {
    if (std::ranges::count(FLAG_KEYS, key) > 0) return Kind::Flag;
    if (std::ranges::count(TEXT_KEYS, key) > 0 || key.ends_with(FOLDER_SUFFIX)) return Kind::Text;
    if (key == "languages") return Kind::List;
    return std::nullopt;
}

void Config::set(std::string_view key, Value value) {
    settings().values[std::string(key)] = withDeclaredType(key, std::move(value));
}

std::vector<std::string> Config::languages() {
    const Value list = get("languages");
    std::vector<std::string> codes;
    for (std::size_t index = 0; index < list.size(); ++index) codes.push_back(list[index].toText());
    return codes;
}

std::shared_ptr<EventDispatcher> Config::nativeStage() {
    return settings().nativeStage.lock();
}

std::shared_ptr<EventDispatcher> Config::stage() {
    return settings().stage.lock();
}

void Config::setNativeStage(const std::shared_ptr<EventDispatcher>& stage) {
    settings().nativeStage = stage;
}

void Config::setStage(const std::shared_ptr<EventDispatcher>& stage) {
    settings().stage = stage;
}

void Config::addReleaseOutsideListener(Callback<void(Event&)> onReleaseOutside) {
    const auto source = stage();
    if (!source) throw Error("Config::addReleaseOutsideListener: there is no stage yet");
    Settings& all = settings();
    // Only a different owner causes a warning; the same owner may replace its own callback
    // silently.
    if (all.releaseOutside && all.releaseOutside.owner() != onReleaseOutside.owner()) {
        // The pin holds the previous owner alive while its class name is read; without an object
        // the log says "Object".
        const auto previous = all.releaseOutside.owner().pin().keep;
        const Object* object = previous.get();
        log::warning(
            "WARNING : Config::addReleaseOutsideListener : on a déjà un objet enregistré à l'écoute du release outside "
            ": {} ; on clean l'écoute pour cet objet ...",
            object ? className(typeid(*object)) : "Object");
    }
    all.forgetReleaseOutside();
    all.releaseOutside = std::move(onReleaseOutside);
    source->addEventListener(POINTER_UP, &all, &Settings::onReleaseOutside);
    source->addEventListener(POINTER_LEAVE, &all, &Settings::onReleaseOutside);
}

void Config::removeReleaseOutsideListener(const Owner& owner) {
    // An owner that has already been ousted changes nothing here, so it cannot remove its
    // successor's registration.
    if (settings().releaseOutside.owner() == owner) settings().forgetReleaseOutside();
}

}  // namespace ostrel
