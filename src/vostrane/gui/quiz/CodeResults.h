/// The two faces of a code's result popup: the win and the refusal.
#pragma once

#include "ostrel/gui/VlemButton.h"
#include "vostrane/Namespace.h"

namespace vostrane {

/// What both have: the button that closes the popup.
class CodeResult : public GUIContainer {
public:
    using GUIContainer::GUIContainer;

    void initialize() override { btnOk->addTappedListener({this, &CodeResult::btnOkClicked}); }
    void btnOkClicked();

protected:
    void bindSlots(Slots& slots) override;

private:
    Slot<VlemButton> btnOk;
};

class CodeGainPopUpInterSReady final : public CodeResult {
public:
    using CodeResult::CodeResult;
    using CodeResult::initialize;

    void initialize(int gains);
    /// Expects the text of that gain, before it is known.
    void expectGains(int gains);
    void btnPublishClicked();

private:
    void bindSlots(Slots& slots) override;

    Slot<GUITextContainer> totalGain;
    Slot<VlemButton> btnPublish;
};

class CodeGainPopUpInterSError final : public CodeResult {
public:
    using CodeResult::CodeResult;
    using CodeResult::initialize;

    void initialize(std::string_view message);

private:
    void bindSlots(Slots& slots) override;

    Slot<GUITextContainer> txtError;
};

}  // namespace vostrane
