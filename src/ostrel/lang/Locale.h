/// The store of localised texts: for each language, its files and the table that they fill.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ostrel/Namespace.h"
#include "ostrel/lang/Xliff.h"
#include "platform/core/Callback.h"

namespace ostrel {

struct LocalisedText {
    std::string text;

    /// Whether the text is markup; nothing when its file does not say.
    std::optional<bool> html;

    bool operator==(const LocalisedText&) const = default;
};

/// The "current table" is that of the language loaded or selected last. One load runs at a time; when its files are
/// present, it calls back before it returns.
class Locale {
public:
    static constexpr std::string_view TAG_PATH = "langPath";
    static constexpr std::string_view TAG_VERSION = "V_LOCALE";

    using Completion = Callback<void(bool success)>;

    struct Settings {
        bool antislashNToEnter = true;
        bool reloadAlreadyLoadedFiles = false;
        bool ignoreEmptyIDS_OnParse = false;
        /// Whether delayed instances get their text after each load.
        bool autoReplace = true;
    };

    Locale() = delete;

    static Settings& settings();

    // Languages and their files. An empty code is the device's language; one without files is the default language.

    static void addXMLPath(std::string_view langCode, std::string_view path);
    static std::string getDefaultLang();
    static void setDefaultLang(std::string_view langCode);
    static std::vector<std::string> languageCodeArray();

    /// Loads the first file of the device's language.
    static void initialize();

    /// Selects the language's table, or loads its first file when it has none.
    static void loadLanguageXML(std::string_view langCode, Completion onComplete = {});
    static void loadAndMergeLastLanguageXML(std::string_view langCode, Completion onComplete = {});
    static void loadAndMergeAllLanguageXML(std::string_view langCode, Completion onComplete = {});
    static void setLoadCallback(Completion onComplete);

    /// Whether any file was parsed yet.
    static bool checkXMLStatus();

    /// `setText` gets the id's text after each load.
    static void addDelayedInstance(Callback<void(const std::string&)> setText, std::string_view stringId);

    // Lookups.

    /// Nothing for an id that the language lacks, but the empty text for a language without a table.
    static std::optional<std::string> loadStringEx(std::string_view stringId, std::string_view langCode);
    static std::optional<bool> loadHtml(std::string_view stringId, std::string_view langCode);
    static bool isIDSExist(std::string_view stringId, std::string_view langCode);
    static std::optional<std::string> getNumID(std::string_view stringId);

    /// Of the current table.
    static std::optional<std::string> loadString(std::string_view stringId);
    static std::vector<std::string> stringIDArray();

    // The texts that the interface shows.

    /// Declares ids whose texts `shownBy` shows. One that the current language lacks or holds blank is an Error that
    /// names the language's file and the ids, and so, from then on, is every file that would make one blank.
    static void requireShownTexts(const std::vector<std::string>& stringIds, std::string_view shownBy);

    /// Throws that Error when `units`, read from `file`, would make a text that the interface shows blank.
    static void checkShownTexts(const std::vector<TranslationUnit>& units, std::string_view file);

    /// Whether the text is blank, as the interface would show it.
    static bool isBlank(std::string_view text);

    // Editing.

    static void setString(std::string_view stringId, std::string_view langCode, std::string text, bool html = false);
    static void setNumID(std::string_view stringId, std::string_view numericId);

    /// A language without files whose table, now the current one, has every current id with an empty text.
    static void addNewLang(std::string_view langCode);

    /// Both act on every registered language, and answer whether every one had the id.
    static bool duplicateID(const std::string& oldId, const std::string& newId, std::string_view numericId = "001");
    static bool deleteID(const std::string& stringId);

    static void deleteAllIDS();
    static void resetLocale();

    /// Gives every registered language the current ids that it lacks, with empty texts.
    static void fillEmptyIDS();
};

}  // namespace ostrel
