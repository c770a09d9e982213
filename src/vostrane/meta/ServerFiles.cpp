/*
 * Checks the data and language files in a server's answer as one set before they are put to use.
 * `check` fills a new object and throws at the first fault, having registered nothing.
 * `registerFiles` then hands the texts to the loader, and `readServerCatalogues` has the managers
 * initialize, the stream from the loader's content, so it belongs after the registration.
 */
#include "vostrane/meta/ServerFiles.h"

#include "ostrel/lang/ExtendedLocale.h"
#include "ostrel/lang/Locale.h"
#include "ostrel/lang/Xliff.h"
#include "ostrel/loader/VlemLoader.h"
#include "ostrel/system/Config.h"
#include "platform/core/Error.h"
#include "vostrane/meta/VostraneStreamMgr.h"
#include "vostrane/model/DataFiles.h"

namespace vostrane {
namespace {

constexpr std::string_view SUCCESSES = "success.xml";
constexpr std::string_view STREAM = "stream.xml";

// An absent or null member counts as an empty map, so an answer may leave out "conf" or "lang"; a
// member of another kind is an error. The empty map is static because a reference to it is
// returned.
const Value::Map& membersOf(const Value& answer, std::string_view key) {
    static const Value::Map none;
    const Value& member = answer[key];
    if (member.isNull()) return none;
    return requireMap(member, fmt::format("the answer's \"{}\"", key)).asMap();
}

const std::string& requireText(const Value& value, std::string_view what) {
    if (!value.isText()) throw Error("{} is not a text", what);
    return value.asText();
}

}  // namespace

ServerFiles ServerFiles::check(const Value& answer, const PackageNames& package) {
    ServerFiles files;
    for (const auto& [name, text] : membersOf(answer, "conf")) {
        files._files.emplace_back(name, requireText(text, fmt::format("the data file {}", name)));
    }
    for (const auto& [name, record] : membersOf(answer, "lang")) {
        const std::string& text = requireText(record["file"], fmt::format("the language file {}", name));
        // Read as the locale will read it, so that a file that would leave every text blank, or one that the
        // interface shows, is refused by name.
        const std::vector<TranslationUnit> units = readXliff(Xml::parse(text, name), false);
        Locale::checkShownTexts(units, name);
        // What is kept is whether the text has content, not the text itself. When two files share
        // an id, the one read later counts.
        for (const TranslationUnit& unit : units) files._answerTexts[unit.id] = !Locale::isBlank(unit.text);
        files._languageFiles.emplace_back(name, text);
        files._languageIds.push_back(requireText(record["id"], fmt::format("the id of the language file {}", name)));
    }

    // The answer's own file comes before the registered one, so an answer with only some files is
    // checked together with those already known.
    const auto find = [&](std::string_view name) -> std::optional<std::string> {
        for (const auto& [file, text] : files._files) {
            if (file == name) return text;
        }
        return findRegisteredText(name);
    };
    files._catalogues = Catalogues::read(find, Config::flag("lite"));
    // The result is not kept; the call is there so that a malformed stream file is refused now.
    parseDataFile(STREAM, find(STREAM));
    PackageNames named = package;
    // Text ids are looked up in this answer's language files first. The lambda refers to the local
    // `files`, so `named` must not outlive this call.
    named.hasText = [&files](std::string_view id) { return files.hasText(id); };
    checkCatalogues(*files._catalogues, parseDataFile(SUCCESSES, find(SUCCESSES)), named);
    for (const auto& [name, text] : files._files) checkTextIds(Xml::parse(text, name), named);
    return files;
}

bool ServerFiles::hasText(std::string_view stringId) const {
    // An id that the answer holds with a blank text counts as missing, even if the default
    // language already has a text for it.
    if (const auto found = _answerTexts.find(stringId); found != _answerTexts.end()) return found->second;
    const std::optional<std::string> known = Locale::loadStringEx(stringId, Locale::getDefaultLang());
    return known && !Locale::isBlank(*known);
}

// The language files are set before the locale is initialized with their ids.
void ServerFiles::registerFiles() const {
    for (const auto& [name, text] : _files) VlemLoader::setContent(name, text, true);
    for (const auto& [name, text] : _languageFiles) VlemLoader::setContent(name, text, true);
    ExtendedLocale::getInstance().initialize(_languageIds);
}

void readServerCatalogues() {
    ParamsMgr::getInstance().init();
    VostraneStreamMgr::getInstance().initialize(VlemLoader::getXml("stream.xml"));
    ItemsMgr::getInstance().initialize();
    StepsMgr::getInstance().initialize();
}

}  // namespace vostrane
