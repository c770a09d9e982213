/*
 * Keeps a table of texts for each language and fills it from the XLIFF files registered for that
 * language. The static functions work on one `Store`: a load resolves the language code,
 * `loadFiles` fetches the files one by one, `parse` merges each into the table, and the completion
 * is called at the end. Lookups either name a language or use the current table, which follows the
 * last parse or selection. Ids declared through `requireShownTexts` are remembered, so that
 * `parse` can refuse a later file that would blank one. Paths have to be registered before a load
 * can find them.
 */
#include "ostrel/lang/Locale.h"

#include <map>

#include "ostrel/lang/Xliff.h"
#include "ostrel/loader/VlemLoader.h"
#include "platform/core/Environment.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"

namespace ostrel {
namespace {

template <class T>
using ByName = std::map<std::string, T, std::less<>>;
using Table = ByName<LocalisedText>;

// The mark is set when a load is started, not when it ends. A marked file is passed over by later
// loads unless the settings ask for a reload.
struct LanguageFile {
    std::string path;
    bool isRequested = false;
};

// `files` says what can be loaded and `tables` what is there, and neither implies the other: a
// language may have files not loaded yet, or a table made by `setString` without a file.
struct Store : Object {
    // Until a language is current, `noTable` stands in and stays empty, so lookups find nothing
    // instead of failing.
    Table& currentTable() { return currentLanguage ? tables[*currentLanguage] : noTable; }

    const LocalisedText* find(std::string_view id, std::string_view language) const {
        const auto table = tables.find(language);
        if (table == tables.end()) return nullptr;
        const auto found = table->second.find(id);
        return found == table->second.end() ? nullptr : &found->second;
    }

    std::size_t fileCount(std::string_view language) const {
        const auto found = files.find(language);
        return found == files.end() ? 0 : found->second.size();
    }

    // With files for en and fr and the default en, "de" gives en, and the empty code on a French
    // device gives fr. The default is returned unchecked, so the result may itself have no files.
    std::string resolve(std::string_view code) const {
        const std::string language = code.empty() ? Environment::getInstance().languageCode : std::string(code);
        return files.contains(language) ? language : defaultLanguage;
    }

    /// Loads the files of a language from `index` up to, but not, `end`, and then calls the completion.
    void loadFiles(const std::string& language, std::size_t index, std::size_t end) {
        // The count is read again on each round, since the list can grow or be cleared while a
        // file is loading. With three files of which the first is already requested, index 0 is
        // passed over, index 1 is loaded, and its listener resumes at index 2.
        for (; index < std::min(end, fileCount(language)); ++index) {
            LanguageFile& file = files[language][index];
            // `exchange` sets the mark and gives its former value in one step.
            if (std::exchange(file.isRequested, true) && !settings.reloadAlreadyLoadedFiles) continue;
            loader = create<VlemLoader>();
            loader->addTxtFile(file.path, Locale::TAG_PATH, Locale::TAG_VERSION);
            // The path is captured by value: `file` refers into a vector that `addXMLPath` may
            // reallocate before the listener runs.
            loader->addEventListener(VlemLoaderEvent::COMPLETE, this, [=, this, path = file.path] {
                parse(language, path);
                loadFiles(language, index + 1, end);
            });
            return loader->load();
        }
        // Reached at once when no file is left to load, also for a language without files, so the
        // caller still gets its answer.
        completion(true);
    }

    void parse(const std::string& language, const std::string& path) {
        // The tables keep its texts, and a reload of the file loads it again.
        const Xml document = VlemLoader::takeXml(path, Locale::TAG_PATH);
        // Reading and checking both come before the first change to the store. Either may throw,
        // and the current language and its table are then as they were.
        std::vector<TranslationUnit> units = readXliff(document, settings.antislashNToEnter);
        Locale::checkShownTexts(units, document.source());
        currentLanguage = language;
        hasParsed = true;
        Table& table = currentTable();
        for (TranslationUnit& unit : units) {
            // A text from an earlier file stays in place when this setting skips the empty one
            // that would replace it.
            if (unit.text.empty() && settings.ignoreEmptyIDS_OnParse) continue;
            sources[language][unit.id] = document.source();
            // Assignment lets the later file win, and within one file the later unit of the same
            // id.
            table[unit.id] = {std::move(unit.text), unit.html};
            numericIds[unit.id] = std::move(unit.numericId);
        }
        if (!settings.autoReplace) return;
        std::erase_if(delayed, [](const auto& each) { return !each.first; });
        // Works on a copy, because a callback may register further instances. It runs after each
        // parsed file, so during a merge an instance can first get an empty text and receive its
        // real one from a later file.
        for (const auto& [setText, id] : std::vector(delayed)) setText(Locale::loadString(id).value_or(""));
    }

    Locale::Settings settings;
    ByName<std::vector<LanguageFile>> files;
    ByName<Table> tables;
    Table noTable;
    ByName<std::string> numericIds;
    /// The file that gave each text of each language.
    ByName<ByName<std::string>> sources;
    /// What shows each text that the interface shows.
    ByName<std::string> shownBy;
    std::string defaultLanguage;
    std::optional<std::string> currentLanguage;
    bool hasParsed = false;
    Locale::Completion completion;
    std::shared_ptr<VlemLoader> loader;
    std::vector<std::pair<Callback<void(const std::string&)>, std::string>> delayed;
};

Store& store() {
    return singleton<Store>();
}

/// Few enough lines of faults to read.
constexpr std::size_t FAULTS_SHOWN = 8;

// Joins the faults into one Error, a line for each. Eleven faults give eight lines and then "and 3
// more"; the count is taken before the list is cut.
[[noreturn]] void refuse(std::vector<std::string> faults) {
    const std::size_t count = faults.size();
    if (count > FAULTS_SHOWN) {
        faults.resize(FAULTS_SHOWN);
        faults.push_back(fmt::format("and {} more", count - FAULTS_SHOWN));
    }
    throw Error("{}", join(faults, "\n"));
}

std::string blankText(std::string_view file, std::string_view id, std::string_view shownBy) {
    return fmt::format("{}: the text {}, which {} shows, is blank", file, id, shownBy);
}

/// What is wrong with a text that the interface shows; nothing when it is there and not blank.
std::optional<std::string> faultOf(const Store& all, const std::string& id, std::string_view shownBy) {
    // Before the first load no language is current, and the default one is judged instead.
    const std::string language = all.currentLanguage.value_or(all.defaultLanguage);
    if (const LocalisedText* found = all.find(id, language)) {
        if (!Locale::isBlank(found->text)) return std::nullopt;
        const auto& sources = all.sources.find(language);
        // A text put in through `setString` has no recorded file, so the message falls back on
        // naming the language.
        const bool known = sources != all.sources.end() && sources->second.contains(id);
        return blankText(known ? sources->second.find(id)->second : "the language " + language, id, shownBy);
    }
    std::vector<std::string> files;
    // A missing text could belong in whichever file of the language, so the message lists them
    // together.
    if (const auto listed = all.files.find(language); listed != all.files.end()) {
        for (const LanguageFile& file : listed->second)
            files.push_back(VlemLoader::getIdUrl(file.path, Locale::TAG_PATH));
    }
    const std::string where = files.empty() ? "the language \"" + language + "\"" : join(files, ", ");
    return fmt::format("{}: no text {}, which {} shows", where, id, shownBy);
}

std::string beginLoad(std::string_view langCode, Locale::Completion onComplete) {
    // A load started without a completion keeps the one set before, which is then called again.
    if (onComplete) store().completion = std::move(onComplete);
    return store().resolve(langCode);
}

}  // namespace

void Locale::requireShownTexts(const std::vector<std::string>& stringIds, std::string_view shownBy) {
    Store& all = store();
    std::vector<std::string> faults;
    for (const std::string& id : stringIds) {
        // The first declaration of an id is kept, and a repeated one is neither renamed nor
        // checked again.
        if (!all.shownBy.emplace(id, shownBy).second) continue;
        if (auto fault = faultOf(all, id, shownBy)) faults.push_back(std::move(*fault));
    }
    // Thrown after the loop, so that the ids behind the first fault are also declared and
    // reported.
    if (!faults.empty()) refuse(std::move(faults));
}

void Locale::checkShownTexts(const std::vector<TranslationUnit>& units, std::string_view file) {
    const Store& all = store();
    std::vector<std::string> faults;
    for (const TranslationUnit& unit : units) {
        const auto shown = all.shownBy.find(unit.id);
        // An empty unit that `parse` will skip cannot blank anything. A text of spaces is not
        // empty, so it is still a fault under that setting.
        const bool skipped = unit.text.empty() && all.settings.ignoreEmptyIDS_OnParse;
        if (shown != all.shownBy.end() && !skipped && isBlank(unit.text)) {
            faults.push_back(blankText(file, unit.id, shown->second));
        }
    }
    if (!faults.empty()) refuse(std::move(faults));
}

bool Locale::isBlank(std::string_view text) {
    return trim(text).empty();
}

Locale::Settings& Locale::settings() {
    return store().settings;
}

// The order of the calls is the order of loading, and the same path added twice is two entries.
void Locale::addXMLPath(std::string_view langCode, std::string_view path) {
    store().files[std::string(langCode)].push_back({std::string(path)});
}

std::string Locale::getDefaultLang() {
    return store().defaultLanguage;
}

void Locale::setDefaultLang(std::string_view langCode) {
    store().defaultLanguage = langCode;
}

// Lists the languages that have an entry in `files`; one known just by its table is left out.
std::vector<std::string> Locale::languageCodeArray() {
    std::vector<std::string> codes;
    for (const auto& [code, files] : store().files) {
        if (!code.empty()) codes.push_back(code);
    }
    return codes;
}

void Locale::initialize() {
    store().loadFiles(store().resolve({}), 0, 1);
}

void Locale::loadLanguageXML(std::string_view langCode, Completion onComplete) {
    const std::string language = beginLoad(langCode, std::move(onComplete));
    // Any table counts as loaded, even one that `setString` began, and then no file is fetched.
    if (!store().tables.contains(language)) return store().loadFiles(language, 0, 1);
    store().currentLanguage = language;
    store().completion(true);
}

void Locale::loadAndMergeLastLanguageXML(std::string_view langCode, Completion onComplete) {
    const std::string language = beginLoad(langCode, std::move(onComplete));
    const std::size_t count = store().fileCount(language);
    // With three files the range is 2 to 3. The test for zero keeps the unsigned subtraction from
    // wrapping around.
    store().loadFiles(language, count == 0 ? 0 : count - 1, count);
}

void Locale::loadAndMergeAllLanguageXML(std::string_view langCode, Completion onComplete) {
    const std::string language = beginLoad(langCode, std::move(onComplete));
    // The completion is already stored by `beginLoad`, so it need not be passed on.
    if (store().fileCount(language) < 2) return loadLanguageXML(language);
    // Selects the language up front: when its files were all requested before, none is parsed, and
    // nothing else would make it current.
    if (store().tables.contains(language)) store().currentLanguage = language;
    store().loadFiles(language, 0, store().fileCount(language));
}

void Locale::setLoadCallback(Completion onComplete) {
    store().completion = std::move(onComplete);
}

bool Locale::checkXMLStatus() {
    return store().hasParsed;
}

void Locale::addDelayedInstance(Callback<void(const std::string&)> setText, std::string_view stringId) {
    store().delayed.emplace_back(std::move(setText), stringId);
}

std::optional<std::string> Locale::loadStringEx(std::string_view stringId, std::string_view langCode) {
    if (!store().tables.contains(langCode)) return std::string();
    const LocalisedText* found = store().find(stringId, langCode);
    return found ? std::optional(found->text) : std::nullopt;
}

std::optional<bool> Locale::loadHtml(std::string_view stringId, std::string_view langCode) {
    const LocalisedText* found = store().find(stringId, langCode);
    return found ? found->html : std::nullopt;
}

bool Locale::isIDSExist(std::string_view stringId, std::string_view langCode) {
    return store().find(stringId, langCode) != nullptr;
}

std::optional<std::string> Locale::getNumID(std::string_view stringId) {
    const auto found = store().numericIds.find(stringId);
    return found == store().numericIds.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::string> Locale::loadString(std::string_view stringId) {
    const Table& table = store().currentTable();
    const auto found = table.find(stringId);
    return found == table.end() ? std::nullopt : std::optional(found->second.text);
}

std::vector<std::string> Locale::stringIDArray() {
    std::vector<std::string> ids;
    for (const auto& [id, text] : store().currentTable()) {
        if (!id.empty()) ids.push_back(id);
    }
    return ids;
}

void Locale::setString(std::string_view stringId, std::string_view langCode, std::string text, bool html) {
    store().tables[std::string(langCode)][std::string(stringId)] = {std::move(text), html};
}

void Locale::setNumID(std::string_view stringId, std::string_view numericId) {
    store().numericIds[std::string(stringId)] = numericId;
}

void Locale::addNewLang(std::string_view langCode) {
    const std::string language(langCode);
    Table blank;
    // The ids come from the table that is current now, so this has to run before the language is
    // switched below.
    for (const std::string& id : stringIDArray()) blank.try_emplace(id);
    store().tables[language] = std::move(blank);
    store().currentLanguage = language;
    // Also creates the entry, which is what makes the language registered for `languageCodeArray`
    // and `resolve`.
    store().files[language].clear();
}

bool Locale::duplicateID(const std::string& oldId, const std::string& newId, std::string_view numericId) {
    bool everyLanguageHadIt = true;
    for (const std::string& language : languageCodeArray()) {
        const LocalisedText* original = store().find(oldId, language);
        everyLanguageHadIt = everyLanguageHadIt && original != nullptr;
        // A language that lacks the old id still gets the new one, with an empty text. Inserting
        // into a map moves no other entry, so `original` stays valid.
        store().tables[language][newId] = original ? *original : LocalisedText();
    }
    setNumID(newId, numericId);
    Table& current = store().currentTable();
    // Covers a current language that is not registered and that the loop therefore missed; for a
    // registered one it repeats the same copy.
    if (current.contains(oldId)) current[newId] = current[oldId];
    return everyLanguageHadIt;
}

bool Locale::deleteID(const std::string& stringId) {
    bool everyLanguageHadIt = true;
    for (const std::string& language : languageCodeArray()) {
        if (isIDSExist(stringId, language)) {
            store().tables[language].erase(stringId);
        } else {
            everyLanguageHadIt = false;
        }
    }
    // The current language may be unregistered, so its table is handled apart from the loop.
    store().currentTable().erase(stringId);
    store().numericIds.erase(stringId);
    return everyLanguageHadIt;
}

void Locale::deleteAllIDS() {
    // `stringIDArray` returns a copy, so erasing from the table does not disturb the loop.
    for (const std::string& id : stringIDArray()) deleteID(id);
}

void Locale::resetLocale() {
    // The ids go first, because `deleteID` finds the languages through `files`.
    deleteAllIDS();
    store().files.clear();
}

void Locale::fillEmptyIDS() {
    for (const std::string& id : stringIDArray()) {
        // `try_emplace` leaves a text that is already there untouched.
        for (const std::string& language : languageCodeArray()) store().tables[language].try_emplace(id);
    }
}

}  // namespace ostrel
