/// The textures that are each made from one entry of the content registry, and what it takes to refill them.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "ostrel/loader/Content.h"
#include "platform/core/Callback.h"
#include "platform/display/Texture.h"

namespace ostrel {

class VlemLoader;

/// Once uploaded, a picture's data are let go: it comes back from its file. Only the loading texture's stay, and those
/// of a picture that was drawn in memory and so has no file.
class StandaloneTextures final : public Object {
public:
    void setLoadingTexture(std::string id) { _loadingTexture = std::move(id); }

    TexturePtr load(const std::string& id, bool mipmaps);
    TexturePtr find(const std::string& id) const;

    /// The texture itself is left as it is.
    void forget(const std::string& id) { _records.erase(id); }

    /// From the registry entry `id`, if there is one.
    void refill(Texture& texture, const std::string& id);
    void reuploadLoading();

    /// Refills the other textures, then calls back whatever happened: a file that fails leaves its texture empty.
    /// Each file has a loader of its own, so this disturbs no other load. The package's files come one after another;
    /// downloads all start at once, so that a silent server is waited for only once.
    void reloadAll(Callback<> onEnd);

    /// A step of a refill threw: the refill goes on with the next file, so that its end is still called back.
    void onOwnWorkFailed() override;

private:
    struct Record {
        TexturePtr texture;
        std::string url;
        Content drawnInMemory;
    };

    void disposeTextureData(const std::string& id) const;
    void reload(const std::string& id);
    void reloadNext();
    void onFileLoaded(const std::string& id);

    std::map<std::string, Record> _records;
    std::string _loadingTexture;
    std::deque<std::string> _toReload;
    std::map<std::string, std::shared_ptr<VlemLoader>> _loaders;
    Callback<> _onReloaded;
    bool _isReloading = false;
};

}  // namespace ostrel
