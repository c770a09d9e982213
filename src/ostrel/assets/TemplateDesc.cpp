#include "ostrel/assets/TemplateDesc.h"

namespace ostrel {

TemplateDesc::TemplateDesc(Xml array, std::string_view label) : _array(std::move(array)) {
    setName(std::string(label));
}

void TemplateDesc::onCreated() {
    for (const Xml& dict : _array.children("dict")) {
        const auto instance = create<TemplateInstance>(dict);
        addChild(instance);
        instance->init();
    }
}

std::shared_ptr<TemplateInstance> TemplateDesc::marker(std::string_view name) const {
    return std::dynamic_pointer_cast<TemplateInstance>(getChildByName(name));
}

}  // namespace ostrel
