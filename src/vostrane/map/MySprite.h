/// A sprite of the map that shows one pooled asset instance.
#pragma once

#include <memory>
#include <string>

#include "ostrel/assets/AssetInstance.h"
#include "vostrane/Namespace.h"

namespace ostrel {
class AssetsMgr;
}

namespace vostrane {

class CellDalle;
class SpritesMgr;

/// It lives between `init` and `destroy`, which its cell calls.
class MySprite : public StaticSprite {
public:
    /// The layer of the town that holds the sprite while it lives.
    enum class Layer { None, Ground, Roads, Decor };

    virtual void init(std::string id, CellDalle& cell, const std::string& assetId, Point position, SpritesMgr& view);
    virtual void destroy();

    const std::string& id() const { return _id; }
    const std::shared_ptr<AssetInstance>& asset() const { return _asset; }

    /// Known by its class, which a tile clipped in at every frame of a drag need not be cast to find.
    virtual Layer layer() const { return Layer::None; }

    /// What the decor layer is sorted by.
    virtual double getHintDepth() const { return y(); }

    /// The way the sprite faces, in degrees.
    virtual double getPublicRot() const { return 0; }

    /// Subscribes `doFraming` to the view's `doFrame`.
    void regFraming();
    void unregFraming();
    virtual void doFraming();

    virtual void onVIPOn() { setAlpha(VIP_ALPHA); }
    virtual void onVIPOff() { setAlpha(1); }

protected:
    CellDalle& cell() const { return *_cell; }
    SpritesMgr& spMgr() const { return *_spMgr; }

    virtual void buildAsset(const std::string& assetId);
    virtual void freeAsset();
    virtual void regDisplay();
    virtual void unregDisplay();

    /// None when the asset has no template, or its template no such marker.
    std::shared_ptr<TemplateInstance> marker(std::string_view name) const;

private:
    static constexpr double VIP_ALPHA = 0.4;

    CellDalle* _cell = nullptr;
    std::shared_ptr<AssetInstance> _asset;
    std::string _id;
    SpritesMgr* _spMgr = nullptr;
};

}  // namespace vostrane
