// The class-wide half of VlemLoader: reading and writing the content registry.
#include "ostrel/loader/FileNames.h"
#include "ostrel/loader/VlemLoader.h"
#include "ostrel/system/UtilsSystem.h"
#include "platform/canvas/Domain.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/Zip.h"

namespace ostrel {
namespace {

using Origin = ContentEntry::Origin;

ContentRegistry& registry() {
    return ContentRegistry::getInstance();
}

// Matches capitals only, anywhere in the name: "dataZIP.bin" counts, "data.zip" does not.
bool asksForMember(std::string_view name) {
    return name.find("ZIP") != std::string_view::npos;
}

// Unpacks the archive anew and compares full member names; no match gives empty content. The
// caller must have checked that the entry holds bytes.
Content memberOf(const ContentEntry& archive, std::string_view name) {
    for (ZipEntry& member : readZip(*archive.content.bytes(), archive.name)) {
        if (member.name == name) return Content::Bytes{std::move(member.content)};
    }
    return {};
}

ApplicationDomain domainOf(const ContentEntry& entry) {
    return entry.domain ? entry.domain : native::Domain::application();
}

// Tells an absent file from one of the wrong kind. As it never returns, `getText` and `getBitmap`
// can end with it.
[[noreturn]] void throwNot(std::string_view kind, std::string_view file, const Content& content) {
    if (content.isNull()) throw Error("{}: this file is missing", file);
    throw Error("{}: this file is not {}", file, kind);
}

}  // namespace

VlemLoader::Shared& VlemLoader::common() {
    return singleton<Shared>();
}

// Looks inside an archive only when the entry is a byte download and either `store` marked it or
// one of the two names contains "ZIP". Everything else, such as content put in by `setContent`,
// comes back as it is stored. The member is sought under `file` without its tag.
Content VlemLoader::getContent(std::string_view file, std::string_view tagPath) {
    const ContentEntry* entry = registry().find(getIdUrl(file, tagPath));
    if (!entry) return {};
    const bool isByteDownload = entry->origin == Origin::Download && entry->content.bytes();
    const bool isMember = entry->isArchiveMember || asksForMember(file) || asksForMember(entry->name);
    if (isByteDownload && isMember) return memberOf(*entry, file);
    return entry->content;
}

std::string VlemLoader::getText(std::string_view file, std::string_view tagPath) {
    const Content content = getContent(file, tagPath);
    // Raw bytes pass as text too, so a file queued with `addByteArrayFile` can be read here.
    if (const std::string* text = content.text() ? content.text() : content.bytes()) return *text;
    throwNot("a text", file, content);
}

// A document that is stored as Xml is returned directly; text is parsed again at each call.
Xml VlemLoader::getXml(std::string_view file, std::string_view tagPath) {
    const Content content = getContent(file, tagPath);
    const auto* document = content.as<Xml>();
    return document ? *document : Xml::parse(getText(file, tagPath), getIdUrl(file, tagPath));
}

// Reads before it removes, so a file that is missing or does not parse throws and the registry
// stays as it was.
Xml VlemLoader::takeXml(std::string_view file, std::string_view tagPath) {
    Xml document = getXml(file, tagPath);
    removeContent(file, tagPath);
    return document;
}

std::shared_ptr<Bitmap> VlemLoader::getBitmap(std::string_view file, std::string_view tagPath) {
    const Content content = getContent(file, tagPath);
    if (auto bitmap = content.bitmap()) return bitmap;
    throwNot("a picture", file, content);
}

// The first content under an id wins unless `overwrite` is given; the refusal is only logged, and
// the caller is not told.
void VlemLoader::setContent(std::string_view assetId, Content content, bool overwrite) {
    if (!overwrite && registry().find(assetId)) {
        log::debug("VlemLoader::setContent::{} is already there and stays", assetId);
        return;
    }
    log::debug("VlemLoader::setContent::{}", assetId);
    registry().contents[std::string(assetId)] = {.origin = Origin::Set, .content = std::move(content)};
}

// With the entry gone, a loader that meets this name fetches it again; with the address gone,
// `getUrl` falls back to the name.
void VlemLoader::removeContent(std::string_view file, std::string_view tagPath) {
    const std::string id = getIdUrl(file, tagPath);
    registry().contents.erase(id);
    registry().addresses.erase(id);
}

void VlemLoader::flush() {
    registry().contents.clear();
}

// Returns the document just parsed even when the id was taken; in that case the registry keeps its
// earlier content and later readers get that one.
Xml VlemLoader::loadXML(std::string_view xmlId, std::string_view embeddedText) {
    Xml document = Xml::parse(embeddedText, xmlId);
    setContent(xmlId, document);
    return document;
}

std::string VlemLoader::getUrl(std::string_view file, std::string_view tagPath) {
    const auto found = registry().addresses.find(getIdUrl(file, tagPath));
    return found == registry().addresses.end() ? std::string(file) : found->second;
}

std::string VlemLoader::getIdUrl(std::string_view file, std::string_view tagPath) {
    return FileNames::idOf(file, tagPath);
}

// The version is added only when it is asked for and `UtilsSystem::isHttp()` holds; otherwise the
// plain address is returned.
std::string VlemLoader::parseUrl(std::string_view url, bool version, std::string_view tagVersion,
                                 std::string_view tagPath) {
    std::string address = FileNames::addressOf(url, tagPath);
    return version && UtilsSystem::isHttp() ? FileNames::withVersion(std::move(address), tagVersion) : address;
}

// An entry without a domain of its own answers with the application's, so null means only that the
// file is absent.
ApplicationDomain VlemLoader::getApplicationDomain(std::string_view file, std::string_view tagPath) {
    const ContentEntry* entry = registry().find(getIdUrl(file, tagPath));
    return entry ? domainOf(*entry) : nullptr;
}

// The first entry in the registry's order whose domain knows the definition wins. The
// application's domain is asked last, which also covers an empty registry.
ApplicationDomain VlemLoader::getValidDomain(std::string_view definition) {
    for (const auto& [id, entry] : registry().contents) {
        if (ApplicationDomain domain = domainOf(entry); domain->hasDefinition(definition)) return domain;
    }
    const ApplicationDomain own = native::Domain::application();
    return own->hasDefinition(definition) ? own : nullptr;
}

// The map holds copies of the entries, so it stays usable while loads change the registry.
std::map<std::string, ContentEntry> VlemLoader::getAllModuleContents() {
    std::map<std::string, ContentEntry> displayed;
    for (const auto& [id, entry] : registry().contents) {
        if (entry.origin == Origin::Display) displayed.emplace(id, entry);
    }
    return displayed;
}

// `txt` counts every download that is not a display file, byte files and archive members included.
// Content that was set counts in `total` alone: an archive with two members, a picture and a set
// document give total 4, display 1, txt 2.
VlemLoader::Infos VlemLoader::getInfos() {
    Infos infos;
    for (const auto& [id, entry] : registry().contents) {
        ++infos.total;
        if (entry.origin == Origin::Display) ++infos.display;
        if (entry.origin == Origin::Download) ++infos.txt;
    }
    return infos;
}

}  // namespace ostrel
