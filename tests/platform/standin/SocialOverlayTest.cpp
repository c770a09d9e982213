/*
 * Puts questions to the social overlay, clicks its panel on the shared stage and checks the
 * replies, which the callback gathers in order of arrival.
 */
#include "platform/standin/SocialOverlay.h"

#include "platform/canvas/Stage.h"
#include "support/WorldTest.h"

namespace platform {
namespace {

using Kind = SocialQuestion::Kind;

struct SocialOverlayTest : support::WorldTest {
    void ask(Kind kind) {
        overlay.ask({kind, "Cadeau", "Choisis", {{"1", "Hugo"}, {"2", "Léa"}, {"3", "Inès"}}},
                    {this, [this](const SocialReply& reply) { replies.push_back(reply); }});
    }

    void click(std::string_view name) {
        // The last child is the panel of the open question, so names are looked up there.
        const auto panel = std::dynamic_pointer_cast<native::Sprite>(
            stage.requireChild<native::Sprite>("socialOverlay")->children().back());
        stage.click(panel->requireChild(name)->bounds(stage).center());
    }

    native::Stage& stage = native::Stage::getInstance();
    SocialOverlay overlay{"any"};
    std::vector<SocialReply> replies;
};

TEST_F(SocialOverlayTest, ALoginEndsWithTheFirstChoiceAndNoClickPassesTheVeil) {
    ask(Kind::Login);
    EXPECT_TRUE(stage.click({1, 1}));
    click("user_2");
    EXPECT_THAT(replies.at(0).uids, testing::ElementsAre("2"));
    EXPECT_TRUE(stage.isBlank());
}

TEST_F(SocialOverlayTest, ARequestIsSentOnlyToThoseWhoAreTicked) {
    ask(Kind::Request);
    // The first confirm comes with nothing ticked and gives no reply. User 1 is ticked and
    // unticked again, and 3 is ticked before 2, yet the uids follow the order of the choices: 2,
    // 3.
    for (const char* name : {"btnConfirm", "user_1", "user_3", "user_2", "user_1", "btnConfirm"}) click(name);
    ASSERT_EQ(replies.size(), 1U);
    EXPECT_TRUE(replies[0].confirmed);
    EXPECT_THAT(replies[0].uids, testing::ElementsAre("2", "3"));
}

TEST_F(SocialOverlayTest, ANewQuestionCancelsTheOpenOne) {
    ask(Kind::Request);
    ask(Kind::Feed);
    click("btnCancel");
    // The first reply comes from the second ask, the other from the click on cancel.
    ASSERT_EQ(replies.size(), 2U);
    EXPECT_FALSE(replies[0].confirmed || replies[1].confirmed);
}

}  // namespace
}  // namespace platform
