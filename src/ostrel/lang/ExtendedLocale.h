/// The front of localisation: chooses the language, loads its files and answers texts with their tags expanded.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "ostrel/lang/Locale.h"
#include "platform/core/EventDispatcher.h"

namespace ostrel {

class ExtendedLocaleEvent : public Event {
public:
    static constexpr std::string_view ALL_COMPLETE = "ExtendedLocale.ALL_COMPLETE";

    using Event::Event;
};

/// Sends Event::COMPLETE after each file.
class ExtendedLocale : public EventDispatcher {
public:
    static ExtendedLocale& getInstance();

    /// Forgets the instance; the texts stay.
    static void destroy();

    /// "OK" is short for "IDS_OK". An id without a text gives the empty text. No language is the current one.
    static LocalisedText loadString(std::string_view stringId, std::string_view languageCode = {});

    /// `loadString(stringId).text`.
    static std::string text(std::string_view stringId) { return loadString(stringId).text; }

    /// Takes the id exactly as it is.
    static bool isIDSExist(std::string_view stringId, std::string_view languageCode = {});

    static std::string getDefaultLang() { return Locale::getDefaultLang(); }
    static void changeLanguage(std::string_view language);

    /// Whether a text field may ask for a text without an id.
    static bool authorizeEmptyID();
    static void setAuthorizeEmptyID(bool authorize);

    /// `majTextContent` is called after each language file, until the next `initialize`.
    static void addTextInstance(Callback<> majTextContent);
    static void removeTextInstance(const Owner& instance);

    /// Loads the files of these names in order, later texts overriding earlier ones, and sends ALL_COMPLETE: within
    /// the call when the files are in the registry.
    void initialize(const std::vector<std::string>& fileNames);

private:
    void loadNextName();
    void onFileLoaded();

    std::deque<std::string> _namesToLoad;
    bool _isInitializing = false;
};

}  // namespace ostrel
