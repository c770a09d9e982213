/*
 * Drives VlemButton with simulated presses, moves and releases at three fixed points, then checks
 * the look shown, the taps reported and what remains on the stage. The fixture describes one extra
 * asset and loads the catalogue; wired() then places a button whose listener notes, in the shared
 * list taps, the look current at the moment of the callback. Tests read that list once the gesture
 * is over.
 */
#include "SmallGUI.h"
#include "ostrel/sound/AGUIButtonSoundStateMgr.h"
#include "platform/display/DisplayEvent.h"
#include "support/Faults.h"

namespace ostrel {
namespace {

/// On the button's picture, on its touch area only, and beside it.
constexpr Point FACE{10, 10};
constexpr Point MARGIN{90, 50};
constexpr Point OUTSIDE{150, 50};

class Button : public SmallGUI {
public:
    // Descriptions have to be in place before load(). "Stiff" gets an up look, a caption and a
    // selected look but no down look, which the test on missing down looks relies on.
    Button() {
        container("Stiff", BUTTON, child("Btn_up") + child(TITLE, "btnLabel") + child("Btn_selected"));
        load();
    }

    std::shared_ptr<VlemButton> wired(const std::string& id, Point position = {}) {
        const auto made = place<VlemButton>(id, position);
        made->addTappedListener({this, [this](VlemButton& tapped) { taps.push_back(tapped.suffix()); }});
        return made;
    }

    /// The look shown during each callback.
    std::vector<std::string> taps;
};

TEST_F(Button, TapsFireOnReleaseFromThePictureAndFromTheTouchArea) {
    const auto button = wired("Btn");
    press(FACE);
    EXPECT_EQ(button->suffix(), "_down");
    EXPECT_TRUE(taps.empty());
    // A press may wander within the touch area and last long without losing its tap. The look is
    // back to "_up" before the listener runs, so this gesture and the tap that follows add one
    // "_up" each.
    moveTo(MARGIN);
    advance(2000);
    release(MARGIN);
    tap(MARGIN);
    tap(OUTSIDE);
    EXPECT_THAT(taps, testing::ElementsAre("_up", "_up"));
    // The hit zone is the bottom child, is not found under its name, and paints nothing: the pixel
    // over it keeps the stage's colour.
    EXPECT_EQ(button->getChildByName("hit"), nullptr);
    EXPECT_EQ(button->getChildAt(0), button->hit());
    EXPECT_THAT(pixel(90, 50), support::IsColor(stage().color()));
}

TEST_F(Button, AListenerThatFailsOnItsArrivalLeavesItWorking) {
    allowUncaughtErrors();
    const auto button = build<VlemButton>("Btn");
    button->addTappedListener({this, [this](VlemButton& tapped) { taps.push_back(tapped.suffix()); }});
    button->addEventListener(platform::DisplayEvent::ADDED_TO_STAGE, this, [] {});
    {
        // Scoped so that the failure strikes the arrival on the stage and is over before the tap.
        const support::FailingWork failing("addedToStage");
        stage().addChild(button);
    }
    tap(FACE);
    EXPECT_THAT(taps, testing::ElementsAre("_up"));
    EXPECT_THAT(uncaughtErrors, testing::ElementsAre("addedToStage failed"));
}

TEST_F(Button, ALongOrWanderingPressIsATapButNoClick) {
    struct Clicker : VlemButton {
        using VlemButton::VlemButton;
        void onTapped() override { clicks.push_back(isClick()); }
        std::vector<bool> clicks;
    };
    const auto button = show<Clicker>("Btn");
    button->addTappedListener({this, [] {}});
    // Both limits are tried at their edge: 399 with a slip of 20 is still a click, while 400
    // without a slip, or a slip of 21 at once, is a tap but no click.
    for (const auto& [time, slip] : {std::pair(399, 20.0), {400, 0.0}, {0, 21.0}}) {
        press(FACE);
        advance(time);
        moveTo(FACE + Point{slip, 0});
        release(FACE);
    }
    EXPECT_THAT(button->clicks, testing::ElementsAre(true, false, false));
}

TEST_F(Button, SlidingOffCancelsThePressForGood) {
    const auto button = wired("Btn");
    press(FACE);
    moveTo(OUTSIDE);
    moveTo(FACE);
    EXPECT_EQ(button->suffix(), "_up");
    release(FACE);
    EXPECT_TRUE(taps.empty());
    EXPECT_TRUE(button->isReleaseOffButton());
}

TEST_F(Button, DisabledAndSelectedButtonsIgnoreTouches) {
    const auto button = wired("Btn");
    button->select();
    tap(FACE);
    button->askDisable();
    // Ending the selection does not lift the disabling, so the look stays "_disable".
    button->unselect();
    tap(FACE);
    EXPECT_EQ(button->suffix(), "_disable");
    EXPECT_TRUE(taps.empty());

    button->askEnable();
    button->setTapOnce(true);
    tap(FACE);
    tap(FACE);
    EXPECT_EQ(taps.size(), 1U);
}

TEST_F(Button, WithoutADownLookItNeverFiresAndItsCaptionStaysOnTop) {
    const auto button = wired("Stiff");
    tap(FACE);
    EXPECT_TRUE(taps.empty());
    EXPECT_TRUE(button->switchSelect());
    EXPECT_EQ(button->children().back(), button->btnLabel.get());
}

TEST_F(Button, AReusedHitZoneLeavesEarlierButtonsTheirTouchAreas) {
    for (const double y : {0, 100, 200}) wired("Btn", {0, y});
    // The taps land at heights 50, 150 and 250, one on the margin of each button, although the
    // three share a single "Hit" instance.
    for (const double y : {0, 100, 200}) tap(MARGIN + Point{0, y});
    EXPECT_EQ(taps.size(), 3U);
    EXPECT_EQ(GUIAssetsMgr::getInstance().requireAssetDesc("Hit").instanceEffectiveCount(), 1);
}

TEST_F(Button, ItMayEndInsideItsOwnCallback) {
    // Held weakly, so that the removal inside the callback can free the button while its tap is
    // still being handled.
    const std::weak_ptr<VlemButton> button = place<VlemButton>("Btn");
    button.lock()->addTappedListener({this, [](VlemButton& tapped) { tapped.removeFromParent(); }});
    tap(FACE);
    EXPECT_TRUE(button.expired());
}

TEST_F(Button, APressSoundsThroughTheSoundStatesInForceWhichOnlyAnExplicitDestroyEnds) {
    int sounds = 0;
    // The factory is set before wired() builds the button that is to use it.
    AGUIButtonSoundStateMgr::currentClass() = [&] {
        const auto states = create<AGUIButtonSoundStateMgr>();
        states->askDown = {this, [&] { ++sounds; }};
        return states;
    };
    const auto button = wired("Btn");
    tap(FACE);
    EXPECT_EQ(sounds, 1);
    button->removeFromParent();
    EXPECT_NE(button->sndMgr(), nullptr);
    button->destroy();
    EXPECT_EQ(button->sndMgr(), nullptr);
}

}  // namespace
}  // namespace ostrel
