/*
 * Hands the files that an answer carries to the loader under their own names, then initialises the
 * locale from the language files among them.
 */
#include "vostrane/shell/ServerFiles.h"

#include "ostrel/lang/ExtendedLocale.h"
#include "ostrel/loader/VlemLoader.h"
#include "ostrel/utils/UtilsObject.h"

namespace vostrane {

void registerServerFiles(const Value& answer) {
    const Value& files = answer["conf"];
    for (const std::string& name : UtilsObject::getKeys(files))
        VlemLoader::setContent(name, files[name].toText(), true);

    const Value& languageFiles = answer["lang"];
    std::vector<std::string> ids;
    for (const std::string& name : UtilsObject::getKeys(languageFiles)) {
        VlemLoader::setContent(name, languageFiles[name]["file"].toText(), true);
        ids.push_back(languageFiles[name]["id"].toText());
    }
    // Comes after the loop, so that the content of each language file is set before the locale is
    // given the ids.
    ExtendedLocale::getInstance().initialize(ids);
}

}  // namespace vostrane
