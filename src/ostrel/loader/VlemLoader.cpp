/*
 * Works through a queue of files one at a time and puts what each yields into the shared
 * ContentRegistry. `loadNext` takes the front entry; `request` then sends a web request or posts a
 * read of the package, and both arrive in `receive`, which decodes, stores, reports and calls
 * `loadNext` again. An empty queue leads to `finish`, a file that throws to `fail`. Work in flight
 * belongs to `_transfer` and the progress reports to `_progress`, so each can be dropped on its
 * own. A listener may drop the loader during an event, hence the `alive` checks before members are
 * used again.
 */
#include "ostrel/loader/VlemLoader.h"

#include "ostrel/loader/FileNames.h"
#include "platform/canvas/Bitmap.h"
#include "platform/canvas/Domain.h"
#include "platform/canvas/Sprite.h"
#include "platform/canvas/SymbolLibrary.h"
#include "platform/core/Error.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/net/HttpClient.h"

namespace ostrel {
namespace {

// Cuts the three bytes EF BB BF when the text starts with them, so EF BB BF 3C becomes 3C; other
// text comes back unchanged.
std::string withoutByteOrderMark(const std::string& text) {
    constexpr std::string_view MARK = "\xEF\xBB\xBF";
    return text.substr(text.starts_with(MARK) ? MARK.size() : 0);
}

// Throws for an address that maps to no package file. `receive` runs this inside its try, so the
// error becomes an ordinary failure of that file.
std::string readPackageFile(const std::string& address) {
    const auto file = FileNames::packageFileOf(address);
    if (!file) throw Error("{} lies outside the application package", address);
    return readFile(*file);
}

// Turns an unsuccessful answer into an exception, so that web and package failures take the same
// way through `receive`.
std::string bodyOf(const HttpResponse& response) {
    if (!response.ok()) throw Error(response.problem());
    return response.body;
}

/// Only the definitions matter: the root is emptied.
std::shared_ptr<native::Sprite> loadLibrary(const std::string& text, const std::string& name,
                                            const std::string& address, native::Domain& domain) {
    // Bytes that were not recognised as a picture end up here; the first character that is not
    // blank must be '<', otherwise the file fails under its name.
    if (!trim(text).starts_with('<')) throw Error("{} is neither a picture nor a symbol library", name);
    // Only a package file has a folder to hand over as the base path; for a web address the path
    // stays empty.
    const auto file = HttpClient::isWebAddress(address) ? std::nullopt : FileNames::packageFileOf(address);
    auto root = native::loadSymbolLibrary(text, name, domain, file ? file->parent_path() : Path());
    if (root->numChildren() > 0) log::debug("VlemLoader: emptying the root of {}", name);
    root->removeChildren();
    return root;
}

}  // namespace

// The hooks are registered here, before anyone outside can add a listener. They are pointers to
// virtual methods, so an override in a derived class is the one called.
VlemLoader::VlemLoader(bool version) : _version(version) {
    addEventListener(VlemLoaderEvent::ERROR, this, &VlemLoader::onLoadError);
    addEventListener(VlemLoaderEvent::CURRENT_COMPLETE, this, &VlemLoader::onCurrentLoadComplete);
    addEventListener(VlemLoaderEvent::PROGRESS, this, &VlemLoader::onLoadProgress);
    addEventListener(VlemLoaderEvent::COMPLETE, this, &VlemLoader::onLoadComplete);
    addEventListener(VlemLoaderEvent::END, this, &VlemLoader::onEnd);
}

// The pending callbacks hold a bare `this`, so they must be gone before the members are.
VlemLoader::~VlemLoader() {
    close();
}

bool VlemLoader::addTxtFile(std::string_view url, std::string_view tagPath, std::string_view tagVersion,
                            std::string_view id) {
    // The values are positional and follow the order of Entry's fields: a field inserted in the
    // middle of Entry would shift them here and in the other `add` methods that are written this
    // way.
    return add({Kind::Text, std::string(url), std::string(tagPath), std::string(tagVersion), std::string(id)});
}

bool VlemLoader::addDisplayFile(std::string_view url, std::string_view tagPath, std::string_view tagVersion,
                                ApplicationDomain domain, std::string_view id) {
    return add({Kind::Display, std::string(url), std::string(tagPath), std::string(tagVersion), std::string(id),
                std::move(domain)});
}

bool VlemLoader::addByteArrayFile(std::string_view url, std::string_view tagPath, std::string_view tagVersion,
                                  std::string_view id) {
    return add({Kind::Bytes, std::string(url), std::string(tagPath), std::string(tagVersion), std::string(id)});
}

// The bytes travel with the entry, and `request` prefers them to any address, so `url` serves only
// as the name.
bool VlemLoader::addEmbedModule(std::string_view url, std::string embeddedBytes, std::string_view id) {
    return add(
        {.kind = Kind::Display, .name = std::string(url), .id = std::string(id), .embedded = std::move(embeddedBytes)});
}

// `files` lists the member names under which `store` registers the archive. The id is left empty,
// and `request` derives it from the name.
bool VlemLoader::addZipFile(std::string_view url, std::vector<std::string> files, std::string_view tagPath,
                            std::string_view tagVersion, ApplicationDomain domain) {
    return add({Kind::Zip,
                std::string(url),
                std::string(tagPath),
                std::string(tagVersion),
                {},
                std::move(domain),
                std::move(files)});
}

bool VlemLoader::add(Entry entry) {
    if (_running) {
        dispatchEvent(VlemLoaderEvent(VlemLoaderEvent::ERROR, "ajout impossible, chargement en cours"));
        return false;
    }
    if (entry.kind != Kind::Zip) ContentRegistry::getInstance().addresses[entry.id] = entry.name;
    _queue.push_back(std::move(entry));
    return true;
}

void VlemLoader::load(double totalSize) {
    // A second call would put two files in flight.
    if (std::exchange(_running, true)) return;
    _hasEnded = false;
    // Owned by `_progress` and not by `_transfer`, so that `stopTransfer` can end one file without
    // silencing the reports for the rest of the run.
    EventLoop::getInstance().addEventListener(EventLoop::ENTER_FRAME, &_progress, [this] { reportProgress(); });
    // Counted before `loadNext` starts to empty the queue, so `nbFiles` stays the same through the
    // run.
    _fileCount = getNbFilesToLoad();
    _finishedBytes = 0;
    _totalSize = totalSize;
    loadNext();
}

void VlemLoader::close() {
    _progress.dropCallbacks();
    stopTransfer();
}

// The callbacks go first, so that nothing of the old transfer can reach the loader any more, then
// the request is cancelled. Without an HttpClient there is nothing to cancel.
void VlemLoader::stopTransfer() {
    _transfer.dropCallbacks();
    auto* http = findSingleton<HttpClient>();
    if (http && _httpRequest) http->cancel(*_httpRequest);
    _httpRequest.reset();
}

// Files that are already in the registry are passed in this loop, without recursion, so a long run
// of them does not deepen the stack. The first one that must be fetched leaves the loop through
// `request`, and `receive` comes back here afterwards.
void VlemLoader::loadNext() {
    const Owner self(this);
    const auto keep = self.pin();
    while (self.alive()) {
        if (_queue.empty()) return finish();
        _current = std::move(_queue.front());
        _queue.pop_front();
        _names.push_back(_current.name);
        if (!getContent(_current.name, _current.tagPath)) return request();
        // `find` cannot give null here: `getContent` returned something for the same id, which it
        // does only when there is an entry.
        _finishedBytes += ContentRegistry::getInstance().find(getIdUrl(_current.name, _current.tagPath))->byteCount;
        reportCurrentComplete();
    }
}

// Settles the id and address, then starts the transfer. A package file or embedded bytes are
// posted to the event loop and not read on the spot; otherwise `receive`, `loadNext` and `request`
// would nest once more for every file.
void VlemLoader::request() {
    if (_current.id.empty()) _current.id = getIdUrl(_current.name, _current.tagPath);
    const std::string address = parseUrl(_current.name, _version, _current.tagVersion, _current.tagPath);
    if (!_current.embedded && HttpClient::isWebAddress(address)) {
        const auto onAnswer = [this](const HttpResponse& response) { receive([&] { return bodyOf(response); }); };
        // Only pictures and symbol libraries from the web get the limit of 15,000 ms; text, byte
        // and zip files are sent with 0.
        const Milliseconds timeout = _current.kind == Kind::Display ? WEB_PICTURE_TIMEOUT : 0;
        _httpRequest = HttpClient::getInstance().send({.url = address, .timeout = timeout}, {&_transfer, onAnswer});
        return;
    }
    // Kept as a function so that the reading itself happens within the try of `receive`. The
    // address is copied because this method has returned by then.
    const auto read = [this, address] { return _current.embedded ? *_current.embedded : readPackageFile(address); };
    EventLoop::getInstance().post({&_transfer, [this, read] { receive(read); }});
}

void VlemLoader::receive(const std::function<std::string()>& read) {
    const Owner self(this);
    const auto keep = self.pin();
    // The request is over. A handle left behind would make `stopTransfer` cancel it and
    // `reportProgress` ask about it.
    _httpRequest.reset();
    try {
        store(decode(_current, read()));
    } catch (const std::exception& error) {
        return fail(error.what());
    }
    // Outside the try, because the file is stored by now and what goes wrong from here on is no
    // longer a failure to read it.
    reportCurrentComplete();
    if (self.alive()) loadNext();
}

// Builds the registry entry without touching the registry, so a file that throws here leaves
// nothing half stored. The size is taken before the bytes are moved away. Byte and zip files stay
// raw.
ContentEntry VlemLoader::decode(const Entry& entry, std::string bytes) {
    ContentEntry loaded{
        .origin = ContentEntry::Origin::Download, .byteCount = static_cast<double>(bytes.size()), .name = entry.name};
    if (entry.kind == Kind::Text) {
        loaded.content = withoutByteOrderMark(bytes);
    } else if (entry.kind == Kind::Display) {
        loaded.origin = ContentEntry::Origin::Display;
        loaded.domain = entry.domain ? entry.domain : native::Domain::application();
        // The bytes decide between picture and symbol library, not the extension of the name.
        if (Bitmap::isImageFile(bytes)) {
            loaded.content = std::make_shared<Bitmap>(Bitmap::decode(bytes, entry.name));
        } else {
            loaded.content = loadLibrary(withoutByteOrderMark(bytes), entry.name,
                                         parseUrl(entry.name, false, {}, entry.tagPath), *loaded.domain);
        }
    } else {
        loaded.content = Content::Bytes{std::move(bytes)};
    }
    return loaded;
}

// An archive whose id ends in zip is entered once per listed member and not under its own id: with
// files a.xml and b.xml, both ids get an entry that holds the whole archive, and `getContent`
// picks the member out later. Anything else is entered under the current id. The bytes count once,
// however many members there are.
void VlemLoader::store(const ContentEntry& loaded) {
    auto& contents = ContentRegistry::getInstance().contents;
    if (_current.kind == Kind::Zip && FileNames::extensionOf(_current.id) == "zip") {
        ContentEntry archive = loaded;
        archive.isArchiveMember = true;
        for (const std::string& member : _current.files) contents[getIdUrl(member)] = archive;
    } else {
        contents[_current.id] = loaded;
    }
    _finishedBytes += loaded.byteCount;
}

void VlemLoader::fail(const std::string& reason) {
    if (!common().crashOnIOError) {
        // The count travels with the copy that is put back at the front. With the default of 3,
        // the first and second failures give 1 and 2 and the file is tried again; the third gives
        // 3, and the run goes on without it and without an ERROR.
        if (++_current.failures < common().MAXRETRIES_PERFILE) _queue.push_front(_current);
        return loadNext();
    }
    close();
    _hasEnded = true;
    VlemLoaderEvent event(VlemLoaderEvent::ERROR, _current.name);
    event.reason = reason;
    const Owner self(this);
    // Listeners here get a copy, so what they change does not reach those of `common()`. The event
    // is a local and `common()` is static, so the second dispatch works even when a listener of
    // the first has dropped the loader.
    dispatchEvent(VlemLoaderEvent(event));
    common().dispatchEvent(event);
    if (self.alive()) reportEnded();
}

// Its owner hears, as of its own listeners, when what goes on after the load throws.
void VlemLoader::reportEnded() {
    // Taken out before it runs, so that it is called once per registration and a new one set from
    // inside it is kept.
    const Callback<> ended = std::exchange(_whenEnded, {});
    platform::guard(std::nullopt, "end of a load", ended.owner(), ended);
}

void VlemLoader::onTransferFailed() {
    // A loader that is idle or has already ended has no file left to fail.
    if (!_running || _hasEnded) return;
    stopTransfer();
    fail("its transfer failed");
}

// The flags are set and `close` is called before COMPLETE goes out, so a listener may queue files
// and call `load` again at once without that new run being stopped here. The names are taken out
// in the same step: files a and b give "a,b", and the next run starts with an empty list.
void VlemLoader::finish() {
    _running = false;
    _hasEnded = true;
    close();
    const Owner self(this);
    dispatchEvent(VlemLoaderEvent(VlemLoaderEvent::COMPLETE, join(std::exchange(_names, {}), ",")));
    if (self.alive()) dispatchEvent(VlemLoaderEvent(VlemLoaderEvent::END));
    if (self.alive()) reportEnded();
}

// The event carries the registry id made from name and tag, not the name as it was queued.
void VlemLoader::reportCurrentComplete() {
    dispatchEvent(VlemLoaderEvent(VlemLoaderEvent::CURRENT_COMPLETE, getIdUrl(_current.name, _current.tagPath)));
}

void VlemLoader::reportProgress() {
    // A file of the package is read in one go, so only a download is ever part of the way.
    const HttpProgress inFlight = _httpRequest ? HttpClient::getInstance().progress(*_httpRequest) : HttpProgress();
    const double fraction = inFlight.total > 0 ? inFlight.loaded / inFlight.total : 0;
    VlemLoaderEvent event(VlemLoaderEvent::PROGRESS, _current.name);
    event.currentLoaded = inFlight.loaded;
    event.currentTotal = inFlight.total;
    event.totalLoaded = _finishedBytes + inFlight.loaded;
    event.totalTotal = _totalSize;
    // `_names` already includes the current file, hence the minus one: with the third file half
    // downloaded this gives 3 - 1 + 0.5 = 2.5. A total of zero or less gives a fraction of 0.
    event.filesLoaded = static_cast<double>(_names.size()) - 1 + fraction;
    event.nbFiles = _fileCount;
    dispatchEvent(event);
}

// For a refused `add` the description holds the message and the reason is empty; for a failed file
// the description is its name.
void VlemLoader::onLoadError(VlemLoaderEvent& event) {
    log::warning("VlemLoader::onLoadError::{} {}", event.description, event.reason);
}

}  // namespace ostrel
