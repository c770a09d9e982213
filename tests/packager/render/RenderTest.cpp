/*
 * Draws small scenes from text and checks the numbers, messages, markers and pixels that come out.
 * The fixture's build() writes the model text to a file, loads a library from that folder and
 * turns the statements into a Scene, which renderSprite or renderTile then makes into a Picture.
 * Positions are given in design units from the pivot, and pixelAt() converts them. Expressions are
 * tested by themselves, with nested scopes and a fixed random seed.
 */
#include "packager/render/Renderer.h"
#include "packager/render/SceneBuilder.h"
#include "support/WorldTest.h"

namespace packager {
namespace {

class RenderTest : public testing::Test {
protected:
    Scene build(std::string_view statements, std::string_view models = "") const {
        // The file has to exist before the library is made from its folder, and its name is what
        // the error messages are expected to show.
        platform::writeFile(folder.path() / "test.model", models);
        return buildScene(parseOutline(statements, "scene"), ModelLibrary(folder.path()));
    }

    /// The pixel at that many design units from the pivot.
    static std::uint32_t pixelAt(const Picture& picture, double x, double y) {
        // Rounding down, not towards zero, keeps points left of or above the pivot on their own
        // pixel: -0.5 gives -1, where a bare cast would give 0.
        const auto pixels = [](double units) { return static_cast<int>(std::floor(units * PIXELS_PER_UNIT)); };
        return picture.cropped(picture.pivotX + pixels(x), picture.pivotY + pixels(y), 1, 1).pixels[0];
    }

    support::TemporaryFolder folder;
};

TEST(Expression, FollowsPrecedenceAndScopes) {
    const Scope outer{nullptr, {{"a", 1}, {"b", 2}}};
    const Scope inner{&outer, {{"a", 10}}};
    platform::Random chance(0);
    // The inner a of 10 hides the outer 1, while b is found outside. So a-b-3 groups from the left
    // as (10-2)-3 = 5, and the second is -2 + (10*3)%7 = -2 + 2 = 0. pick wraps its index: 4
    // leaves 1 among three choices, counted from 0, which is 8.
    const std::map<std::string, double> cases{{"a-b-3", 5},         {"-b+a*(1+b)%7", 0},
                                              {"a>=10&b!=2|!0", 1}, {"pick(4,7,8,9)", 8},
                                              {"digit(0101,2)", 1}, {"mix(#FF0000,#0000FF,0.5)", 0x800080}};
    for (const auto& [text, value] : cases) EXPECT_EQ(evaluate(text, inner, chance), value) << text;
}

TEST_F(RenderTest, MistakesNameFileAndLine) {
    const std::map<std::string, std::string> cases{
        {"  ball 0 0 0 mauve 1", "unknown name \"mauve\""},
        {"  ball 0 0 0 0 1+", "cannot read \"1+\""},
        {"  ball 0 0 0 0 1/0", "\"1/0\" gives inf"},
        {"  box 0 0 0 0 1", "box needs at least 6"},
        {"  ball 0 0 0 0 1 glos=1", "ball has no option \"glos\""},
        {"  ball 0 0 0 0 1 pattern=tartan", "unknown pattern"},
        {"  ball 0 0 0 0 9000", "this ball reaches too far"},
        {"  castle", "unknown model \"castle\""},
        {"  m", "m is used inside itself"},
        {"model m", "m is already defined"},
    };
    for (const auto& [line, message] : cases) EXPECT_ERROR(build("m", "model m\n" + line), "test.model:2: " + message);
}

TEST_F(RenderTest, MarkersFollowLoopsBranchesAndTheMapsProjection) {
    const auto* post =
        "model post far=50\n  for i 2\n    if i\n      marker tip far 0 0\n    else\n      marker foot 0 0 0";
    // The caller's far=100 replaces the model's 50. The loop counts from 0, so the first round
    // takes the else branch and foot comes before tip.
    const Scene scene = build("post 0 0 0 turn=90 far=100", post);
    ASSERT_EQ(scene.markers.size(), 2U);
    EXPECT_EQ(scene.markers[1].name, "tip");
    EXPECT_NEAR(scene.markers[1].position.x, -140, 0.01);
    EXPECT_NEAR(scene.markers[1].position.y, 67.5, 0.01);
}

TEST_F(RenderTest, TopsAreBrightestThenLeftFacesAndTheShadowFallsRight) {
    const Picture cube = renderSprite(build("box 0 0 0 #C8C8C8 40 40 40"));
    const std::uint32_t left = pixelAt(cube, -28, -20);
    EXPECT_EQ(pixelAt(cube, 0, -70), 0xFFC8C8C8);
    // With equal alpha bytes, greys compare as whole numbers in the order of their brightness.
    EXPECT_LT(left, 0xFFC8C8C8);
    EXPECT_GT(left, pixelAt(cube, 28, -20));
    // At mirrored points beside the cube, the right one must be more than 40 steps of alpha
    // stronger.
    EXPECT_GT(pixelAt(cube, 70, -4) >> 24, (pixelAt(cube, -70, -4) >> 24) + 40);
}

TEST_F(RenderTest, TilesAreCutToSizeYetCoverTheGroundInBothTiers) {
    const Picture large = renderTile(build("box 0 0 0 #8CC653 200 200 0"));
    EXPECT_LE(large.width, 152);
    for (const auto& [tile, stepX, stepY] : {std::tuple(large, 70, 34), std::tuple(large.halved(), 35, 17)}) {
        Picture ground = Picture::blank(2 * stepX, 2 * stepY);
        for (int i = -1; i <= 3; ++i) {
            // j starts with the parity of i and moves by 2, which gives the staggered grid of a
            // diamond map. The ranges reach past the ground's edges, so neighbours cover its
            // borders too.
            for (int j = i % 2 == 0 ? 0 : -1; j <= 3; j += 2) ground.draw(tile, i * stepX, j * stepY);
        }
        // Alpha is the highest byte, so the smallest word has the smallest alpha: 255 there means
        // no gap or half-clear seam between tiles.
        EXPECT_EQ(std::ranges::min(ground.pixels) >> 24, 255U);
    }
}

}  // namespace
}  // namespace packager
