/*
 * Uploads and unloads sprite sheets in batches, one step per ENTER_FRAME, with PROGRESS after each
 * sheet and COMPLETE at the end. One batch runs at a time: _batch exists from beginBatch() until
 * dispatchComplete() and holds the counts. Standalone textures, among them the pictures of the
 * sheets, are handed to StandaloneTextures. Apart from the batches, a new GPU context starts a
 * restore that goes from Idle through Waiting and Reloading back to Idle, and ends with RESTORED.
 */
#include "ostrel/assets/VlemTextureMgr.h"

#include "ostrel/assets/StandaloneTextures.h"
#include "ostrel/loader/ResourceMgr.h"
#include "ostrel/loader/VlemLoader.h"
#include "ostrel/system/UtilsSystem.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "platform/display/Display.h"

namespace ostrel {
namespace {

/// Frames between a batch's last step and its COMPLETE, and between a new context and the reload.
constexpr int SETTLE_FRAMES = 2;
/// Frames after an activation within which a new context would have come.
constexpr int WAIT_CONTEXT_DURATION = 3;
/// An unload of more sheets than this ends with a longer wait.
constexpr int UNLOAD_GC_MIN_COUNT = 2;
constexpr Milliseconds GC_WAIT_TIMER = 2000;
/// Both run before the listeners that restart the display and draw.
constexpr int CONTEXT_PRIORITY = 5;
constexpr int ACTIVATION_PRIORITY = 100;

/// An atlas without its picture counts too, so that the upload reports what is missing.
std::vector<VlemSpriteSheetDesc> findSheets(const std::string& group) {
    std::vector<VlemSpriteSheetDesc> sheets;
    // Numbers start at 1 and must have no gap: with Decor_1, Decor_2 and Decor_4 registered, the
    // search stops at 3 and finds two sheets.
    for (int number = 1;; ++number) {
        std::string id = fmt::format("{}_{}", group, number);
        if (!VlemLoader::getContent(id) && !VlemLoader::getContent(id + ".xml")) return sheets;
        sheets.emplace_back(std::move(id));
    }
}

}  // namespace

VlemTextureMgr::VlemTextureMgr() : _concreteTextures(std::make_unique<StandaloneTextures>()) {}

// Defined where StandaloneTextures is a complete type, which the unique_ptr needs to delete it.
VlemTextureMgr::~VlemTextureMgr() = default;

void VlemTextureMgr::initListeners() {
    Display::getInstance().addEventListener(DisplayEvent::CONTEXT_CREATED, this, &VlemTextureMgr::restoreTextures,
                                            CONTEXT_PRIORITY);
    EventLoop::getInstance().addEventListener(EventLoop::ACTIVATE, this, &VlemTextureMgr::onAppActivate,
                                              ACTIVATION_PRIORITY);
}

void VlemTextureMgr::destroy() {
    Display::getInstance().removeEventListeners(this);
    EventLoop::getInstance().removeEventListeners(this);
    if (ResourceMgr* resources = ResourceMgr::getInstance()) resources->removeEventListeners(this);
    _frames.clear();
    // The map is emptied before the loop, which works on the sheets taken out of it.
    for (auto& [group, sheets] : std::exchange(_spriteSheetMap, {})) {
        for (VlemSpriteSheetDesc& sheet : sheets) unloadConcreteTexture(sheet.id());
    }
    _toLoad.clear();
    _batch.reset();
}

// Uploading and unloading sprite sheets.

void VlemTextureMgr::beginBatch() {
    if (_batch) throw Error("VlemTextureMgr: a batch of sprite sheets is still running");
    _batch = Batch{};
}

void VlemTextureMgr::addSpriteSheets(const std::vector<std::string>& groups) {
    if (!_textureRatio) throw Error(":: VlemTextureMgr :: ERROR :: call init() before adding textures!");
    ResourceMgr* resources = ResourceMgr::getInstance();
    if (!resources) throw Error("VlemTextureMgr: sprite sheets need a resource manager");
    // The checks above come first, so that their errors leave no batch open.
    beginBatch();
    initListeners();

    std::vector<std::string> folders;
    for (const std::string& group : groups) {
        _toLoad.push_back({group, 0});
        folders.push_back(resources->getTextureDir() + group);
    }
    // Listening starts before loading, so that COMPLETE is caught however early it comes.
    resources->addEventListener(ResourceMgrEvent::COMPLETE, this, &VlemTextureMgr::onTexturesLoaded);
    try {
        resources->loadDirectories(folders);
    } catch (const Error&) {
        // Undoes what this call began; a batch left open would make every later beginBatch()
        // throw.
        resources->removeEventListeners(this);
        _toLoad.clear();
        _batch.reset();
        throw;
    }
}

void VlemTextureMgr::onTexturesLoaded() {
    ResourceMgr::getInstance()->removeEventListeners(this);
    getSpriteSheetsToLoad();
    if (_batch->workLoad > 0) {
        EventLoop::getInstance().addEventListener(EventLoop::ENTER_FRAME, this, &VlemTextureMgr::uploadTextures);
    } else {
        log::debug("NO SPRITESHEETS LOADED :: ALL ASSETS EITHER LOADED OR IGNORED!");
        // Groups for which no sheet was found are still queued with a count of 0, and no upload
        // step will run to drop them.
        _toLoad.clear();
        dispatchComplete();
    }
}

void VlemTextureMgr::getSpriteSheetsToLoad() {
    // The queue is rebuilt with sheet counts while its old content is walked. A group named twice
    // is registered by its first entry, so the second is ignored.
    for (const PendingGroup& group : std::exchange(_toLoad, {})) {
        if (_spriteSheetMap.contains(group.id)) {
            log::debug("SPRITESHEET :: {} :: ALREADY LOADED :: IGNORED", group.id);
            continue;
        }
        const auto& sheets = _spriteSheetMap[group.id] = findSheets(group.id);
        _toLoad.push_back({group.id, sheets.size()});
        _batch->workLoad += static_cast<int>(sheets.size());
    }
}

void VlemTextureMgr::uploadTextures() {
    // Each call takes one step: it ends the batch, drops a finished group or uploads one sheet.
    // Sheets go from the last to the first, so a single group of two takes four calls: sheet 2,
    // sheet 1, the drop, the end.
    if (_toLoad.empty()) {
        sortFrames();
        EventLoop::getInstance().removeEventListeners(EventLoop::ENTER_FRAME, this);
        waitForDispatch();
    } else if (PendingGroup& group = _toLoad.front(); group.sheetsLeft == 0) {
        _toLoad.pop_front();
    } else {
        // Counted first: a broken sheet is reported once, and the batch goes on without it.
        VlemSpriteSheetDesc& sheet = _spriteSheetMap.at(group.id).at(--group.sheetsLeft);
        ++_batch->curLoad;
        // This call also sets the sheet's texture, which parseTextures() needs below. The labels
        // are noted so that unloadTextures() can later remove these frames.
        const Xml atlas = sheet.loadSpriteSheet(_genMipmaps);
        sheet.setLabels(FrameLibrary::labelsOf(atlas));
        _frames.parseTextures(*sheet.texture(), atlas);
        update();
    }
}

void VlemTextureMgr::removeSpriteSheets(const std::vector<std::string>& groups) {
    beginBatch();
    log::debug("removeSpriteSheets for {}", join(groups, ","));
    for (const std::string& group : groups) {
        // Taking the entry out of the map unregisters the group at once, so a repeated name in the
        // list is ignored.
        auto entry = _spriteSheetMap.extract(group);
        if (!entry) {
            log::debug("SPRITESHEET :: {} :: NOT REGISTERED WITH MANAGER :: IGNORED", group);
            continue;
        }
        for (VlemSpriteSheetDesc& sheet : entry.mapped()) {
            // The record goes now, but the sheet still holds its texture until its turn in
            // unloadTextures().
            _concreteTextures->forget(sheet.id());
            _toUnload.push_back(std::move(sheet));
        }
    }
    _batch->workLoad = static_cast<int>(_toUnload.size());
    // Added even when nothing is to be unloaded, so that COMPLETE still comes, and not from inside
    // this call.
    EventLoop::getInstance().addEventListener(EventLoop::ENTER_FRAME, this, &VlemTextureMgr::unloadTextures);
}

void VlemTextureMgr::unloadTextures() {
    if (!_toUnload.empty()) {
        // The frames leave the map before their texture is disposed of, so a lookup by these
        // labels does not find frames of a dead texture.
        _frames.cleanTextureMap(_toUnload.back().labels());
        _toUnload.back().dispose();
        _toUnload.pop_back();
        ++_batch->curLoad;
        update();
        return;
    }
    EventLoop::getInstance().removeEventListeners(EventLoop::ENTER_FRAME, this);
    // Three sheets or more wait 2000 milliseconds before COMPLETE; up to two wait SETTLE_FRAMES.
    if (_batch->workLoad > UNLOAD_GC_MIN_COUNT) {
        UtilsSystem::gc();
        _unloadTimer.startOnce(GC_WAIT_TIMER, {this, &VlemTextureMgr::dispatchComplete});
    } else {
        waitForDispatch();
    }
}

void VlemTextureMgr::update() {
    dispatchEvent(VlemTextureEvent(VlemTextureEvent::PROGRESS, _batch->curLoad, _batch->workLoad));
}

void VlemTextureMgr::waitForDispatch() {
    UtilsSystem::gc();
    log::debug("waiting after load operation");
    _batchWait.start(SETTLE_FRAMES, {this, &VlemTextureMgr::dispatchComplete});
}

void VlemTextureMgr::dispatchComplete() {
    // Cleared before the event, so that a listener of COMPLETE may start the next batch straight
    // away.
    _batch.reset();
    dispatchEvent(VlemTextureEvent(VlemTextureEvent::COMPLETE));
}

// Frame lists.

int VlemTextureMgr::getNumSpriteSheets() const {
    std::size_t count = 0;
    for (const auto& [group, sheets] : _spriteSheetMap) count += sheets.size();
    return static_cast<int>(count);
}

const FrameList* VlemTextureMgr::getTexture(std::string_view label) const {
    const auto found = textureMap().find(label);
    return found == textureMap().end() ? nullptr : &found->second;
}

const FrameList* VlemTextureMgr::getRandomTexture() const {
    const int index = Random::getInstance().below(size());
    // Steps through the map to the chosen entry; an index past its end gives null.
    return index < std::ssize(textureMap()) ? &std::next(textureMap().begin(), index)->second : nullptr;
}

void VlemTextureMgr::traceAnimations() const {
    for (const auto& [label, frames] : textureMap()) {
        log::debug("Texture Label :: {} :: Frame Count :: {}", label, frames.size());
    }
}

// Standalone textures.

void VlemTextureMgr::setLoadingTexture(std::string id) {
    _concreteTextures->setLoadingTexture(std::move(id));
}

TexturePtr VlemTextureMgr::loadConcreteTexture(const std::string& id, bool mipmaps) {
    return _concreteTextures->load(id, mipmaps);
}

void VlemTextureMgr::unloadConcreteTexture(const std::string& id) {
    // Disposed of first, because the texture is found through the record that forget() erases.
    if (const TexturePtr texture = getRuntimeTexture(id)) texture->dispose();
    _concreteTextures->forget(id);
}

TexturePtr VlemTextureMgr::getRuntimeTexture(const std::string& id) const {
    return _concreteTextures->find(id);
}

void VlemTextureMgr::restoreConcreteTexture(Texture& texture, const std::string& id) {
    _concreteTextures->refill(texture, id);
}

TexturePtr VlemTextureMgr::uploadTexture(const Bitmap& image, bool mipmaps) {
    return Texture::fromBitmap(image, mipmaps);
}

TexturePtr VlemTextureMgr::uploadTexture(std::string_view compressed, bool mipmaps) {
    return Texture::fromCompressed(compressed, "texture data", mipmaps);
}

// Activation and restore.

void VlemTextureMgr::onAppActivate() {
    // Announces RESTORED after the wait, unless restoreTextures() stops it because a new context
    // did come.
    _activationWait.start(WAIT_CONTEXT_DURATION,
                          {this, [this] { dispatchEvent(VlemTextureEvent(VlemTextureEvent::RESTORED)); }});
}

void VlemTextureMgr::restoreTextures() {
    log::debug("VlemTextureMgr::restoreTextures");
    // This restore announces its own RESTORED once the textures are back, so the one pending from
    // the activation must not come early.
    _activationWait.stop();
    _concreteTextures->reuploadLoading();
    // A context that arrives while files are reloading starts no second reload beside the first.
    // The flag makes onTexturesReloaded() run the restore once more, since textures refilled
    // before the change were lost with the older context.
    _restartRestore = _restore != Restore::Idle;
    if (_restore != Restore::Reloading) waitRestoreLoader();
    dispatchEvent(VlemTextureEvent(VlemTextureEvent::RESTORING));
}

void VlemTextureMgr::waitRestoreLoader() {
    _restore = Restore::Waiting;
    _restoreWait.start(SETTLE_FRAMES, {this, &VlemTextureMgr::reloadTextures});
}

void VlemTextureMgr::reloadTextures() {
    // Set before the call, so that an end called back from within reloadAll() is not overwritten
    // and the state still returns to Idle.
    _restore = Restore::Reloading;
    _concreteTextures->reloadAll({this, &VlemTextureMgr::onTexturesReloaded});
}

void VlemTextureMgr::onTexturesReloaded() {
    // Idle must be set before restoreTextures() runs again: seeing Reloading, it would start no
    // wait and count on a reload that has already ended.
    _restore = Restore::Idle;
    if (_restartRestore) {
        restoreTextures();
    } else {
        dispatchEvent(VlemTextureEvent(VlemTextureEvent::RESTORED));
    }
}

}  // namespace ostrel
