/*
 * Checks which object of a sprite answers a touch, how class-wide defaults reach new instances,
 * and how a depth manager keeps the children of a zone in order. The manager holds an entry with
 * the wished depth for each placed child, beside the zone's own child list. The tests therefore
 * compare both: the names read from the children, and the text of the entries. The last test plays
 * random moves on two zones through different calls and expects them to stay equal.
 */
#include "ostrel/display/DepthMgr.h"
#include "ostrel/display/StaticSprite.h"
#include "platform/core/Random.h"
#include "platform/display/Quad.h"
#include "support/WorldTest.h"

namespace ostrel {
namespace {

using SpritesTest = support::WorldTest;

TEST_F(SpritesTest, TouchesReachNothingThenTheContainerThenItsChild) {
    const auto sprite = create<StaticSprite>();
    const auto child = create<Quad>(10, 10);
    sprite->addChild(child);
    EXPECT_EQ(sprite->hitTest({5, 5}, true), nullptr);

    sprite->setTouchable(true);
    EXPECT_EQ(sprite->hitTest({5, 5}, true), sprite.get());
    // The container answers where its child is: x 15 lies beyond the 10 pixels of the quad, so
    // nothing is hit.
    EXPECT_EQ(sprite->hitTest({15, 5}, true), nullptr);

    sprite->setTouchChildren(true);
    EXPECT_EQ(sprite->hitTest({5, 5}, true), child.get());
}

TEST_F(SpritesTest, DefaultsConcernLaterInstancesOnly) {
    const auto before = create<StaticSprite>();
    StaticSprite::setDefaultTouchable(true);
    InteractiveSprite::setDefaultTouchChildren(true);
    const auto after = create<StaticSprite>();
    // Changing a default leaves instances that already exist as they were.
    EXPECT_FALSE(before->touchable() || before->touchChildren());
    EXPECT_TRUE(after->touchable() && after->touchChildren());
    EXPECT_EQ(after->name(), "isinstance1");
}

TEST_F(SpritesTest, DepthsOrderTheChildrenAndANewcomerGoesBelowItsEqual) {
    const auto zone = create<Sprite>();
    DepthMgr depths(*zone);
    const auto order = [&] {
        std::string names;
        for (const auto& child : zone->children()) names += child->name();
        return names;
    };
    for (const auto& [name, depth] : {std::pair("a", 5), {"b", 1}, {"c", 9}, {"d", 5}}) {
        const auto item = create<Sprite>();
        item->setName(name);
        zone->addChild(item);
        depths.setDepth(*item, depth);
    }
    // By depth this is b 1, d 5, a 5, c 9; d came after a with the same depth and so lies below
    // it.
    EXPECT_EQ(order(), "bdac");

    depths.updateDepth(*zone->getChildByName("b"), 6);
    EXPECT_EQ(order(), "dabc");
    // freeDepth() gives up the entry but leaves the child in the zone, so the child is taken out
    // separately. remove() further down does both.
    depths.freeDepth(*zone->getChildByName("d"));
    zone->removeChildAt(0);
    depths.updateDepth(*zone->getChildByName("c"), 5.5);
    EXPECT_EQ(order(), "acb");
    // hint is the depth asked for, which may be a fraction, and depth is the resulting index in
    // the zone.
    EXPECT_THAT(depths.toString(), testing::HasSubstr("items:3\n0:hint=5:depth=0:mc=a\n1:hint=5.5:depth=1:mc=c\n"));
    depths.remove(*zone->getChildByName("c"));
    EXPECT_EQ(order(), "ab");
    EXPECT_THAT(depths.toString(), testing::HasSubstr("items:2\n0:hint=5:depth=0:mc=a\n1:hint=6:depth=1:mc=b\n"));
}

/// Items taken out together leave the entries in step with the zone, so that later depths still place exactly.
TEST_F(SpritesTest, ItemsRemovedTogetherKeepTheDepthsInStep) {
    const auto zone = create<Sprite>();
    DepthMgr depths(*zone);
    std::vector<std::shared_ptr<Sprite>> items;
    for (int i = 0; i < 8; ++i) {
        const auto item = create<Sprite>();
        item->setName(std::string(1, static_cast<char>('a' + i)));
        zone->addChild(item);
        // Falling depths from 8 to 1 reverse the order of adding: the zone reads hgfedcba.
        depths.setDepth(*item, 8 - i);
        items.push_back(item);
    }
    // One moved without its entry: the zone and the entries disagree until it leaves.
    zone->setChildIndex(*items[7], 7);
    const auto outsider = create<Sprite>();
    // The list is unsorted and holds a stranger to the zone, which is passed over. With b, h and e
    // gone, g 2, f 3, d 5, c 6 and a 8 are left.
    depths.remove(std::vector<const DisplayObject*>{items[1].get(), outsider.get(), items[7].get(), items[4].get()});
    const auto survivor = create<Sprite>();
    survivor->setName("z");
    zone->addChild(survivor);
    // 4.5 belongs between f at 3 and d at 5. An entry left behind by the removal would shift this
    // place.
    depths.setDepth(*survivor, 4.5);
    std::string names;
    for (const auto& child : zone->children()) names += child->name();
    EXPECT_EQ(names, "gfzdca");
    EXPECT_THAT(depths.toString(), testing::HasSubstr("items:6\n0:hint=2:depth=0:mc=g\n1:hint=3:depth=1:mc=f\n"
                                                      "2:hint=4.5:depth=2:mc=z\n3:hint=5:depth=3:mc=d\n"));
}

/// Adding an item at its place, or moving it in place, must order the zone as adding it and placing it, or taking
/// it out and placing it again, does, ties included.
TEST_F(SpritesTest, AnUpdatedDepthOrdersAsAFreedAndSetOne) {
    const auto zone = create<Sprite>();
    const auto twin = create<Sprite>();
    DepthMgr depths(*zone);
    DepthMgr twinDepths(*twin);
    const auto order = [](const Sprite& sprite) {
        std::string names;
        for (const auto& child : sprite.children()) names += child->name();
        return names;
    };
    constexpr int ITEMS = 12;
    constexpr int DEPTHS = 6;
    // A fixed seed gives the same moves in each run, so a failing step can be repeated.
    Random chance(7);
    // Added at their places, in the zone; added and then placed, in the twin.
    for (int i = 0; i < ITEMS; ++i) {
        const std::string name(1, static_cast<char>('a' + i));
        const auto item = create<Sprite>();
        item->setName(name);
        // The depths run 0, 5, 4, 3, 2, 1 and then the same again, so each is used by two items
        // and the ties are tested from the start.
        depths.add(item, (i * 5) % DEPTHS);
        const auto twinItem = create<Sprite>();
        twinItem->setName(name);
        twin->addChild(twinItem);
        twinDepths.setDepth(*twinItem, (i * 5) % DEPTHS);
    }
    ASSERT_EQ(order(*zone), order(*twin));
    ASSERT_EQ(depths.toString(), twinDepths.toString());
    for (int step = 0; step < 400; ++step) {
        const std::string name(1, static_cast<char>('a' + chance.below(ITEMS)));
        // Whole depths make ties; halves fall between them.
        const double depth = chance.below(2 * DEPTHS) / 2.0;
        depths.updateDepth(*zone->getChildByName(name), depth);
        const auto& item = *twin->getChildByName(name);
        // The item remains a child of the twin throughout; its entry alone is dropped and made
        // again.
        twinDepths.freeDepth(item);
        twinDepths.setDepth(item, depth);
        // Stops at the first difference, since later steps would start from zones that no longer
        // match.
        ASSERT_EQ(order(*zone), order(*twin)) << "step " << step;
        ASSERT_EQ(depths.toString(), twinDepths.toString());
    }
}

}  // namespace
}  // namespace ostrel
