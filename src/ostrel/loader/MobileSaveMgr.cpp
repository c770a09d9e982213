#include "ostrel/loader/MobileSaveMgr.h"

#include <cmath>

#include "ostrel/loader/VlemLoader.h"
#include "platform/core/Convert.h"
#include "platform/core/Environment.h"
#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"

namespace ostrel {
namespace {

std::optional<double> versionOf(const Xml& document) {
    const double version = parseFloat(document.child("userData").attribute("version"));
    return std::isnan(version) ? std::nullopt : std::optional(version);
}

/// Under a name that no earlier broken file has.
Path setAside(const Path& file) {
    Path aside = file.string() + ".broken";
    for (int number = 2; std::filesystem::exists(aside); ++number) {
        aside = fmt::format("{}.broken{}", file.string(), number);
    }
    std::filesystem::rename(file, aside);
    return aside;
}

}  // namespace

Path MobileSaveMgr::saveFile() {
    return Environment::getInstance().storageFolder / "userData" / "savedData.xml";
}

void MobileSaveMgr::initialise(RecordClass recordClass) {
    _saveFileClass = std::move(recordClass);
    const Xml stored = std::filesystem::exists(saveFile()) ? readFromFile(saveFile()) : Xml();
    if (!stored) return startFromTemplate();
    _savedDatas = _saveFileClass(checkVersion(stored));
}

void MobileSaveMgr::saveDatas(const Xml& document) {
    writeToFile(saveFile(), document);
}

void MobileSaveMgr::resetSavedDatas(const Value& argument) {
    if (argument.toText() == "0") return;
    if (!_saveFileClass) throw Error("MobileSaveMgr::resetSavedDatas needs a previous initialise");
    startFromTemplate();
    dispatchEvent(MobileSaveEvent(MobileSaveEvent::DATAS_RESET));
}

void MobileSaveMgr::startFromTemplate() {
    const Xml document = templateSaveFile();
    saveDatas(document);
    _savedDatas = _saveFileClass(document);
}

Xml MobileSaveMgr::readFromFile(const Path& file) const {
    const std::string text = readFile(file);
    try {
        return Xml::parse(text, file.string());
    } catch (const Error& error) {
        log::error("{}; set aside as {}", error.what(), setAside(file).string());
        return {};
    }
}

void MobileSaveMgr::writeToFile(const Path& file, const Xml& document) const {
    writeFile(file, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" + document.toString());
}

Xml MobileSaveMgr::checkVersion(const Xml& document) const {
    Xml fresh = templateSaveFile();
    if (versionOf(fresh) == versionOf(document)) return document;
    log::info("SAVEDDATAS::TEMPLATE VERSION DIFERENT FROM LOCAL::SAVE REPLACED WITH TEMPLATE");
    return fresh;
}

Xml MobileSaveMgr::templateSaveFile() const {
    return VlemLoader::getXml("saveTemplate.xml").copy();
}

}  // namespace ostrel
