/*
 * Forwards close, ready and step requests from a module's content to the Module that contains it;
 * without such a container the cast gives null and the request is dropped.
 */
#include "ostrel/gui/InteractiveLabel.h"

#include "ostrel/gui/Module.h"

namespace ostrel {

void InteractiveLabel::close() {
    if (const auto holder = module()) holder->close();
}

void InteractiveLabel::manualReady() {
    if (const auto holder = module()) holder->manualReady();
}

void InteractiveLabel::stepAfter(platform::Callback<> step) {
    if (const auto holder = module()) holder->stepAfter(std::move(step));
}

std::shared_ptr<Module> InteractiveLabel::module() const {
    return std::dynamic_pointer_cast<Module>(container());
}

}  // namespace ostrel
