/*
 * Queues the files of package folders, or of a given list, on one loader and passes the loader's
 * progress and completion on as its own events. In folders the extension decides: symbol libraries
 * are skipped, .xml and .plist files are queued as text, and the rest as picture bytes. The public
 * loading calls queue everything before they start the loader, so a batch is loaded together.
 */
#include "ostrel/loader/ResourceMgr.h"

#include "ostrel/loader/FileNames.h"
#include "platform/canvas/SymbolLibrary.h"
#include "platform/core/Environment.h"
#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

namespace ostrel {
namespace {

// Shares ownership of the manager created last, which therefore lives at least until another takes
// its place.
struct Newest {
    std::shared_ptr<ResourceMgr> manager;
};

}  // namespace

ResourceMgr* ResourceMgr::getInstance() {
    // Null until a first manager has been created.
    return singleton<Newest>().manager.get();
}

void ResourceMgr::onCreated() {
    singleton<Newest>().manager = shared(this);
    _mainLoader->addEventListener(VlemLoaderEvent::PROGRESS, this, &ResourceMgr::onProgress);
    _mainLoader->addEventListener(VlemLoaderEvent::COMPLETE, this, &ResourceMgr::onComplete);
}

std::vector<std::string> ResourceMgr::getStartDirectories() const {
    return {std::string(GLOBAL_ASSETS), getTextureDir(), std::string(LEVEL_ASSETS),
            std::string(LOCALISATION_ASSETS) + getLocalistationFile()};
}

std::string ResourceMgr::getTextureDir() const {
    return std::string(TEXTURE_ASSETS) + getTextureQuality() + "/";
}

void ResourceMgr::loadDirectories(const std::vector<std::string>& directories) {
    for (const std::string& directory : directories) loadAssetsInDirectory(directory);
    _mainLoader->load();
}

void ResourceMgr::loadDisplayFiles(const std::vector<std::string>& files, const std::vector<std::string>& ids) {
    log::debug("loadDisplayFiles: {}", join(files, ","));
    for (std::size_t index = 0; index < files.size(); ++index) {
        // The ids may be fewer than the files: with 3 files and 1 id, the last two files are
        // queued with an empty id.
        addPicture(files[index], index < ids.size() ? ids[index] : std::string());
    }
    _mainLoader->load();
}

void ResourceMgr::loadAssetsInDirectory(const std::string& directory) {
    const Path& package = Environment::getInstance().applicationFolder;
    const auto folder = pathInside(package, directory);
    // Thrown before anything of this folder is queued, though folders earlier in the list are
    // already on the loader by then.
    if (!folder) throw Error("{} lies outside the application package", directory);
    for (const Path& file : recursiveGetFiles(*folder)) {
        // The address is relative to the package: its file "ui/a.png" becomes "app:/ui/a.png", the
        // form that FileNames::packageFileOf turns back into a path.
        const std::string address = std::string(FileNames::APPLICATION_SCHEME) +
                                    file.lexically_relative(package.lexically_normal()).generic_string();
        if (file.extension() == native::SYMBOL_LIBRARY_EXTENSION) {
            log::debug("ResourceMgr: {} is a symbol library and was ignored", address);
        } else if (file.extension() == ".xml" || file.extension() == ".plist") {
            // The naming rules get the file name without its folder, so they cannot tell apart
            // files of the same name in different folders.
            _mainLoader->addTxtFile(address, {}, {}, txtFileNamingRule(file.filename()));
        } else {
            addPicture(address, imgFileNamingRule(file.filename()));
        }
    }
}

void ResourceMgr::addPicture(const std::string& address, const std::string& id) {
    // Kept as the file's bytes, which the texture reads a band of rows at a time as it goes to the GPU: a sheet's
    // picture decoded whole, beside the others of its batch, was the peak of the start.
    _mainLoader->addByteArrayFile(address, {}, {}, id);
}

std::vector<Path> ResourceMgr::recursiveGetFiles(const Path& directory) const {
    // Lets the recursion below call this on plain files too, which add nothing here. It also means
    // that a start folder that does not exist is passed over without an error.
    if (!std::filesystem::is_directory(directory)) return {};
    const std::vector<Path> entries = listFolder(directory);
    if (entries.empty()) {
        // A path with a trailing slash has an empty file name, so for "assets/ui/" the parent path
        // "assets/ui" supplies the name "ui".
        const Path name = (directory.has_filename() ? directory : directory.parent_path()).filename();
        // This holds at every depth: one empty subfolder ends the walk, and no file of the start
        // folder is queued.
        throw Error("DIRECTORY: {} :: DIRECTORY HAS 0 FILES INSIDE!", name.string());
    }
    std::vector<Path> files;
    for (const Path& entry : entries) {
        if (std::filesystem::is_regular_file(entry)) files.push_back(entry);
        // Called for each entry, folder or not; the files of a subfolder follow in place, so the
        // order of listFolder is kept.
        std::ranges::move(recursiveGetFiles(entry), std::back_inserter(files));
    }
    return files;
}

void ResourceMgr::onProgress(VlemLoaderEvent& event) {
    dispatchEvent(ResourceMgrEvent(ResourceMgrEvent::PROGRESS, event.filesLoaded / event.nbFiles));
}

void ResourceMgr::onComplete(VlemLoaderEvent& /*event*/) {
    dispatchEvent(ResourceMgrEvent(ResourceMgrEvent::COMPLETE));
}

}  // namespace ostrel
