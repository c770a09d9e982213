/// The coins popup: the quiz of the moment, the promotional codes, the tickets and an insert.
#pragma once

#include <optional>

#include "platform/display/Animatable.h"
#include "vostrane/gui/base/MyPopup.h"
#include "vostrane/gui/base/MyPopupInteractive.h"

namespace vostrane {

class AppleWarningContainer;
class BtnQuizzStates;
class CodesModule;
class PopUpRealsPub;
class TicketsModuleContainer;

class PopUpReals final : public MyPopup {
private:
    void initializeContent() override;
    void prepareStates(GUIContainer& content) override;
    void tracking() override;
};

/// It stays open, and not ready, beneath the popups of a quiz.
class PopUpReals_inter final : public MyPopupInteractive, public Animatable {
public:
    using MyPopupInteractive::MyPopupInteractive;

    void initialize() override;
    /// Builds ahead the states that `initialize` switches to, as the quiz and the device of this moment choose them.
    void prepareStates();
    void advanceTime(double seconds) override;
    /// Drops the quiz's first question if it was built ahead in vain.
    void destroy() override;

private:
    void bindSlots(Slots& slots) override;
    void fitPlatform();

    void offerQuiz();
    void quizClicked();
    void onCloseQuizPopUp();
    void onNewQuizz();
    /// The quiz area turns to the countdown.
    void updateQuizz();
    void updateCountdown();

    Slot<BtnQuizzStates> btnQuiz;
    Slot<AppleWarningContainer> appleBgContainer;
    Slot<CodesModule> codesModule;
    Slot<TicketsModuleContainer> ticketsModule;
    Slot<PopUpRealsPub> mcEncart;
    bool _isCountingDown = false;
    /// The seconds that the countdown shows.
    std::optional<int> _lastOffset;
};

}  // namespace vostrane
