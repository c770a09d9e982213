/// The content of a module: the state child that holds its controls.
#pragma once

#include "ostrel/gui/TransitionLabel.h"

namespace ostrel {

class Module;

class InteractiveLabel : public TransitionLabel {
public:
    using TransitionLabel::TransitionLabel;

    /// These are passed on to the module.
    virtual void close();
    void manualReady();

protected:
    /// Passed on to the module, which drops it once closed (`Module::stepAfter`).
    void stepAfter(platform::Callback<> step);

    /// The module that built this content, or none once that has ended.
    std::shared_ptr<Module> module() const;
};

}  // namespace ostrel
