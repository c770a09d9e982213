/// A painter that keeps what it is given, to paint it again later: the picture of a flattened sprite.
#pragma once

#include <memory>
#include <vector>

#include "platform/display/Painter.h"

namespace platform {

class Recording final : public Painter {
public:
    void paint(const Patch& patch, const Placement& placement) override;
    void replay(Painter& painter, const Placement& placement) const;

private:
    struct Stroke {
        Patch patch;
        Placement placement;
        /// Keeps the patch's texture alive.
        std::shared_ptr<const Texture> texture;
    };

    std::vector<Stroke> _strokes;
};

}  // namespace platform
