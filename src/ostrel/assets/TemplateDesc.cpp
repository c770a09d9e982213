/*
 * Builds a container with one TemplateInstance child for each marker, added in the order of the
 * list and found again by name.
 */
#include "ostrel/assets/TemplateDesc.h"

#include <utility>

namespace ostrel {

TemplateDesc::TemplateDesc(const std::vector<TemplateMarker>& markers, std::string_view label) : _markers(&markers) {
    setName(std::string(label));
}

void TemplateDesc::onCreated() {
    // The pointer is nulled as it is read, since the list need not outlive this call.
    for (const TemplateMarker& each : *std::exchange(_markers, nullptr)) {
        const auto instance = create<TemplateInstance>();
        addChild(instance);
        instance->init(each);
    }
}

std::shared_ptr<TemplateInstance> TemplateDesc::marker(std::string_view name) const {
    return std::dynamic_pointer_cast<TemplateInstance>(getChildByName(name));
}

}  // namespace ostrel
