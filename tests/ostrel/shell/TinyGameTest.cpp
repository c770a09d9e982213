/*
 * Plays a complete little game on the package of TinyPackage.cpp and judges it by pixels, sound
 * samples and object state. The launcher preloads, then starts Game and destroys the preload
 * screen; the fixture waits for that screen to go, so every test begins with a running game. Taps
 * on the button reach Game::greetTwice(), which rings and queues two popups whose content is a
 * GreetingContent. Points in the tests are pixels, while positions inside Game are units, two to a
 * pixel.
 */
#include "TinyPackage.h"
#include "ostrel/assets/AssetInstance.h"
#include "ostrel/assets/AssetJugglerMgr.h"
#include "ostrel/assets/AssetsMgr.h"
#include "ostrel/assets/SkeletalMgr.h"
#include "ostrel/assets/VlemTemplatesMgr.h"
#include "ostrel/gui/GUIAssetsMgr.h"
#include "ostrel/gui/InteractiveLabel.h"
#include "ostrel/gui/PopUpMgr.h"
#include "ostrel/gui/VlemButton.h"
#include "ostrel/shell/APreloadScreen.h"
#include "ostrel/shell/GameRoot.h"
#include "ostrel/shell/iOSLauncher.h"
#include "ostrel/shell/iOSPreload.h"
#include "ostrel/sound/SoundManager.h"
#include "ostrel/system/Constants.h"
#include "platform/skeleton/WorldClock.h"
#include "support/Audio.h"
#include "support/ScreenTest.h"

namespace ostrel::tiny {
namespace {

using support::IsColor;

// The smallest game that uses the whole framework: a barn, a cart, and a button that rings and queues two popups.

class Greeting final : public PopUp {};

// The package refers to this class as "tiny.GreetingContent", which works because the fixture
// registers it under "tiny" before launching.
class GreetingContent final : public InteractiveLabel {
public:
    using InteractiveLabel::InteractiveLabel;

    Slot<VlemButton> btnOk;
    Slot<GUITextContainer> txtTitle;

private:
    // The names have to match the instance names given in the package's GUI structure, or the
    // slots find nothing to hold.
    void bindSlots(Slots& slots) override {
        slots.bind("btnOk", btnOk);
        slots.bind("txtTitle", txtTitle);
    }

    // Uses btnOk, so it depends on the slots having been filled by then.
    void onBuilt() override { btnOk->addTappedListener({this, &GreetingContent::close}); }
};

class Game final : public GameRoot, public INotifyMallocAssets {
public:
    // Valid only while the display's root is a Game; the cast throws otherwise.
    static Game& get() { return dynamic_cast<Game&>(*Display::getInstance().root()); }

    // Called by the launcher once preloading has ended, as the pictures and the GUI have to be
    // there. The scale comes first because globalToLocal() depends on it, and the corner is set
    // before the Hud is made, whose button is placed from the right and bottom edges.
    void start() {
        Constants& screen = Constants::getInstance();
        setScale(screen.rootScale());
        screen.SCREEN_BOTTOM_RIGHT = globalToLocal({screen.ViewPort.width, screen.ViewPort.height});
        // Two clocks have to be driven: the juggler runs on the display's clock, while the
        // skeletons' WorldClock is advanced by hand at each frame.
        Display::getInstance().clock().add(AssetJugglerMgr::getInstance().mainJuggler());
        EventLoop::getInstance().addEventListener(EventLoop::ENTER_FRAME, this,
                                                  [] { WorldClock::getInstance().advanceTime(); });

        barn = place("barn", {200, 200});
        cart = place("cart", {200, 400});
        const auto hud = GUIAssetsMgr::getInstance().instanciateAsset("Hud");
        hud->child<VlemButton>("btnGreet")->addTappedListener({this, &Game::greetTwice});
        addChild(hud);
        popUps = create<PopUpMgr>(*this);
        popUps->setPosition(1000, 700);
    }

    std::shared_ptr<AssetInstance> barn;
    std::shared_ptr<AssetInstance> cart;
    std::shared_ptr<PopUpMgr> popUps;

private:
    void mallocInGameAssets(Callback<> onAllocated) override {
        // Kept before mallocAssets() is called, since onMallocAssetsEnd() invokes it. Templates
        // and skeleton are loaded ahead of the allocation that ends in that call.
        _onAllocated = std::move(onAllocated);
        VlemTemplatesMgr::getInstance().loadTemplates(VlemLoader::getXml("templates.plist"));
        SkeletalMgr::getInstance().loadSkeleton("db");
        _assets->mallocAssets(this);
    }

    void onMallocAssetsProgress(int /*done*/, int /*total*/) override {}
    void onMallocAssetsEnd() override { _onAllocated(); }

    std::shared_ptr<AssetInstance> place(const std::string& id, Point position) {
        auto instance = _assets->getAssetInstance(id);
        instance->setPosition(position);
        addChild(instance);
        return instance;
    }

    // Both popups are added at once, but the manager shows one at a time: the second opens when
    // the first has closed. Without centring they stay at the manager's own position, where the
    // tests look for them.
    void greetTwice() {
        SoundManager::getInstance().play("_ding");
        popUps->addPopUp(create<Greeting>(), {.center = false});
        popUps->addPopUp(create<Greeting>(), {.center = false});
    }

    // Built along with the Game, so assets.xml has to be loaded before the root object is created.
    std::shared_ptr<AssetsMgr> _assets = create<AssetsMgr>(VlemLoader::getXml("assets.xml"));
    Callback<> _onAllocated;
};

struct Resources final : ResourceMgr {
    std::string getTextureQuality() const override { return Constants::getInstance().TextureType; }
    std::string imgFileNamingRule(const std::string& name) const override { return Path(name).stem(); }
};

struct Preload final : iOSPreload {
    ClassOf<Sprite> getOstrelBaseClass() const override { return classOf<Game>; }
    Names getSpriteSheets() const override { return {"Decor", "main"}; }
    Names getGUIAssetsGroupId() const override { return {"main"}; }
    std::optional<Names> getFontAssetsFiles() const override { return Names{"main"}; }
};

struct Launcher final : iOSLauncher {
    ClassOf<iOSPreload> getPreloadClass() const override { return classOf<Preload>; }
    ClassOf<ResourceMgr> getResourceMgrClass() const override { return classOf<Resources>; }

    // The game is set up while the preload screen still stands. The screen's disappearance thereby
    // also signals that start() has run.
    void launchGame() override {
        Game::get().start();
        APreloadScreen::getInstance()->destroy();
    }
};

/// In pixels, which are two of the game's units.
constexpr Point GREET_BUTTON{994, 738};
// The popup manager stands at (1000, 700) units, which is pixel (500, 350). Adding half of a
// 40-pixel picture gives (520, 370), the middle of both the swirl and the OK button.
constexpr Point POPUP_CORNER{520, 370};

class TinyGame : public support::ScreenTest {
public:
    void SetUp() override {
        writePackage(*this);
        Mixer::getInstance().setOutputAttached(true);
        registerGUIClasses<GreetingContent>("tiny");
        create<Launcher>();
        // The wait would end at once if there were no screen yet, so it relies on the launcher
        // making one as it is created.
        ASSERT_TRUE(stepUntil([] { return !APreloadScreen::getInstance(); })) << testing::PrintToString(logLines);
    }

    std::uint32_t colorAt(Point point) { return pixel(static_cast<int>(point.x), static_cast<int>(point.y)); }

    /// The colours that a point shows from now until the popup on top takes taps, or none is left.
    std::vector<std::uint32_t> colorsDuringTransitions(Point point) {
        std::vector<std::uint32_t> colors;
        stepUntil([&] {
            // Only changes are kept, so the number of frames a colour lasts does not matter. The
            // colour is taken before the end is tested, which puts the settled picture, or the
            // bare stage, last in the list.
            if (const auto color = colorAt(point); colors.empty() || color != colors.back()) colors.push_back(color);
            return shown().empty() || shown().back()->takesTaps();
        });
        return colors;
    }

    static const std::vector<PopUpPtr>& shown() { return Game::get().popUps->currentPopUps(); }
};

TEST_F(TinyGame, ItsPackagePreloadsIntoPicturesMarkersAndAMovingSkeleton) {
    EXPECT_THAT(colorAt({120, 120}), IsColor(BARN));
    EXPECT_THAT(colorAt(GREET_BUTTON), IsColor(BUTTON_UP));
    // The barn covers pixels 100 to 140 both ways. Its door, 40 units wide and high at (20, 40)
    // units, takes up 110 to 130 by 120 to 140, so the second point is on the picture but above
    // the door.
    Point onDoor{120, 130};
    Point onWall{120, 110};
    const auto door = Game::get().barn->templateLayer()->marker("door");
    EXPECT_TRUE(door->hitTestGlobal(onDoor));
    EXPECT_FALSE(door->hitTestGlobal(onWall));

    EXPECT_THAT(colorAt({120, 220}), IsColor(CART));
    Game::get().cart->play();
    // The animation moves the hull by 200, which are pixels here: the middle of the cart goes from
    // x = 120 to 320, and its old place shows the stage again.
    ASSERT_TRUE(stepUntil([] { return Game::get().cart->isComplete(); }));
    EXPECT_THAT(colorAt({120, 220}), IsColor(stage().color()));
    EXPECT_THAT(colorAt({320, 220}), IsColor(CART));
}

TEST_F(TinyGame, ATapRingsAndItsPopupsOpenAndCloseOneAfterTheOther) {
    press(GREET_BUTTON);
    EXPECT_THAT(colorAt(GREET_BUTTON), IsColor(BUTTON_DOWN));
    // Pressing only changes the picture; the sound belongs to the release. Its level is 0.5 * 0.8
    // * 0.5 = 0.2 on both tracks.
    EXPECT_THAT(support::listen(), testing::Each(0));
    release(GREET_BUTTON);
    EXPECT_THAT(support::listen(), testing::Each(testing::FloatNear(DING * 0.8F * 0.5F, 1e-4F)));

    const auto [start, end, ready] = std::tuple(IsColor(SWIRL_START), IsColor(SWIRL_END), IsColor(BUTTON_UP));
    EXPECT_THAT(colorsDuringTransitions(POPUP_CORNER), testing::ElementsAre(start, end, ready));
    ASSERT_EQ(shown().size(), 1U);
    // A weak pointer, so that the test itself does not keep the popup alive when it checks below
    // that closing has freed it.
    const std::weak_ptr<PopUp> first = shown().front();
    EXPECT_EQ(shown().front()->labelAs<GreetingContent>()->txtTitle->text(), "Hello");
    EXPECT_THAT(screenshot().pixels(), testing::Contains(0xFF000000 | TITLE_INK));
    saveScreenshot("tiny-game");

    tap(POPUP_CORNER);
    // One tap brings five colours: the first popup's closing swirl, the second's opening swirl,
    // and then the second's button.
    EXPECT_THAT(colorsDuringTransitions(POPUP_CORNER), testing::ElementsAre(start, end, start, end, ready));
    EXPECT_TRUE(first.expired());

    tap(POPUP_CORNER);
    EXPECT_THAT(colorsDuringTransitions(POPUP_CORNER), testing::ElementsAre(start, end, IsColor(stage().color())));
}

TEST_F(TinyGame, AfterALostContextTheFrameIsTheSamePixelForPixel) {
    tap(GREET_BUTTON);
    // Waits until the opening has ended, since a picture taken during the swirl would go on
    // changing. The tap has to have put a popup up already, because front() needs one.
    ASSERT_TRUE(stepUntil([] { return shown().front()->touchable(); }));
    const Bitmap before = screenshot();
    loseContext();
    EXPECT_TRUE(stepUntil([&] { return std::ranges::equal(screenshot().pixels(), before.pixels()); }, 30));
}

}  // namespace
}  // namespace ostrel::tiny
