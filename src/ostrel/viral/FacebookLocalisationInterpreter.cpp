/*
 * Replaces tags such as #name# or #name:a,b# in localised texts by the results of operations. A
 * table read from XML at creation maps tag names to operation names, and the constructor registers
 * operations under such names. interprete scans the text, while interpretTag resolves one tag and
 * tells where to scan on. The context and the list of open tags are shared state, set for the
 * length of a call and put back by Override.
 */
#include "ostrel/viral/FacebookLocalisationInterpreter.h"

#include <algorithm>

#include "ostrel/lang/ExtendedLocale.h"
#include "ostrel/loader/VlemLoader.h"
#include "ostrel/viral/FacebookMgr.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"

namespace ostrel {
namespace {

constexpr char DEF_TAG_START = '#';
constexpr std::string_view DEF_TAG_PARAMS = ":";
constexpr std::string_view DEF_TAG_PARAMS_SEPARATOR = ",";
constexpr std::size_t NONE = std::string::npos;

/// Gives a variable a value until the end of the scope.
template <class T>
class Override {
public:
    // Keeps a reference, so the variable must outlive the guard. The old value comes back on a
    // throw too.
    Override(T& variable, T value) : _variable(variable), _before(std::exchange(variable, std::move(value))) {}
    Override(const Override&) = delete;
    Override& operator=(const Override&) = delete;
    ~Override() { _variable = std::move(_before); }

private:
    T& _variable;
    T _before;
};

/// The tags whose operations are running, in any interpreter: an operation may make a new one.
struct OpenTags {
    std::vector<std::string> names;
};

}  // namespace

FacebookLocalisationInterpreter::FacebookLocalisationInterpreter() {
    addOperation("getPlayerName", [this] { return getPlayerName(); });
    addOperation("getFacebookUserName", [this] { return getFacebookUserName(); });
    addOperation("getGameName", [this] { return getGameName(); });
    addOperation("getBottomHeader", [this] { return getBottomHeader(); });
    addOperation("getAppUrl", [this] { return getAppUrl({}); });
    addOperation("getLang", [this] { return getLang(); });
    addOperation("getAppFBId", [this] { return getAppFBId(); });
}

void FacebookLocalisationInterpreter::onCreated() {
    // Read before the base's onCreated, so that the tags are known when it runs.
    _operationOfTag = readTable(VlemLoader::getXml(getPathDefTagXml()));
    ALocalisationInterpreter::onCreated();
}

std::map<std::string, std::string> FacebookLocalisationInterpreter::readTable(const Xml& table) {
    std::map<std::string, std::string> operationOfTag;
    // A tag listed twice keeps its last operation.
    for (const Xml& entry : table.requireName("tags").requireChildren()) operationOfTag[entry.name()] = entry.text();
    return operationOfTag;
}

std::string FacebookLocalisationInterpreter::doInterpret(std::string_view sourceId, const Context& context, bool) {
    // Declared before the override and so released after it: the context is put back while the
    // interpreter still exists.
    const auto self = shared(this);
    const Override<Context> running(_context, context);
    return ExtendedLocale::text(sourceId);
}

std::string FacebookLocalisationInterpreter::doInterpretText(std::string_view source, const Context&, bool) {
    const auto self = shared(this);
    return interprete(std::string(source));
}

std::string FacebookLocalisationInterpreter::interprete(std::string text) {
    for (std::size_t opening = text.find(DEF_TAG_START); opening != NONE;) {
        const std::size_t closing = text.find(DEF_TAG_START, opening + 1);
        if (closing == NONE) break;
        const std::size_t resume = interpretTag(text, opening, text.substr(opening + 1, closing - opening - 1));
        // The closing sign of an unresolved tag may open the next one: in 5# of #name#, the sign
        // at 6 closes the first try and then opens name.
        opening = text.find(DEF_TAG_START, resume == NONE ? closing : resume);
    }
    return text;
}

std::size_t FacebookLocalisationInterpreter::interpretTag(std::string& text, std::size_t start,
                                                          const std::string& tag) {
    const std::vector<std::string> pieces = split(tag, DEF_TAG_PARAMS);
    const auto entry = _operationOfTag.find(pieces.front());
    std::vector<std::string>& openTags = singleton<OpenTags>().names;
    // Unknown tags stay as written, and so does a tag whose operation is already running, which
    // could otherwise expand itself without end.
    if (entry == _operationOfTag.end() || entry->second.empty() || std::ranges::count(openTags, entry->first) > 0) {
        return NONE;
    }

    std::vector<std::string> withThisTag = openTags;
    withThisTag.push_back(entry->first);
    const Override expanding(openTags, std::move(withThisTag));
    // name:a,b splits into name and a,b, and the latter into the arguments a and b.
    const bool hasArguments = pieces.size() > 1 && !pieces[1].empty();
    const std::string result =
        evalFunct(entry->second)(hasArguments ? split(pieces[1], DEF_TAG_PARAMS_SEPARATOR) : Arguments());

    const std::string written = DEF_TAG_START + tag + DEF_TAG_START;
    // With the result Ann, Hi #name#! becomes Hi Ann! and the scan resumes at 3 + 3 - 1 = 5. The
    // lower limit of 1 keeps an empty result at place 0 from going below zero.
    text.replace(text.find(written), written.size(), result);
    // The scan goes on from the result's last character, which may open the next tag.
    return std::max<std::size_t>(start + result.size(), 1) - 1;
}

const FacebookLocalisationInterpreter::Operation& FacebookLocalisationInterpreter::evalFunct(
    const std::string& name) const {
    const auto found = _operations.find(name);
    // An operation missing here stops the interpretation with an error, unlike an unknown tag,
    // which is left in the text.
    if (found == _operations.end())
        throw Error("FacebookLocalisationInterpreter::evalFunct::command not found::{}", name);
    return found->second;
}

std::string FacebookLocalisationInterpreter::getPlayerName() {
    const FacebookMgr* manager = getFacebookMgr();
    return manager && manager->isConnected() && manager->getMyProfile() ? manager->getMyProfile()->first_name : "";
}

std::string FacebookLocalisationInterpreter::getFacebookUserName() {
    // The context may give no user or a null one; both lead to an empty name.
    const auto* user = contextAs<FacebookUserPtr>();
    return user && *user ? (*user)->first_name : "";
}

std::string FacebookLocalisationInterpreter::getLang() {
    return ExtendedLocale::getDefaultLang();
}

std::string FacebookLocalisationInterpreter::getAppFBId() {
    return getLang() == "fr" ? "fr" : "en";
}

}  // namespace ostrel
