/// A node that shows the picture of an achievement or of a tutorial step, and releases it when it goes.
#pragma once

#include <optional>
#include <string>

#include "ostrel/gui/GUIContainer.h"
#include "vostrane/Namespace.h"

namespace vostrane {

class ThumbnailHolder final : public GUIContainer {
public:
    using GUIContainer::GUIContainer;

    /// Replaces the picture by the one that `getAchievementAsset` gives; without a name the node stays empty.
    void show(const std::optional<std::string>& thumb);
    /// Replaces the picture by the one that `getGuiThumb` gives.
    void showNode(const std::string& thumb);
    void destroy() override;

private:
    void release();
    void hold(DisplayObjectPtr picture);

    DisplayObjectPtr _picture;
};

}  // namespace vostrane
