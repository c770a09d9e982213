/// A message with one button; it also reports failures of the network and of the start.
#pragma once

#include <any>

#include "platform/display/Animatable.h"
#include "vostrane/gui/base/MyPopup.h"
#include "vostrane/gui/base/MyPopupInteractive.h"

namespace vostrane {

class VostraneLocalisationInterpreter;

struct AlertMessage {
    /// Already localised; its tags are expanded before it is shown.
    std::string txt;
    /// The tags are expanded again on every frame.
    bool autoRefresh = false;
    /// Once the alert has gone in game, by its button or because its own work failed, the pending field step is
    /// undone, every shown popup removed and the engine recovers.
    bool error = false;
    /// The text came from the server.
    bool debug = false;
    /// Carried along; the tags do not read it.
    std::any context;
};

/// It has no opening transition, so its content is filled at once.
class AlertNoChoicePopUp final : public MyPopup {
public:
    using MyPopup::initialize;

    void initialize(AlertMessage message);
    void initialize(std::string text) { initialize(AlertMessage{.txt = std::move(text)}); }

    void hide() override;
    /// What an error alert's going does, once.
    void recover();
    /// What it does: the pending field step is undone, every shown popup removed, and the engine recovers.
    static void takeServerStateAgain();

private:
    void initializeContent() override {}

    bool _isError = false;
    bool _hasRecovered = false;
};

class AlertNoChoicePopUp_inter final : public MyPopupInteractive, public Animatable {
public:
    using MyPopupInteractive::initialize;
    using MyPopupInteractive::MyPopupInteractive;

    void initialize(AlertMessage message);
    void onClickClose() override;
    void advanceTime(double seconds) override;
    void destroy() override;

private:
    void bindSlots(Slots& slots) override;
    void refreshText();

    Slot<GUITextContainer> txt;
    AlertMessage _message;
    std::shared_ptr<VostraneLocalisationInterpreter> _interpreter;
    std::optional<std::string> _shownText;
};

}  // namespace vostrane
