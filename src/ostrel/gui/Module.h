/// A window of the GUI: an opening transition, an interactive content and a closing transition.
#pragma once

#include <cstdint>
#include <memory>

#include "ostrel/gui/FrameSteps.h"
#include "ostrel/gui/GUIEvents.h"
#include "ostrel/gui/GUILabelContainer.h"
#include "platform/core/Callback.h"

namespace platform {
class Tween;
}

namespace ostrel {

class OstrelTextField;
class TransitionLabel;

/// Built showing its content. An opening transition replaces that content, and `ready` builds it anew: so data is
/// handed to the content in `ready`, not before.
class Module : public GUILabelContainer {
public:
    static constexpr std::string_view LABEL_OPEN = "_open";
    static constexpr std::string_view LABEL_INTER = "_inter";
    static constexpr std::string_view LABEL_CLOSE = "_close";

    using GUILabelContainer::GUILabelContainer;

    virtual void launch();
    virtual void open();
    /// Shows the content and takes touches. An override calls this first, then fills the content.
    virtual void ready();
    virtual void close();
    /// The end of the closing.
    virtual void hide() {}

    /// Lets a module that waits for it start its opening.
    void manualReady();

    /// For a popup that opens without a transition, while another shows: builds its content ahead of `launch`, off
    /// the display list, in the next frame, and then draws its texts, a share in each of the `AHEAD_FRAMES` after it.
    /// `launch` shows that content, finished or not, and hands it its data as usual.
    void prepareAhead();
    static constexpr std::size_t AHEAD_FRAMES = 4;

    /// Work that follows what the content waited for, such as a server's answer, spread over the frames after this
    /// one, a step to a frame, so that no frame pays for the answer and for all that it fills. The close and the
    /// destruction drop what is left: a module closed meanwhile takes none of it up.
    void stepAfter(platform::Callback<> step);

    /// A cut module shows neither transition.
    bool isCut() const { return _isCut; }
    void setIsCut(bool cut) { _isCut = cut; }

    void destroy() override;

protected:
    LabelList getLabelList() const override { return {LABEL_INTER, LABEL_OPEN, LABEL_CLOSE}; }
    void onBuilt() override;

    /// Asked for once the transition is shown.
    virtual std::shared_ptr<Tween> getOpenTween();
    virtual std::shared_ptr<Tween> getCloseTween();

    /// One of the types of TweenVars, or empty for no transition.
    virtual std::string_view getOpenType() const;
    virtual std::string_view getCloseType() const;

    virtual bool waitManualReady() const { return false; }

    /// Where the opening calls `ready`: at once, or at the end of the opening transition.
    virtual void enterContent() { ready(); }

    /// Called on the content built ahead while the opening plays. A module whose data will switch the content's own
    /// states may build the likely ones ahead here (`prepareLabel`), so that their texts are drawn ahead as well. It
    /// hands over no data and makes no call; a state prepared in vain is dropped by the switch to another.
    virtual void prepareStates(GUIContainer& /*content*/) {}

    /// Called last by `destroy`.
    virtual void askGC() {}

private:
    /// While the opening transition replaces the content, or ahead of the launch: builds it in one frame, then draws
    /// its texts in the next ones, an even share of them for each of the `framesLeft`. Answers whether work is left.
    bool prepareContent(std::size_t framesLeft);
    void stepAhead();
    void stopAhead();
    void drawShareAhead(std::size_t framesLeft);
    void clearTextsAhead();
    std::shared_ptr<TransitionLabel> showTransition(std::string_view suffix, std::string_view type);
    void play(TransitionLabel& transition, std::shared_ptr<Tween> tween, void (Module::*onEnd)());

    /// Of `stepAfter`, made at its first step.
    std::unique_ptr<FrameSteps> _steps;
    /// The transition whose end is awaited.
    std::weak_ptr<TransitionLabel> _playing;
    /// The texts of the content built ahead that are still to draw, each with its weight, and the sum of those.
    std::vector<std::pair<std::weak_ptr<OstrelTextField>, std::size_t>> _textsAhead;
    std::size_t _weightAhead = 0;
    /// Of `prepareAhead`: the frames left to it, and the frame in which it was asked for.
    std::size_t _aheadFramesLeft = 0;
    std::uint64_t _aheadAsked = 0;
    bool _contentPrepared = false;
    bool _waitManualReady = false;
    bool _launched = false;
    bool _isCut = false;
};

}  // namespace ostrel
