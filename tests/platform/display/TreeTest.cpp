/*
 * Pins down the display tree: the order of children, the notices on reaching and leaving the
 * stage, the life of nodes, and the geometry of matrices and bounds. The fixture's node() makes
 * sprites that write to one common list, so the order of notices between different sprites is
 * checked along with their number. Several tests change the tree from inside a notice, or leave
 * the tree as the only owner of a node, to show that a walk in progress survives it. The geometry
 * tests compare points and boxes with values worked out by hand.
 */
#include <numbers>

#include "platform/display/Display.h"
#include "platform/display/Quad.h"
#include "support/WorldTest.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr double PI = std::numbers::pi;

class Tree : public support::WorldTest {
protected:
    /// A sprite that writes "+name" and "-name" in `notices` as it reaches and leaves the stage.
    std::shared_ptr<Sprite> node(const std::string& name, Sprite* parent = nullptr) {
        auto made = create<Sprite>();
        made->setName(name);
        // Registered as the sprite is made, so its line comes before those of listeners that a
        // test adds later. The name is captured as a copy and does not follow a later setName().
        made->addEventListener(DisplayEvent::ADDED_TO_STAGE, this, [this, name] { notices.push_back("+" + name); });
        made->addEventListener(DisplayEvent::REMOVED_FROM_STAGE, this, [this, name] { notices.push_back("-" + name); });
        if (parent) parent->addChild(made);
        return made;
    }

    static std::string namesIn(const Sprite& parent) {
        std::string names;
        for (const auto& child : parent.children()) names += child->name();
        return names;
    }

    Stage& stage = Display::getInstance().stage();
    std::vector<std::string> notices;
};

TEST_F(Tree, ChildrenAreOrderedAndReorderedWithoutLeavingTheStage) {
    const auto a = node("a", &stage);
    const auto b = node("b", &stage);
    stage.addChildAt(node("c"), 1);
    EXPECT_EQ(namesIn(stage), "acb");
    notices.clear();

    // Adding a child to the parent it already has only moves it to the end: "acb" becomes "cba".
    stage.addChild(a);
    EXPECT_EQ(namesIn(stage), "cba");
    stage.addChildAt(b, 0);
    EXPECT_EQ(namesIn(stage), "bca");
    // An index past the end means the last place, so 99 is no error here.
    stage.setChildIndex(*b, 99);
    EXPECT_EQ(namesIn(stage), "cab");
    EXPECT_THAT(notices, IsEmpty());

    // A new parent is a real move: although both are on the stage, `b` is told that it left and
    // came back.
    a->addChild(b);
    EXPECT_EQ(namesIn(stage), "ca");
    EXPECT_THAT(notices, ElementsAre("-b", "+b"));
    EXPECT_EQ(a->getChildByName("b"), b);
}

// A child is looked for first where it was last found: whatever moved round it meanwhile, it is found where it is.
TEST_F(Tree, AChildIsFoundWhereverOthersHaveMovedItMeanwhile) {
    const auto parent = create<Sprite>();
    std::vector<std::shared_ptr<Sprite>> kids;
    for (int i = 0; i < 40; ++i) kids.push_back(node(std::to_string(i), parent.get()));
    // A plain search through the children, against which the quicker getChildIndex() is checked;
    // -1 stands for a child that is not there.
    const auto truth = [&](const DisplayObject& child) {
        const auto& all = parent->children();
        const auto found = std::ranges::find(all, &child, &DisplayObjectPtr::get);
        return found == all.end() ? -1 : static_cast<int>(found - all.begin());
    };
    const auto expectAllFound = [&](std::string_view after) {
        for (const auto& kid : kids) EXPECT_EQ(parent->getChildIndex(*kid), truth(*kid)) << after << " " << kid->name();
    };
    expectAllFound("added");
    // Takes out ten, numbers 0 to 27 in steps of three. The rest shift by different amounts, and
    // the removed ones must now give -1.
    for (int i = 0; i < 30; i += 3) parent->removeChild(*kids[i]);
    expectAllFound("removed before and between");
    parent->addChildAt(node("x"), 0);
    parent->setChildIndex(*kids[39], 0);
    parent->setChildIndex(*kids[1], parent->numChildren() - 1);
    expectAllFound("moved to both ends");
    // There are 31 children at this point, the 30 left and "x", so 11 remain.
    for (int i = 0; i < 20; ++i) parent->removeChildAt(0);
    expectAllFound("the first twenty gone");
    EXPECT_EQ(parent->getChildIndex(*node("stranger")), -1);
    // The child was last found in another parent, and here there is no place at all to look in.
    EXPECT_EQ(create<Sprite>()->getChildIndex(*kids[2]), -1);
}

// Removed together, children leave as removed one by one would, and hear of it once all of them are out.
TEST_F(Tree, ChildrenRemovedTogetherLeaveTheRestInOrder) {
    const auto parent = node("p", &stage);
    std::vector<std::shared_ptr<Sprite>> kids;
    for (const char* name : {"a", "b", "c", "d", "e", "f"}) kids.push_back(node(name, parent.get()));
    const auto stranger = node("x", &stage);
    // Logs the parent's children at the moment "a" is told. "bdf" shows that "c" is already out,
    // although its own notice comes later.
    kids[0]->addEventListener(DisplayEvent::REMOVED_FROM_STAGE, this, [&] { notices.push_back(namesIn(*parent)); });
    notices.clear();

    // Out of child order, with "e" twice and a sprite that is not a child. The notices follow this
    // list, the repeat counts once, and the stranger keeps its parent.
    const std::vector<const DisplayObject*> leaving{kids[4].get(), stranger.get(), kids[0].get(), kids[4].get(),
                                                    kids[2].get()};
    parent->removeChildren(leaving);
    EXPECT_EQ(namesIn(*parent), "bdf");
    EXPECT_THAT(notices, ElementsAre("-e", "-a", "bdf", "-c"));
    EXPECT_EQ(stranger->parent(), &stage);
    for (const int kid : {0, 2, 4}) EXPECT_EQ(kids[kid]->parent(), nullptr);
    EXPECT_EQ(parent->getChildIndex(*kids[5]), 2);
    EXPECT_EQ(parent->getChildIndex(*kids[4]), -1);
}

TEST_F(Tree, MisuseIsRefusedAndChangesNothing) {
    const auto a = node("a");
    const auto b = node("b", a.get());
    EXPECT_ERROR(b->addChild(a), "below itself");
    EXPECT_ERROR(a->addChild(nullptr), "missing child");
    // The stage is empty, so 0 is the only index allowed.
    EXPECT_ERROR(stage.addChildAt(b, 1), "at 1");
    EXPECT_ERROR(a->getChildAt(-1), "at -1");
    EXPECT_ERROR(stage.setChildIndex(*b, 0), "no child");
    // Unlike moving, removing a sprite that is not a child is no error and leaves it where it is.
    stage.removeChild(b);
    EXPECT_EQ(b->parent(), a.get());
}

TEST_F(Tree, StageNoticesReachParentsFirst) {
    const auto a = node("a");
    // The temporary pointer to "b" may go at once, since its parent `a` holds it.
    const auto c = node("c", node("b", a.get()).get());
    node("d", a.get());
    EXPECT_EQ(c->stage(), nullptr);
    stage.addChild(a);
    EXPECT_EQ(c->stage(), &stage);
    a->removeFromParent();
    // Going in and coming out, the order is the same: a node, then its first child with all below
    // it, then the next child.
    EXPECT_THAT(notices, ElementsAre("+a", "+b", "+c", "+d", "-a", "-b", "-c", "-d"));
}

TEST_F(Tree, NoticesComeInPairsWhenListenersRebuildTheTree) {
    const auto a = node("a");
    const auto old = node("old", a.get());
    a->addEventListener(DisplayEvent::ADDED_TO_STAGE, this, [&] {
        old->removeFromParent();
        node("new", a.get());
    });
    // Runs while `a` is already leaving. The second removal must not write another "-a", "new"
    // gets its "-" because it had its "+", and "late" joins a parent that is off the stage and
    // hears nothing.
    a->addEventListener(DisplayEvent::REMOVED_FROM_STAGE, this, [&] {
        a->removeFromParent();
        a->removeChildren();
        node("late", a.get());
    });
    stage.addChild(a);
    stage.removeChild(a);
    EXPECT_THAT(notices, ElementsAre("+a", "+old", "-old", "+new", "-a", "-new"));
}

TEST_F(Tree, ANodeMayEndInsideItsOwnNotice) {
    const int nodesBefore = DisplayObject::liveCount();
    auto a = node("a");
    Sprite* child = node("b", a.get()).get();
    node("c", a.get());
    // Removes the whole branch while its arrival is still being announced. "c" has not been told
    // that it came, so it is not told that it went either.
    child->addEventListener(DisplayEvent::ADDED_TO_STAGE, child, [child] { child->parent()->removeFromParent(); });
    // Moved in, so that the stage holds the last reference and the removal inside the notice may
    // free all three nodes.
    stage.addChild(std::move(a));
    EXPECT_THAT(notices, ElementsAre("+a", "+b", "-a", "-b"));
    EXPECT_EQ(DisplayObject::liveCount(), nodesBefore);
}

TEST_F(Tree, AChildThatOutlivesItsParentForgetsIt) {
    auto parent = node("parent");
    const auto child = node("child", parent.get());
    parent.reset();
    // The parent is gone, so a pointer kept to it would dangle when the child is added elsewhere.
    EXPECT_EQ(child->parent(), nullptr);
    stage.addChild(child);
    EXPECT_THAT(notices, ElementsAre("+child"));
}

TEST_F(Tree, AMatrixSplitsIntoPropertiesThatRebuildIt) {
    // A mirrored axis gives a negative scale, but two negative ones are read as a half turn: {-2,
    // 0, 0, -2} is scale 2 by 2 and rotation PI. The axes (3, 4) and (-3, 4) are both 5 long and
    // not at right angles, so the angles go into the skews and the rotation reads 0.
    const struct {
        Matrix matrix;
        double scaleX, scaleY, rotation;
    } cases[] = {
        {{2, 0, 0, 3, 5, 6}, 2, 3, 0},   {{-2, 0, 0, 3}, -2, 3, 0},  {{2, 0, 0, -3}, 2, -3, 0},
        {{0, 2, -3, 0}, 2, 3, PI / 2},   {{-2, 0, 0, -2}, 2, 2, PI}, {{3, 4, -3, 4}, 5, 5, 0},
        {{-3, 4, 3, 4, 1, 1}, -5, 5, 0},
    };
    for (const auto& [matrix, scaleX, scaleY, rotation] : cases) {
        SCOPED_TRACE(fmt::format("{} {} {} {}", matrix.a, matrix.b, matrix.c, matrix.d));
        const auto object = create<Sprite>();
        object->setPivotX(7);
        object->setMatrix(matrix);
        EXPECT_DOUBLE_EQ(object->scaleX(), scaleX);
        EXPECT_DOUBLE_EQ(object->scaleY(), scaleY);
        EXPECT_DOUBLE_EQ(object->rotation(), rotation);
        // Changing x makes the object build its matrix again from the properties. The point must
        // move by exactly 1, which holds only if setMatrix() has also done away with the pivot of
        // 7.
        object->setX(matrix.tx + 1);
        const Point probe{10, 100};
        EXPECT_LT((object->localToGlobal(probe) - matrix.transform(probe) - Point{1, 0}).length(), 1e-9);
    }
}

// The pivot, the rotation and the skews are held together apart from the object, and dropped once all are back at
// their defaults: each must keep its value while the others come and go, and the matrix follow every step.
TEST_F(Tree, APivotARotationAndSkewsComeAndGoEachOnItsOwn) {
    const auto object = create<Sprite>();
    const Point probe{10, 0};
    object->setRotation(PI / 2);
    object->setPivotX(4);
    // The probe lies 10 - 4 = 6 from the pivot along x, and the quarter turn points that along y.
    EXPECT_LT((object->localToGlobal(probe) - Point{0, 6}).length(), 1e-9);
    object->setRotation(0);
    EXPECT_EQ(object->pivotX(), 4);
    EXPECT_LT((object->localToGlobal(probe) - Point{6, 0}).length(), 1e-9);
    object->setSkewY(PI / 2);
    object->setPivotX(0);
    EXPECT_EQ(object->rotation(), 0);
    EXPECT_EQ(object->skewY(), PI / 2);
    EXPECT_LT((object->localToGlobal(probe) - Point{0, 10}).length(), 1e-9);
    object->setSkewY(0);
    // Compared exactly: with everything back at its default, no rounding from the turns may
    // remain.
    EXPECT_EQ(object->matrix(), Matrix{});
}

TEST_F(Tree, BoundsFollowTheChildrenInAnySpace) {
    const auto group = node("group", &stage);
    group->setPosition(100, 50);
    group->setScale(2);
    // It has no content, so its far position must not stretch the group's bounds; the quad counts
    // even though it is invisible.
    node("empty", group.get())->setPosition(-500, -500);
    const auto quad = create<Quad>(10, 20);
    quad->setPosition(5, 5);
    quad->setVisible(false);
    group->addChild(quad);
    const auto sibling = node("sibling", &stage);
    sibling->setPosition(10, 10);

    // The quad's corner (5, 5) doubled and moved by (100, 50) is (110, 60). Seen from the sibling
    // at (10, 10), that is (100, 50).
    EXPECT_EQ(group->bounds(), (Rect{110, 60, 20, 40}));
    EXPECT_EQ(group->boundsIn(*group), (Rect{5, 5, 10, 20}));
    EXPECT_EQ(quad->boundsIn(*sibling), (Rect{100, 50, 20, 40}));
    // Undone from the outside in: (112 - 100) / 2 - 5 = 1 and (64 - 50) / 2 - 5 = 2.
    EXPECT_EQ(quad->globalToLocal({112, 64}), (Point{1, 2}));
    // The content is 10 wide before scaling, so a width of 50 takes a scale of 5.
    group->setWidth(50);
    EXPECT_EQ(group->scaleX(), 5);
    sibling->setWidth(50);
    EXPECT_EQ(sibling->scaleX(), 1) << "nothing to stretch";
}

}  // namespace
}  // namespace platform
