/*
 * Makes textures from single pictures, one per id, and can fill them again later. `load` records
 * where each picture came from, then drops its content from the registry. `reloadAll` uploads the
 * pictures drawn in memory directly and fetches the others, whose loaders end in `onFileLoaded`.
 * That refills the existing texture and posts the step that starts the next queued file. The end
 * is told when both the queue and the set of loaders are empty.
 */
#include "ostrel/assets/StandaloneTextures.h"

#include "ostrel/loader/VlemLoader.h"
#include "ostrel/system/UtilsSystem.h"
#include "platform/canvas/Bitmap.h"
#include "platform/core/Convert.h"
#include "platform/core/Error.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"

namespace ostrel {
namespace {

bool wasDrawnInMemory(const std::string& id) {
    const ContentEntry* entry = ContentRegistry::getInstance().find(VlemLoader::getIdUrl(id));
    return entry && entry->origin == ContentEntry::Origin::Set;
}

/// Data that do not fit leave the texture empty: a restore goes on whatever happens to one picture.
void upload(Texture& texture, const Content& data, const std::string& id) {
    const int width = toInt32(texture.width());
    const int height = toInt32(texture.height());
    try {
        if (const std::string* bytes = data.bytes()) {
            texture.uploadCompressed(*bytes, id);
        } else if (const auto image = data.bitmap(); image && image->width() == width && image->height() == height) {
            texture.upload(*image);
        } else if (image) {
            // The texture keeps its size, so the picture adapts: a 512x256 bitmap for a 256x128
            // texture is shrunk to 256x128.
            texture.upload(image->resized(width, height));
        }
    } catch (const Error& error) {
        log::error("the texture {} cannot be restored: {}", id, error.what());
    }
}

}  // namespace

TexturePtr StandaloneTextures::load(const std::string& id, bool mipmaps) {
    // A known texture is returned as it was made, whatever `mipmaps` says now.
    if (TexturePtr known = find(id)) return known;
    const Content data = VlemLoader::getContent(id);
    TexturePtr texture = data.bytes() ? Texture::fromCompressed(*data.bytes(), id, mipmaps)
                                      : Texture::fromBitmap(*VlemLoader::getBitmap(id), mipmaps);
    // Recorded before the content is disposed of, since address and origin are looked up by id. A
    // picture drawn in memory keeps its data here for `reloadAll`; the others keep null and are
    // fetched again by their address.
    _records[id] = {texture, VlemLoader::getUrl(id), wasDrawnInMemory(id) ? data : nullptr};
    disposeTextureData(id);
    return texture;
}

TexturePtr StandaloneTextures::find(const std::string& id) const {
    const auto found = _records.find(id);
    return found == _records.end() ? nullptr : found->second.texture;
}

void StandaloneTextures::disposeTextureData(const std::string& id) const {
    // The loading picture's content stays in the registry, because `reuploadLoading` fills the
    // texture from it without fetching anything.
    if (id == _loadingTexture) return;
    VlemLoader::removeContent(id);
    UtilsSystem::gc();
}

// Fills the same object, so holders of its TexturePtr need no new pointer.
void StandaloneTextures::refill(Texture& texture, const std::string& id) {
    upload(texture, VlemLoader::getContent(id), id);
    disposeTextureData(id);
}

void StandaloneTextures::reuploadLoading() {
    if (const TexturePtr texture = find(_loadingTexture)) refill(*texture, _loadingTexture);
}

void StandaloneTextures::reloadAll(Callback<> onEnd) {
    _onReloaded = std::move(onEnd);
    _isReloading = true;
    for (const auto& [id, record] : _records) {
        if (id == _loadingTexture) continue;
        if (!record.drawnInMemory.isNull()) {
            upload(*record.texture, record.drawnInMemory, id);
        } else if (HttpClient::isWebAddress(record.url)) {
            // Web addresses all start at once, while the other files wait in the queue.
            reload(id);
        } else {
            _toReload.push_back(id);
        }
    }
    reloadNext();
}

// Starts at most one queued file, skipping ids that have no record any more. With two web files
// and three queued, the first queued one starts beside the web files, and each file that ends lets
// in one more.
void StandaloneTextures::reloadNext() {
    while (!_toReload.empty()) {
        const std::string id = std::move(_toReload.front());
        _toReload.pop_front();
        if (_records.contains(id)) return reload(id);
    }
    // Lowering the flag in the same step makes the end be told once per `reloadAll`. With nothing
    // to fetch, that happens before `reloadAll` returns.
    if (_loaders.empty() && std::exchange(_isReloading, false)) _onReloaded();
}

void StandaloneTextures::onOwnWorkFailed() {
    if (!_isReloading) return;
    // A failed loader left in the map would keep it from ever being empty, and the end would not
    // be told.
    std::erase_if(_loaders, [](const auto& each) { return each.second->hasEnded(); });
    reloadNext();
}

void StandaloneTextures::reload(const std::string& id) {
    const auto loader = _loaders[id] = create<VlemLoader>(false);
    // Set before `load`, which may end at once for a picture still in the registry.
    loader->whenEnded({this, [this, id] { onFileLoaded(id); }});
    if (const std::string& url = _records.at(id).url; url.ends_with(".atf")) {
        // These files are fetched as bytes, the form that `upload` passes to `uploadCompressed`.
        loader->addByteArrayFile(url, {}, {}, id);
    } else {
        loader->addDisplayFile(url, {}, {}, nullptr, id);
    }
    loader->load();
}

void StandaloneTextures::onFileLoaded(const std::string& id) {
    if (const TexturePtr texture = find(id)) {
        refill(*texture, id);
    } else {
        // The record went away during the loading, so the content has no texture to fill and is
        // just dropped.
        disposeTextureData(id);
    }
    // In a later turn: a picture that is still in the registry gets here while `reloadAll` is making its list.
    const auto goOn = [this, id] {
        _loaders.erase(id);
        reloadNext();
    };
    EventLoop::getInstance().post({this, goOn});
}

}  // namespace ostrel
