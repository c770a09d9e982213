/// Owns the textures made from files: uploads sprite sheets, makes standalone textures, and refills them all after the
/// GPU context was lost.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ostrel/assets/FrameCountdown.h"
#include "ostrel/assets/FrameLibrary.h"
#include "ostrel/assets/VlemSpriteSheetDesc.h"
#include "ostrel/assets/VlemTextureEvent.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Singleton.h"
#include "platform/core/Timer.h"

namespace ostrel {

class StandaloneTextures;

/// Sends the VlemTextureEvents. One batch, of uploads or of unloads, runs at a time; starting another throws.
class VlemTextureMgr : public EventDispatcher, public Singleton<VlemTextureMgr> {
public:
    VlemTextureMgr();
    ~VlemTextureMgr() override;

    /// Comes before `addSpriteSheets`.
    void init(int ratio) { _textureRatio = ratio; }

    bool mipmapsOn() const { return _genMipmaps; }
    void setMipmapsOn(bool on) { _genMipmaps = on; }

    /// Loads the groups' folders and uploads one sheet a frame. COMPLETE may come before the call returns.
    void addSpriteSheets(const std::vector<std::string>& groups);

    /// Unloads one sheet a frame, then sends COMPLETE.
    void removeSpriteSheets(const std::vector<std::string>& groups);
    int getNumSpriteSheets() const;

    /// The frames of a label in order, or null.
    const FrameList* getTexture(std::string_view label) const;
    const FrameList* getRandomTexture() const;
    const FrameLists& textureMap() const { return _frames.lists(); }
    Point getPivot(std::string_view label) const { return _frames.pivot(label); }
    bool removeTexture(std::string_view label) { return _frames.remove(label); }
    int size() const { return _frames.numAnim(); }
    void sortFrames() { _frames.sortFrames(); }
    void traceAnimations() const;

    /// Names, before it is made, the texture whose data stay in the registry so that it is back at once after a loss.
    void setLoadingTexture(std::string id);

    /// The texture of a registry entry, made on first use. The entry leaves the registry then. Throws without one.
    TexturePtr loadConcreteTexture(const std::string& id, bool mipmaps = false);
    void unloadConcreteTexture(const std::string& id);

    /// None unless `loadConcreteTexture` has made it.
    TexturePtr getRuntimeTexture(const std::string& id) const;

    /// Refills a texture from the registry entry `id`, if there is one.
    void restoreConcreteTexture(Texture& texture, const std::string& id);

    /// A texture that is not recorded, and so not restored.
    static TexturePtr uploadTexture(const Bitmap& image, bool mipmaps = false);
    static TexturePtr uploadTexture(std::string_view compressed, bool mipmaps = false);

    void onAppActivate();
    void restoreTextures();

    /// Stops listening, and drops the frame lists and the sheets.
    void destroy();

private:
    void initListeners();
    void beginBatch();
    void onTexturesLoaded();
    void getSpriteSheetsToLoad();
    void uploadTextures();
    void unloadTextures();
    void update();
    void waitForDispatch();
    void dispatchComplete();

    void waitRestoreLoader();
    void reloadTextures();
    void onTexturesReloaded();

    /// The sheets still to upload of one group; the last goes first.
    struct PendingGroup {
        std::string id;
        std::size_t sheetsLeft = 0;
    };
    struct Batch {
        int curLoad = 0;
        int workLoad = 0;
    };
    enum class Restore { Idle, Waiting, Reloading };

public:
    /// From the loss of the textures, or the application's return, until RESTORED is sent.
    bool isRestoring() const { return _restore != Restore::Idle || _activationWait.isRunning(); }

private:
    std::optional<int> _textureRatio;
    bool _genMipmaps = false;
    std::map<std::string, std::vector<VlemSpriteSheetDesc>> _spriteSheetMap;
    FrameLibrary _frames;
    std::unique_ptr<StandaloneTextures> _concreteTextures;

    std::optional<Batch> _batch;
    std::deque<PendingGroup> _toLoad;
    std::vector<VlemSpriteSheetDesc> _toUnload;
    FrameCountdown _batchWait;
    Timer _unloadTimer;

    Restore _restore = Restore::Idle;
    bool _restartRestore = false;
    FrameCountdown _restoreWait;
    FrameCountdown _activationWait;
};

}  // namespace ostrel
