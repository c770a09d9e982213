/// One built layout template: a container of markers, in file order.
#pragma once

#include <string_view>
#include <vector>

#include "ostrel/assets/TemplateInstance.h"

namespace ostrel {

class TemplateDesc : public Sprite {
public:
    /// The markers are read while the template is built, and not kept.
    TemplateDesc(const std::vector<TemplateMarker>& markers, std::string_view label);

    /// None when the template has no such marker.
    std::shared_ptr<TemplateInstance> marker(std::string_view name) const;

private:
    void onCreated() override;

    const std::vector<TemplateMarker>* _markers;
};

}  // namespace ostrel
