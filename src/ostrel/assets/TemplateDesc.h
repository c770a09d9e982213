/// One built layout template: a container of markers, in file order.
#pragma once

#include <string_view>

#include "ostrel/assets/TemplateInstance.h"

namespace ostrel {

class TemplateDesc : public Sprite {
public:
    TemplateDesc(Xml array, std::string_view label);

    /// None when the template has no such marker.
    std::shared_ptr<TemplateInstance> marker(std::string_view name) const;

private:
    void onCreated() override;

    Xml _array;
};

}  // namespace ostrel
