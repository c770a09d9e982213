/*
 * Enters the template classes in the registry of node classes under the package name that symbol
 * libraries use for them.
 */
#include "ostrel/tools/GUITemplates.h"

#include "ostrel/text/VlemTextField.h"
#include "platform/canvas/Domain.h"

namespace ostrel {
namespace {

template <class... Classes>
void registerTemplates() {
    // The fold adds the classes one by one, in the order given.
    auto& classes = native::NodeClasses::getInstance();
    (classes.add<Classes>("net.korvel.ostrel.gui.templates." + className(typeid(Classes))), ...);
}

}  // namespace

void registerGUITemplates() {
    registerTemplates<GUITemplate, AssetTemplate, VlemButtonTemplate, InteractiveLabelTemplate, TransitionLabelTemplate,
                      HitZone, VlemTextField>();
}

}  // namespace ostrel
