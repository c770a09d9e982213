/// Loads font packs in the variant that suits the language, and registers their fonts under names that begin with "_".
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ostrel/Namespace.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Singleton.h"
#include "platform/core/Xml.h"

namespace platform::native {
class TextField;
}

namespace ostrel {

class VlemLoader;

class FontManagerEvent : public Event {
public:
    static constexpr std::string_view INIT_COMPLETE = "FontManager.INIT_COMPLETE";
    static constexpr std::string_view LOAD_COMPLETE = "FontManager.LOAD_COMPLETE";
    /// Never sent.
    static constexpr std::string_view ERROR = "FontManager.ERROR";

    using Event::Event;
};

/// The variant "_gen" of the pack "main" is the symbol library main_gen.symbols, and its font "Title" has the class
/// main_gen_font_Title. Listen first: with the files already loaded, the events come within the call.
class FontManager : public EventDispatcher, public Singleton<FontManager> {
public:
    static constexpr std::string_view FONT_PREFIX = "_";
    static constexpr std::string_view FONT_CLASS_INFIX = "_font_";
    static constexpr std::string_view GENERAL_VARIANT = "_gen";
    static constexpr std::string_view TAG_VERSION = "V_FONTS";
    static constexpr std::string_view DESCRIPTION_TAG_PATH = "conf";
    static constexpr std::string_view PACK_TAG_PATH = "fonts";

    /// Loads the description of the packs, then sends INIT_COMPLETE.
    void initialize(std::string fileName);
    bool isReady() const { return static_cast<bool>(_description); }

    /// Loads and registers the packs, then sends LOAD_COMPLETE. Throws for a pack that is not described.
    void addPacks(const std::vector<std::string>& packs);
    /// Adds every registered pack again, for a new language.
    void majLoadedPacks();

    /// Puts "_" before the field's font name, unless it is there, and makes the field use registered fonts.
    void setUseFontManager(native::TextField& field) const;

protected:
    struct PackVariant {
        std::string pack;
        std::string suffix;
    };

    virtual void onInit();
    /// Runs just before INIT_COMPLETE is sent.
    virtual void onReady() {}
    virtual void onLoadPackFiles(const std::vector<PackVariant>& variants);

private:
    VlemLoader& newLoader(Callback<> onComplete);
    std::string chooseVariant(const std::string& pack) const;
    void registerVariant(const PackVariant& variant);

    std::string _fileName;
    Xml _description;
    /// From a pack's id to the suffix of the variant that was registered last.
    std::map<std::string, std::string> _registeredVariants;
    std::vector<std::shared_ptr<VlemLoader>> _loaders;
};

}  // namespace ostrel
