/// Shows one member of a family of assets in a container, and switches between the members by their suffix.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "ostrel/assets/AssetInstance.h"

namespace ostrel {

class AssetsMgr;

/// Made with `create`. The catalogue and the container must outlast every switch.
class LabelAsset : public Object {
public:
    /// Shows the asset `radix` + `anim`, which stands still until the first switch.
    LabelAsset(AssetsMgr& assetsMgr, Sprite& container, std::string_view radix, std::string_view anim);

    /// Frees the instance. Only `destroy` and `asset` may be called afterwards.
    void destroy() { freeAsset(); }

    const std::shared_ptr<AssetInstance>& asset() const { return _asset; }
    Sprite& container() const { return _container; }

    /// The full suffix shown, and the suffix that was asked for.
    const std::string& fullAssetName() const { return _suffix; }
    const std::string& anim() const { return _anim; }

    int currentFrame() const { return instance().currentFrame(); }
    void setCurrentFrame(int frame) const { instance().setCurrentFrame(frame); }
    int totalFrames() const { return instance().totalFrames(); }
    bool isComplete() const { return instance().isComplete(); }
    void setFps(double fps) const { instance().setFps(fps); }
    void stop() const { instance().stop(); }
    void pause() const { instance().pause(); }
    void play() const { instance().play(); }
    bool isPlaying() const { return instance().isPlaying(); }
    void nextFrame() const { instance().nextFrame(); }
    void previousFrame() const;

    /// The wish holds for later members too.
    bool loop() const { return _loop; }
    void setLoop(bool loop);

    /// Plays another member, on top of the container's children; false when it is the one shown.
    /// With `sameFrame` it takes over at the next frame; with `noFlip` it is not mirrored to face left.
    bool switchAsset(std::string_view anim, bool sameFrame = false, bool noFlip = false);

    void switchVoid();
    bool isVoid() const;

    /// The flips answer whether the facing changed.
    bool isRight() const { return _isRight; }
    bool flipRight() { return face(true); }
    bool flipLeft() { return face(false); }

protected:
    void onCreated() override;

    /// What follows the radix in the id of the member for `anim`.
    virtual std::string getFullSuffix(std::string_view anim) const { return std::string(anim); }
    void freeAsset();

private:
    AssetInstance& instance() const;
    bool face(bool right);

    AssetsMgr& _assetsMgr;
    std::string _radix;
    Sprite& _container;
    std::string _suffix;
    std::string _anim;
    std::shared_ptr<AssetInstance> _asset;
    bool _isRight = true;
    bool _loop = true;
};

}  // namespace ostrel
