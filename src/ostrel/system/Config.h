/// The application's one bag of settings: configuration files, launch parameters and what start-up adds.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ostrel/Namespace.h"
#include "platform/core/Callback.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Value.h"

namespace ostrel {

class Config {
public:
    /// What `stage()` sends when the pointer is released, and when it leaves.
    static constexpr std::string_view POINTER_UP = "mouseUp";
    static constexpr std::string_view POINTER_LEAVE = "mouseLeave";

    /// Null for a key that is absent.
    static Value get(std::string_view key);

    /// A declared key keeps its type: any text but the empty one is true, and a text for a list is split at commas.
    static void set(std::string_view key, Value value);

    static bool has(std::string_view key) { return !get(key).isNull(); }

    /// How the framework reads a declared key: the types of the configuration files that it can hold.
    enum class Kind { Text, Flag, List };

    /// Nothing for a key that is not declared. Every key that ends in "Path" is a folder, and so a text.
    static std::optional<Kind> declaredKind(std::string_view key);

    /// The empty text, and false, for a key that is absent.
    static std::string text(std::string_view key) { return get(key).toText(); }
    static bool flag(std::string_view key) { return get(key).toBool(); }

    // The declared keys.

    static std::string version() { return text("version"); }
    static std::string revision() { return text("revision"); }
    /// The version of the local save's format.
    static std::string versionSo() { return text("versionSo"); }
    static std::string mainPath() { return text("mainPath"); }
    static std::string gateway() { return text("gateway"); }
    static std::string language() { return text("language"); }
    static std::vector<std::string> languages();
    static std::string quality() { return text("quality"); }
    static bool debug() { return flag("debug"); }
    static bool debugTextField() { return flag("debugTextField"); }
    static bool debugGenerateBMC() { return flag("debugGenerateBMC"); }
    static bool dev() { return flag("dev"); }
    static bool skipFrames() { return flag("skipFrames"); }

    /// The stages of the native and of the GPU display list, null until start-up sets them. They are dispatchers
    /// here because the settings are also read where there is no display.
    static std::shared_ptr<EventDispatcher> nativeStage();
    static std::shared_ptr<EventDispatcher> stage();
    static void setNativeStage(const std::shared_ptr<EventDispatcher>& stage);
    static void setStage(const std::shared_ptr<EventDispatcher>& stage);

    /// Calls `onReleaseOutside` once, at the next release or leaving of the pointer. A new listener ousts the last.
    static void addReleaseOutsideListener(Callback<void(Event&)> onReleaseOutside);
    static void removeReleaseOutsideListener(const Owner& owner);
};

}  // namespace ostrel
