/// Shows a step's vehicles in a container: at work in a sub-field, or frozen as a picture in a menu.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Object.h"
#include "platform/display/Sprite.h"
#include "vostrane/Namespace.h"

namespace ostrel {
class AssetInstanceSkeletal;
}

namespace vostrane {

class DalleDecorField;
class SpritesMgr;
class Vehicle;

/// Held as a member. Showing other vehicles, or ending, gives the pooled picture back as `destroy` does.
/// `vehicles` is the tractor and its tool, or one machine that works alone.
class Tractor : public Object {
public:
    ~Tractor() override;

    /// Both empty the container first. On the transport step nothing is shown: the truck is on the road.
    void initSubField(const std::vector<Vehicle>& vehicles, SpritesMgr& view, DalleDecorField& tile,
                      bool transport = false);
    void initMenu(const std::vector<Vehicle>& vehicles, SpritesMgr& view, Sprite& container);

    void applyTint(std::uint32_t color);

    /// Undoes every change to the picture, for its next user.
    void destroy();

private:
    void clear(Sprite& container);
    /// False when there is nothing to show.
    bool attach(const std::vector<Vehicle>& vehicles, SpritesMgr& view, Sprite& container);
    void hitchTool(const Vehicle& tool, const SpritesMgr& view);
    void showTractorBone(bool visible);
    void onTractorLoop();

    std::shared_ptr<AssetInstanceSkeletal> _assetTractor;
};

}  // namespace vostrane
