#include "vostrane/meta/ServerFiles.h"

#include "ostrel/lang/ExtendedLocale.h"
#include "ostrel/loader/VlemLoader.h"
#include "ostrel/utils/UtilsObject.h"
#include "vostrane/meta/VostraneStreamMgr.h"
#include "vostrane/model/Catalogues.h"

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
    ExtendedLocale::getInstance().initialize(ids);
}

void readServerCatalogues() {
    ParamsMgr::getInstance().init();
    VostraneStreamMgr::getInstance().initialize(VlemLoader::getXml("stream.xml"));
    ItemsMgr::getInstance().initialize();
    StepsMgr::getInstance().initialize();
}

}  // namespace vostrane
