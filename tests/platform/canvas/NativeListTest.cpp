/*
 * Tests the tree of display nodes through a small stage that holds a group with one red square.
 * The tests change nodes, then look at the rendered picture, the bounds, the stage's revision or
 * the events that arrive. The fixture's constructor attaches the square and the group before a
 * test body runs, so listeners added in a test miss that first arrival.
 */
#include <numbers>

#include "platform/canvas/BitmapNode.h"
#include "platform/canvas/Shape.h"
#include "platform/canvas/Stage.h"
#include "support/WorldTest.h"

namespace platform::native {
namespace {

constexpr std::uint32_t RED = 0xFFFF0000;
constexpr std::uint32_t BLUE = 0xFF0000FF;

class NativeListTest : public support::WorldTest {
public:
    NativeListTest() {
        stage.setStageSize(60, 60);
        group->addChild(square);
        stage.addChild(group);
    }

    Bitmap picture() const {
        Bitmap bitmap;
        stage.render(bitmap);
        return bitmap;
    }

    Stage& stage = Stage::getInstance();
    std::shared_ptr<Sprite> group = create<Sprite>();
    std::shared_ptr<Shape> square = create<Shape>(Figure{.path = VectorPath::rectangle({0, 0, 10, 10}), .fill = RED});
};

TEST_F(NativeListTest, NestsTransformsAndDrawsLaterChildrenOnTop) {
    group->setPosition({40, 10});
    // The quarter turn takes (x, y) in the group to (40 - y, 10 + x) on the stage. The square, 20
    // by 10 after scaling, thus covers x 30 to 40 and y 10 to 30.
    group->setRotation(std::numbers::pi / 2);
    // A scale of zero must not spoil the scale that is set after it.
    square->setScale(0, 0);
    square->setScale(2, 1);
    group->addChild(create<BitmapNode>(std::make_shared<Bitmap>(2, 2, true, BLUE)));
    EXPECT_EQ(picture().visibleBounds(), (PixelRect{30, 10, 10, 20}));
    EXPECT_EQ(picture().pixel(39, 10), BLUE);
    EXPECT_NEAR(square->bounds(stage).x, 30, 1e-9);
    EXPECT_NEAR(group->height(), 20, 1e-9);
    // Adding a child that is already there moves it to the top, above the blue bitmap.
    group->addChild(square);
    EXPECT_EQ(picture().pixel(39, 10), RED);

    square->setMatrix({-2, 0, 0, 3, 0, 0});
    EXPECT_EQ(square->scaleX(), -2);
    EXPECT_NEAR(square->rotation(), 0, 1e-9);
    // The x axis is collapsed here, so its direction has to come from the y axis when the scale
    // returns.
    square->setMatrix(Matrix::scaling(0, 1).then(Matrix::rotation(1)));
    square->setScale(1, 1);
    EXPECT_NEAR(square->matrix().b, Matrix::rotation(1).b, 1e-9);
}

TEST_F(NativeListTest, FiltersAndColoursApplyToTheWholeBranch) {
    square->setPosition({-10, 20});
    square->setFilters({GlowFilter{.color = 0x0000FF, .blurX = 4, .blurY = 4, .strength = 100}});
    group->setAlpha(0.5);
    // The square is off the stage, but its glow reaches in.
    EXPECT_EQ(picture().visibleBounds(), (PixelRect{0, 18, 2, 14}));
    // The glow is fully opaque here, and the group's alpha of 0.5 halves it to 0x80.
    EXPECT_EQ(picture().pixel(0, 25), 0x800000FF);

    Bitmap direct(20, 20);
    // Drawing a node directly leaves out its own position and filters: the square lands at the
    // given translation, without a glow. The offset turns red into yellow.
    square->drawInto(direct, Matrix::translation(5, 5), {.greenOffset = 255});
    EXPECT_EQ(direct.visibleBounds(), (PixelRect{5, 5, 10, 10}));
    EXPECT_EQ(direct.pixel(5, 5), 0xFFFFFF00);
}

TEST_F(NativeListTest, RevisionMovesOnlyWithChangesThatShow) {
    auto seen = stage.revision();
    // Each call also stores the current revision, so the next call reports only what changed since
    // this one.
    const auto hasChanged = [&] { return std::exchange(seen, stage.revision()) != stage.revision(); };
    square->setX(0);
    picture();
    EXPECT_FALSE(hasChanged());
    square->setX(1);
    EXPECT_TRUE(hasChanged());
    EXPECT_FALSE(stage.isBlank());
    group->removeFromParent();
    EXPECT_TRUE(hasChanged());
    EXPECT_TRUE(stage.isBlank());
    // The square left the stage along with its group, so moving it shows nowhere.
    square->setX(2);
    EXPECT_FALSE(hasChanged());
}

TEST_F(NativeListTest, ClicksFollowOutlinesAndBubble) {
    const auto disc = create<Shape>(Figure{.path = VectorPath::ellipse({0, 0, 10, 10}), .fill = BLUE});
    group->addChild(disc);
    group->setScale(2, 2);
    std::vector<const EventDispatcher*> targets;
    group->addEventListener(ClickEvent::CLICK, this, [&](ClickEvent& event) { targets.push_back(event.target()); });
    EXPECT_TRUE(stage.click({10, 10}));
    // The disc has its centre at (10, 10) and a radius of 10 on the stage. The point (1, 1) is
    // about 12.7 away, so the click falls through to the square beneath.
    EXPECT_TRUE(stage.click({1, 1}));
    EXPECT_FALSE(stage.click({21, 10}));
    disc->setClickable(false);
    stage.click({10, 10});
    square->setVisible(false);
    EXPECT_FALSE(stage.click({10, 10}));
    EXPECT_THAT(targets, testing::ElementsAre(disc.get(), square.get(), square.get()));
}

TEST_F(NativeListTest, ABranchMayEndInsideItsOwnHandlers) {
    int removals = 0;
    // Giving up the fixture's pointer leaves the stage as the group's owner, so removing the group
    // destroys it while its handlers are still running.
    const std::weak_ptr<Sprite> watched = std::exchange(group, nullptr);
    square->addEventListener(Node::REMOVED_FROM_STAGE, this, [&] {
        ++removals;
        stage.removeChildren();
    });
    square->addEventListener(ClickEvent::CLICK, this, [this] { square->parent()->removeFromParent(); });
    EXPECT_TRUE(stage.click({5, 5}));
    EXPECT_EQ(removals, 1);
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(square->parent(), nullptr);
}

TEST_F(NativeListTest, AnnouncesArrivalsAndRefusesCycles) {
    int arrivals = 0;
    square->addEventListener(Node::ADDED_TO_STAGE, this, [&] { ++arrivals; });
    const auto outer = create<Sprite>();
    // This takes the group off the stage, as outer is not on it yet; the square is announced only
    // once outer is added.
    outer->addChild(group);
    EXPECT_EQ(arrivals, 0);
    stage.addChild(outer);
    EXPECT_EQ(arrivals, 1);
    EXPECT_ERROR(group->addChild(outer), "descendants");
}

}  // namespace
}  // namespace platform::native
