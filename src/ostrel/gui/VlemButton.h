/// The touch button: its looks are state children, and it has one tap callback.
#pragma once

#include "ostrel/gui/GUILabelContainer.h"
#include "ostrel/gui/GUITextContainer.h"
#include "platform/core/Timer.h"
#include "platform/display/Touch.h"

namespace platform {
class TouchEvent;
}

namespace ostrel {

class AGUIButtonSoundStateMgr;

/// A release is a tap while the button does not show "_up": so sliding off cancels a press for good, and a button
/// without a "_down" look never fires. How long the press lasts does not matter.
class VlemButton : public GUILabelContainer {
public:
    static constexpr std::string_view LABEL_UP = "_up";
    static constexpr std::string_view LABEL_DOWN = "_down";
    static constexpr std::string_view LABEL_DISABLE = "_disable";
    static constexpr std::string_view LABEL_SELECTED = "_selected";

    /// A press stops being a click after this time, or this far from where it began.
    static constexpr Milliseconds CANCEL_CLICK_THRESHOLD = 400;
    static constexpr double CANCEL_CLICK_DISTANCE = 20;

    using TapCallback = Callback<void(VlemButton&)>;

    explicit VlemButton(std::string assetId);
    ~VlemButton() override;

    /// Replaces the earlier callback: `btnOk->addTappedListener({this, &Popup::close})`.
    void addTappedListener(TapCallback callback) { _onTap = std::move(callback); }
    void removeTappedListener() { _onTap = nullptr; }
    /// The callback is forgotten after its first call.
    void setTapOnce(bool once) { _tapOnce = once; }

    virtual void askDisable();
    virtual void askEnable();
    bool isEnabled() const { return !_isDisabled; }

    /// A selected button takes no touches.
    virtual void select();
    virtual void unselect();
    bool getIsSelected() const { return _isSelected; }
    /// These answer the new selected mark.
    bool switchSelect();
    bool switchSelectOnClick(const Touch& /*touch*/) { return switchSelect(); }

    /// Whether the touch has left the button during the last press.
    bool isReleaseOffButton() const { return _isReleaseOffButton; }

    /// The invisible touch area, once the button has reached the stage; before that the child "hit" itself.
    DisplayObjectPtr hit() const { return _hit.lock(); }

    AGUIButtonSoundStateMgr* sndMgr() const { return _soundStates.get(); }
    void setSoundMode(std::string_view mode);

    void removeListeners();
    void switchLabel(std::string_view suffix) override;
    void destroy() override;

    /// The optional caption that stays above every look.
    Slot<GUITextContainer> btnLabel;

protected:
    LabelList getLabelList() const override { return {LABEL_UP, LABEL_DOWN, LABEL_DISABLE, LABEL_SELECTED}; }
    void bindSlots(Slots& slots) override;
    void onBuilt() override;
    void added() override;

    void addListeners();
    /// Whether the press under way is still short and steady. The tap does not depend on it; a subclass may.
    bool isClick() const { return _pressTimer.running(); }
    virtual void clearClick() { _pressTimer.stop(); }
    virtual void handleTouches(TouchEvent& event);
    virtual void askUp();
    virtual void askDown(const Touch* touch = nullptr);
    virtual void askMouseUp();
    virtual void askSelected();
    virtual void askUnselected();

    /// Called on each tap, just before the callback.
    virtual void onTapped() {}

private:
    void onPress(const Touch& touch);
    void onMove(const Touch& touch);
    void onRelease();
    void onCancel();
    void adoptHitZone();
    void raiseCaption();

    std::weak_ptr<DisplayObject> _hit;
    std::shared_ptr<AGUIButtonSoundStateMgr> _soundStates;
    TapCallback _onTap;
    Timer _pressTimer;
    Point _pressPosition;
    bool _isDisabled = false;
    bool _isSelected = false;
    bool _isDown = false;
    bool _isReleaseOffButton = false;
    bool _tapOnce = false;
    bool _hasArrived = false;
};

}  // namespace ostrel
