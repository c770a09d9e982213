/*
 * Picks the language of the application, loads its text files one after another and answers
 * lookups with their tags expanded. `initialize` queues the names; `loadNextName` registers the
 * paths of one name and starts a load through `changeLanguage`; `onFileLoaded` refreshes the
 * listeners and asks for the next name, until the queue is empty. The state that must outlive an
 * instance, such as the completion and the text callbacks, sits in the `Front` singleton, while
 * the queue belongs to the instance. The texts themselves are kept by `Locale`.
 */
#include "ostrel/lang/ExtendedLocale.h"

#include <algorithm>

#include "ostrel/lang/ALocalisationInterpreter.h"
#include "ostrel/loader/LoadingStages.h"
#include "ostrel/system/Config.h"
#include "platform/core/Environment.h"

namespace ostrel {
namespace {

constexpr std::string_view ID_PREFIX = "IDS_";

/// The language of an application that configures none: its files are named exactly as they are listed.
constexpr std::string_view PLAIN_LANGUAGE = "default";

struct Front : Object {
    std::shared_ptr<ExtendedLocale> current;
    bool authorizeEmptyId = false;
    Locale::Completion onLoadLanguageComplete;
    std::vector<Callback<>> textInstances;
};

Front& front() {
    return singleton<Front>();
}

// Settles the language in three steps: the configured one, else the device's, else the first of
// the list. With the languages en and de and a device set to fr, the last test finds no match and
// the language becomes en.
void chooseLanguage() {
    if (Config::languages().empty()) {
        Config::set("languages", PLAIN_LANGUAGE);
        Config::set("language", PLAIN_LANGUAGE);
    }
    if (Config::language().empty()) Config::set("language", Environment::getInstance().languageCode);
    const std::vector<std::string> languages = Config::languages();
    if (std::ranges::count(languages, Config::language()) == 0) Config::set("language", languages.front());
}

// The name "texts" gives "fr/texts_fr.xml" for fr, and stays "texts" for the plain language.
std::string pathOf(const std::string& name, const std::string& language) {
    return language == PLAIN_LANGUAGE ? name : language + "/" + name + "_" + language + ".xml";
}

std::string orDefault(std::string_view languageCode) {
    return languageCode.empty() ? Locale::getDefaultLang() : std::string(languageCode);
}

}  // namespace

ExtendedLocale& ExtendedLocale::getInstance() {
    auto& current = front().current;
    if (!current) current = create<ExtendedLocale>();
    return *current;
}

void ExtendedLocale::destroy() {
    // Drops the pointer and nothing else: the flag, the completion and the text callbacks stay in
    // the front, and the next `getInstance` makes a new instance.
    front().current = nullptr;
}

LocalisedText ExtendedLocale::loadString(std::string_view stringId, std::string_view languageCode) {
    const std::string language = orDefault(languageCode);
    const std::string id = std::string(stringId.starts_with(ID_PREFIX) ? "" : ID_PREFIX) + std::string(stringId);
    const auto text = Locale::loadStringEx(id, language);
    if (!text) return {};
    const auto interpreter = ALocalisationInterpreter::getInstance();
    // Without an interpreter the text goes out raw, tags included.
    return {interpreter ? interpreter->doInterpretText(*text) : *text, Locale::loadHtml(id, language)};
}

bool ExtendedLocale::isIDSExist(std::string_view stringId, std::string_view languageCode) {
    return Locale::isIDSExist(stringId, orDefault(languageCode));
}

// Asking for the language already in use loads just its last registered file, which is how
// `loadNextName` adds one file at a time. Another language becomes the default first, and then its
// whole list is merged once the fonts are reloaded.
void ExtendedLocale::changeLanguage(std::string_view language) {
    if (language == Locale::getDefaultLang()) {
        return Locale::loadAndMergeLastLanguageXML(language, front().onLoadLanguageComplete);
    }
    Locale::setDefaultLang(language);
    // The default language is read when the fonts are ready, not when the lambda is made, so a
    // change made in between is respected.
    const auto loadAll = [] { Locale::loadAndMergeAllLanguageXML(getDefaultLang(), front().onLoadLanguageComplete); };
    LoadingStages::getInstance().reloadFonts({}, {&front(), loadAll});
}

bool ExtendedLocale::authorizeEmptyID() {
    return front().authorizeEmptyId;
}

void ExtendedLocale::setAuthorizeEmptyID(bool authorize) {
    front().authorizeEmptyId = authorize;
}

void ExtendedLocale::addTextInstance(Callback<> majTextContent) {
    front().textInstances.push_back(std::move(majTextContent));
}

void ExtendedLocale::removeTextInstance(const Owner& instance) {
    std::erase_if(front().textInstances, [&](const Callback<>& each) { return each.owner() == instance; });
}

void ExtendedLocale::initialize(const std::vector<std::string>& fileNames) {
    chooseLanguage();
    front().textInstances.clear();
    const Value authorize = Config::get("authorizeEmptyID");
    // An unset key leaves the flag as `setAuthorizeEmptyID` last put it.
    if (!authorize.toText().empty()) setAuthorizeEmptyID(authorize == Value(true));
    front().onLoadLanguageComplete = {this, &ExtendedLocale::onFileLoaded};
    _namesToLoad.assign(fileNames.begin(), fileNames.end());
    // Must be set before the first load, which can complete inside the call and would then not go
    // on to the second name.
    _isInitializing = true;
    loadNextName();
}

void ExtendedLocale::loadNextName() {
    if (_namesToLoad.empty()) {
        // Cleared before the event, so that a listener that changes the language does not start
        // this sequence again.
        _isInitializing = false;
        return dispatchEvent(ExtendedLocaleEvent(ExtendedLocaleEvent::ALL_COMPLETE));
    }
    // The path is registered for the languages not in use too, so that a later `changeLanguage`
    // finds their complete lists.
    for (const std::string& language : Config::languages()) {
        Locale::addXMLPath(language, pathOf(_namesToLoad.front(), language));
    }
    // The name leaves the queue before the load starts: a load that completes at once re-enters
    // this method, and would otherwise take the same name again.
    _namesToLoad.pop_front();
    changeLanguage(getDefaultLang().empty() ? Config::language() : getDefaultLang());
}

void ExtendedLocale::onFileLoaded() {
    // Goes through a copy, because a refresh may add or remove text instances and so invalidate
    // the iteration.
    for (const Callback<>& refresh : std::vector(front().textInstances)) refresh();
    dispatchEvent(Event(Event::COMPLETE));
    if (_isInitializing) loadNextName();
}

}  // namespace ostrel
