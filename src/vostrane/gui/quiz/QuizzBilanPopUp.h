/// The end of a quiz: it waits for the server's verdict, then shows the result.
#pragma once

#include "vostrane/gui/base/MyPopup.h"
#include "vostrane/gui/base/MyPopupInteractive.h"

namespace vostrane {

class QuizzStep;

class QuizzBilanPopUp final : public MyPopup {
public:
    using MyPopup::initialize;

    void initialize(std::shared_ptr<const QuizzStep> quiz) { _quiz = std::move(quiz); }

    /// The correct answers have arrived. Does nothing while the popup closes.
    void showBilan();
    bool isFor(const std::shared_ptr<const QuizzStep>& quiz) const { return _quiz == quiz; }

private:
    void initializeContent() override;
    void tracking() override;
    void prepareStates(GUIContainer& content) override;

    std::shared_ptr<const QuizzStep> _quiz;
};

class QuizzBilanPopUp_inter_states final : public GUILabelContainer {
public:
    static constexpr std::string_view LABEL_CONTENT = "_Content";
    static constexpr std::string_view LABEL_LOADING = "_Loading";

    using GUILabelContainer::GUILabelContainer;

private:
    LabelList getLabelList() const override { return {LABEL_CONTENT, LABEL_LOADING}; }
};

class QuizzBilanPopUp_inter final : public MyPopupInteractive {
public:
    using MyPopupInteractive::initialize;
    using MyPopupInteractive::MyPopupInteractive;

    /// Sends the player's answers to be checked.
    void initialize(std::shared_ptr<const QuizzStep> quiz);
    /// Builds ahead the result that `showBilan` will show, with what it shows before the verdict.
    void prepareResult(const QuizzStep& quiz);
    void showBilan();

private:
    void bindSlots(Slots& slots) override;

    Slot<QuizzBilanPopUp_inter_states> states;
    std::shared_ptr<const QuizzStep> _quiz;
};

}  // namespace vostrane
