#include "ostrel/display/DepthMgr.h"
#include "ostrel/display/StaticSprite.h"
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
    EXPECT_EQ(sprite->hitTest({15, 5}, true), nullptr);

    sprite->setTouchChildren(true);
    EXPECT_EQ(sprite->hitTest({5, 5}, true), child.get());
}

TEST_F(SpritesTest, DefaultsConcernLaterInstancesOnly) {
    const auto before = create<StaticSprite>();
    StaticSprite::setDefaultTouchable(true);
    InteractiveSprite::setDefaultTouchChildren(true);
    const auto after = create<StaticSprite>();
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
    EXPECT_EQ(order(), "bdac");

    depths.updateDepth(*zone->getChildByName("b"), 6);
    EXPECT_EQ(order(), "dabc");
    depths.freeDepth(*zone->getChildByName("d"));
    zone->removeChildAt(0);
    depths.updateDepth(*zone->getChildByName("c"), 5.5);
    EXPECT_EQ(order(), "acb");
    EXPECT_THAT(depths.toString(), testing::HasSubstr("items:3\n0:hint=5:depth=0:mc=a\n1:hint=5.5:depth=1:mc=c\n"));
}

}  // namespace
}  // namespace ostrel
