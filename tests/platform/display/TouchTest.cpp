/*
 * Follows touches through a small tree of quads and checks which object hears of them. A listener
 * on the stage writes the phase and the name of the touched object for the events that reach it,
 * so a test can compare a whole gesture with a list of lines. The tests hang quads of 100 by 100
 * on `button`, a plain sprite, or on the stage itself.
 */
#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"
#include "support/ScreenTest.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Touches : public support::ScreenTest {
protected:
    Touches() {
        stage().addEventListener(TouchEvent::TOUCH, this, [this](TouchEvent& event) {
            // Indexed by the value of the phase, so the order must be that of TouchPhase.
            constexpr std::array PHASES{"hover", "began", "moved", "ended"};
            heard.push_back(
                fmt::format("{} {}", PHASES[static_cast<std::size_t>(event.touch.phase)], event.touched()->name()));
        });
        button->setName("button");
    }

    static std::shared_ptr<Quad> addQuad(Sprite& parent, const std::string& name, double x = 0) {
        auto quad = create<Quad>(100, 100);
        quad->setName(name);
        quad->setX(x);
        parent.addChild(quad);
        return quad;
    }

    std::shared_ptr<Sprite> button = show<Sprite>();
    std::vector<std::string> heard;
};

TEST_F(Touches, TheTopmostVisibleTouchableObjectIsHit) {
    addQuad(*button, "transparent")->setAlpha(0);
    addQuad(*button, "hidden")->setVisible(false);
    addQuad(*button, "collapsed")->setScale(0);
    // Shown after the button and so above it, yet the touch passes through to "transparent". An
    // alpha of 0 does not stop a touch, while being hidden or scaled to nothing does.
    const auto shield = show<Sprite>();
    addQuad(*shield, "shielded");
    shield->setTouchable(false);

    tap({50, 50});
    hover({100, 50});
    EXPECT_THAT(heard, ElementsAre("began transparent", "ended transparent", "hover stage"));
    // hitTest() finds objects that are not touchable too.
    EXPECT_EQ(stage().hitTest({50, 50})->name(), "shielded");
}

TEST_F(Touches, ATouchStaysWithTheObjectOnWhichItBegan) {
    const auto face = addQuad(*button, "face");
    const auto other = addQuad(stage(), "other", 200);
    button->setScale(0.5);
    std::vector<Point> moves;
    button->addEventListener(TouchEvent::TOUCH, this, [&](TouchEvent& event) {
        EXPECT_EQ(event.touchOn(*other), nullptr);
        const Touch* touch = event.touchOn(*button);
        if (touch->phase == TouchPhase::Moved) moves = {touch->previousPosition, touch->locationIn(*face)};
    });
    // At half scale the face covers only x 0 to 50. The two moves go to x = 130 and then 250,
    // which is over `other`, but the face keeps the touch. In the face's own space (250, 20) is
    // (500, 40).
    drag({10, 20}, {250, 20}, 2);
    EXPECT_THAT(heard, ElementsAre("began face", "moved face", "moved face", "ended face"));
    EXPECT_THAT(moves, ElementsAre(Point{130, 20}, Point{500, 40}));
}

TEST_F(Touches, AnAncestorTakesOverFromAnObjectThatIsReplacedOrReusedElsewhere) {
    const auto face = addQuad(*button, "face");
    press({50, 50});
    // The face is still on the stage but no longer below the button, so the button, its parent
    // when the touch began, takes over, and after the button the stage.
    stage().addChild(face);
    moveTo({51, 50});
    button->removeFromParent();
    release({51, 50});
    EXPECT_THAT(heard, ElementsAre("began face", "moved button", "ended stage"));
}

TEST_F(Touches, ANodeMayEndInsideItsOwnHandler) {
    const int nodesBefore = liveNodeCount();
    // A plain pointer, so that the tree holds the only lasting reference and removal ends the
    // node.
    Quad* face = addQuad(*button, "face").get();
    face->addEventListener(TouchEvent::TOUCH, face, [face](TouchEvent& event) {
        if (event.touch.phase != TouchPhase::Ended) return;
        face->removeFromParent();
        // The node must still be usable here, after its removal; the stage then hears the new
        // name.
        face->setName("closed");
    });
    tap(*face);
    EXPECT_THAT(heard, ElementsAre("began face", "ended closed"));
    EXPECT_EQ(liveNodeCount(), nodesBefore);
}

TEST_F(Touches, FingersAreFollowedApart) {
    addQuad(stage(), "left");
    addQuad(stage(), "right", 200);
    display().touch(1, TouchPhase::Began, {50, 50});
    display().touch(2, TouchPhase::Began, {250, 50});
    // Finger 3 never began and finger 1 moves after its end: both stay unheard. The others report
    // the quad where they began, not the one they are over.
    display().touch(3, TouchPhase::Ended, {50, 50});
    display().touch(1, TouchPhase::Ended, {250, 50});
    display().touch(1, TouchPhase::Moved, {250, 50});
    display().touch(2, TouchPhase::Moved, {50, 50});
    EXPECT_THAT(heard, ElementsAre("began left", "began right", "ended left", "moved right"));
}

TEST_F(Touches, AStoppedDisplayOnlyFinishesTheTouchInProgress) {
    addQuad(*button, "face");
    press({50, 50});
    display().stop();
    moveTo({60, 50});
    release({60, 50});
    tap({50, 50});
    EXPECT_THAT(heard, ElementsAre("began face", "ended face"));
}

TEST_F(Touches, TheHandCursorIsInheritedFromAncestors) {
    addQuad(*button, "face");
    EXPECT_FALSE(display().wantsHandCursor({50, 50}));
    // Asking is no hover: the answer comes from the object at that point and its ancestors, and no
    // event is sent.
    button->setUseHandCursor(true);
    EXPECT_TRUE(display().wantsHandCursor({50, 50}));
    EXPECT_FALSE(display().wantsHandCursor({150, 50}));
    EXPECT_THAT(heard, IsEmpty());
}

}  // namespace
}  // namespace platform
