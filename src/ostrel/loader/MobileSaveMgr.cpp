/*
 * Chooses at start between the stored save and the template, builds the record from the choice and
 * writes documents back. A stored file that cannot be read is moved aside and then treated like a
 * missing one, while a readable one with another root or version is replaced in memory only, until
 * the next save. initialise has to come first, since it sets the record factory and the expected
 * root that the other steps use.
 */
#include "ostrel/loader/MobileSaveMgr.h"

#include <cmath>
#include <functional>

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

constexpr std::string_view BROKEN = ".broken";
constexpr std::string_view REFUSED = ".refused";

/// The first name beside the file, with that suffix and then a number, that `isFree` accepts.
Path nameAside(const Path& file, std::string_view suffix, const std::function<bool(const Path&)>& isFree) {
    Path aside = file.string() + std::string(suffix);
    // Numbering starts at 2: "savedData.xml.broken", then "savedData.xml.broken2",
    // "savedData.xml.broken3" and so on.
    for (int number = 2; !isFree(aside); ++number) aside = fmt::format("{}{}{}", file.string(), suffix, number);
    return aside;
}

/// Under a name that no earlier broken file has.
Path moveAside(const Path& file) {
    Path aside = nameAside(file, BROKEN, [](const Path& name) { return !std::filesystem::exists(name); });
    std::filesystem::rename(file, aside);
    return aside;
}

/// The same content refused at every start is kept once.
Path copyAside(const Path& file) {
    const std::string content = readFile(file, MobileSaveMgr::MAX_SAVE_BYTES);
    bool isKept = false;
    Path aside = nameAside(file, REFUSED, [&](const Path& name) {
        // The last name tried decides isKept: true when the search stopped at an identical copy,
        // false when it stopped at a free name that still has to be written.
        isKept = std::filesystem::is_regular_file(name) && readFile(name) == content;
        return isKept || !std::filesystem::exists(name);
    });
    if (!isKept) writeFile(aside, content);
    return aside;
}

}  // namespace

Path MobileSaveMgr::saveFile() {
    return Environment::getInstance().storageFolder / "userData" / "savedData.xml";
}

void MobileSaveMgr::initialise(RecordClass recordClass, std::string_view documentRoot) {
    _saveFileClass = std::move(recordClass);
    _documentRoot = documentRoot;
    // symlink_status looks at the link itself, so a link whose target is gone counts as stored and
    // is moved aside instead of being taken for no save.
    const Xml stored =
        std::filesystem::exists(std::filesystem::symlink_status(saveFile())) ? readFromFile(saveFile()) : Xml();
    if (!stored) return startFromTemplate();
    const Xml document = checkVersion(stored);
    // Built before the check below, which asks the record itself whether it accepts the document.
    _savedDatas = _saveFileClass(document);
    // A stored file equal to the template holds nothing worth a copy, even if the record refuses
    // it.
    const bool isTemplate = stored.toString() == templateSaveFile().toString();
    if (!isTemplate && (document != stored || !_savedDatas->acceptsDocument())) {
        log::info("{} was refused; a copy is kept as {}", saveFile().string(), copyAside(saveFile()).string());
    }
}

void MobileSaveMgr::saveDatas(const Xml& document) {
    writeToFile(saveFile(), document);
}

void MobileSaveMgr::resetSavedDatas(const Value& argument) {
    if (argument.toText() == "0") return;
    // Checked before startFromTemplate, which overwrites the save before it calls the factory; an
    // empty factory would throw only after the old save was gone.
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
    try {
        // Opening a pipe would wait for a writer.
        if (!std::filesystem::is_regular_file(file)) throw Error("{} is not a file", file.string());
        return Xml::parse(readFile(file, MAX_SAVE_BYTES), file.string());
    } catch (const Error& error) {
        // The move happens while the message's arguments are built. It has to precede the return,
        // because the null element makes initialise write the template to this same path.
        log::error("{}; set aside as {}", error.what(), moveAside(file).string());
        return {};
    }
}

void MobileSaveMgr::writeToFile(const Path& file, const Xml& document) const {
    writeFile(file, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" + document.toString());
}

Xml MobileSaveMgr::checkVersion(const Xml& document) const {
    Xml fresh = templateSaveFile();
    if (document.name() != fresh.name()) {
        log::info("the save's root <{}> is not the template's <{}>: replaced with the template", document.name(),
                  fresh.name());
        return fresh;
    }
    // Versions compare as numbers, so "1" and "1.0" match. Two documents without a readable
    // version also match, and the save is kept.
    if (versionOf(fresh) == versionOf(document)) return document;
    log::info("SAVEDDATAS::TEMPLATE VERSION DIFERENT FROM LOCAL::SAVE REPLACED WITH TEMPLATE");
    return fresh;
}

Xml MobileSaveMgr::templateSaveFile() const {
    const Xml fresh = VlemLoader::getXml("saveTemplate.xml");
    if (!_documentRoot.empty()) fresh.requireName(_documentRoot);
    // A copy, so that changes to the record's document do not reach the template that a later
    // reset starts from.
    return fresh.copy();
}

}  // namespace ostrel
