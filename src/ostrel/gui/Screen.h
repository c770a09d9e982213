/// A module that fills the screen; ScreenMgr shows one at a time.
#pragma once

#include "ostrel/gui/Module.h"

namespace ostrel {

/// Built from the GUI asset that bears the name of its class.
class Screen : public Module {
public:
    Screen() = default;

    /// The qualities are only recorded: the GPU display list has one quality.
    void setQualitySwitch(std::string interfaceQuality, std::string transitionQuality) {
        _stageQualityUI = std::move(interfaceQuality);
        _stageQualityTransition = std::move(transitionQuality);
    }
    bool HasQualityAlreadyDefined() const { return !_stageQualityUI.empty() && !_stageQualityTransition.empty(); }

    void hide() override { dispatchEvent(ModuleEvent(ModuleEvent::CLOSE)); }
    virtual void onTransitionEnd() {}

protected:
    std::string defaultAssetId() const override { return className(typeid(*this)); }

private:
    std::string _stageQualityTransition;
    std::string _stageQualityUI;
};

}  // namespace ostrel
