/// Sends a promotional code to the server and shows its answer.
#pragma once

#include "vostrane/gui/base/MyPopup.h"
#include "vostrane/gui/base/MyPopupInteractive.h"

namespace vostrane {

class CodeGainPopUp final : public MyPopup {
public:
    using MyPopup::initialize;

    void initialize(std::string code) { _code = std::move(code); }

private:
    void initializeContent() override;
    void prepareStates(GUIContainer& content) override;

    std::string _code;
};

class CodeGainPopUp_interS_states final : public GUILabelContainer {
public:
    static constexpr std::string_view LABEL_ERROR = "_error";
    static constexpr std::string_view LABEL_LOADING = "_loading";
    static constexpr std::string_view LABEL_READY = "_ready";

    using GUILabelContainer::GUILabelContainer;

private:
    /// The loading state first: it is built with the content and shows until the answer, which keeps the result
    /// prepared ahead.
    LabelList getLabelList() const override { return {LABEL_LOADING, LABEL_ERROR, LABEL_READY}; }
};

class CodeGainPopUp_inter final : public MyPopupInteractive {
public:
    static constexpr int STATUS_CODE_DONT_EXIST = 0;
    static constexpr int STATUS_CODE_WIN = 1;
    static constexpr int STATUS_CODE_ALREADY_WON = 2;
    static constexpr int STATUS_CODE_DEPRECATED = 3;

    using MyPopupInteractive::initialize;
    using MyPopupInteractive::MyPopupInteractive;

    /// A winning code is credited even when this popup is gone by then.
    void initialize(std::string_view typedCode);
    /// The winning result, with the gain of a code, built and drawn while the popup opens.
    void prepareResult();

private:
    void bindSlots(Slots& slots) override;
    /// Unlike its base, it lets the request travel on.
    void closeDialog(Event& request) override;
    void showResult(int status, int gains);

    Slot<CodeGainPopUp_interS_states> states;
};

}  // namespace vostrane
