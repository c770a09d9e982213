/*
 * Brings up the shipped interface for a test, in an order in which each step feeds the next:
 * screen measures, package files and configuration, textures, GUI catalogue, and last the shell
 * with its popup layer. Loading is driven by stepping frames until a completion event has set a
 * flag, and it throws when that does not happen. The map's assets are an addition that needs the
 * shell to be installed. Tests then reach nodes by path, through a search that starts at the
 * stage.
 */
#include "support/InterfaceTest.h"

#include <ranges>

#include "ostrel/assets/AssetJugglerMgr.h"
#include "ostrel/assets/SkeletalMgr.h"
#include "ostrel/assets/VlemTemplatesMgr.h"
#include "ostrel/assets/VlemTextureEvent.h"
#include "ostrel/assets/VlemTextureMgr.h"
#include "ostrel/gui/GUIAssetsMgr.h"
#include "ostrel/lang/ExtendedLocale.h"
#include "ostrel/loader/ResourceMgr.h"
#include "ostrel/system/Config.h"
#include "ostrel/system/Constants.h"
#include "platform/canvas/FontRegistry.h"
#include "platform/core/Environment.h"
#include "platform/core/Text.h"
#include "support/Paths.h"

namespace support {

using namespace platform;
using namespace ostrel;

namespace {

constexpr int FRAMES_OF_A_TRANSITION = 16;
constexpr std::uint32_t GRASS = 0x8CC653;

class PackageFiles final : public ResourceMgr {
    std::vector<std::string> getStartDirectories() const override { return {"globalFiles/", "lang/fr"}; }
    std::string getTextureQuality() const override { return Constants::getInstance().TextureType; }
    // Cuts at the first dot: "main.png" and "main.2.png" both become "main", and a name without a
    // dot stays whole.
    std::string imgFileNamingRule(const std::string& name) const override { return name.substr(0, name.find('.')); }
};

// Goes through the children from last to first, the last being drawn on top, and looks at a
// child's own name before going below it. The first node of that name decides: if it is no
// GUIContainer, the result from this level is null and the search does not go on to its siblings.
std::shared_ptr<GUIContainer> findBelow(const Sprite& parent, std::string_view name) {
    for (const DisplayObjectPtr& child : parent.children() | std::views::reverse) {
        if (child->name() == name) return std::dynamic_pointer_cast<GUIContainer>(child);
        const auto* sprite = dynamic_cast<const Sprite*>(child.get());
        if (auto found = sprite ? findBelow(*sprite, name) : nullptr) return found;
    }
    return nullptr;
}

}  // namespace

void InterfaceTest::loadInterface() {
    Environment::getInstance().applicationFolder = buildFolder() / "package";
    // Comes before the package's files, because PackageFiles reads the texture quality that is
    // chosen here.
    fitDesignSpace();
    loadPackageFiles();
    VlemTextureMgr::getInstance().init(1);
    loadSheets({"main", "loading", "Tutorial"});
    GUIAssetsMgr::init(VlemLoader::getXml("GUI_assets.xml"), VlemLoader::getXml("GUI_structure.xml"));
    GUIAssetsMgr::getInstance().mallocAssets(nullptr);
    display().clock().add(AssetJugglerMgr::getInstance().mainJuggler());
    installShell();
}

void InterfaceTest::fitDesignSpace() {
    Constants& screen = Constants::getInstance();
    screen.GameWidth = stage().stageWidth();
    screen.GameHeight = stage().stageHeight();
    // The smaller of the two ratios, so that the usable area fits the screen in both directions.
    const double scale =
        std::min(1.0 * screen.GameWidth / Constants::USABLE_WIDTH, 1.0 * screen.GameHeight / Constants::USABLE_HEIGHT);
    const bool isSmall = scale <= Constants::LD_RATIO;
    screen.TextureType = isSmall ? Constants::LD : Constants::MD;
    screen.GameRatio = isSmall ? Constants::LD_RATIO : Constants::MD_RATIO;
    // GameRatio times GameScale gives the full scale again: the ratio belongs to the chosen
    // texture set, and GameScale is what remains. With the LD set it is at most 1.
    screen.GameScale = scale / screen.GameRatio;
    // Half of what the reference area exceeds the screen by. If the scaled reference width were
    // 1200 on a screen 1000 wide, the offset would be 100, and installShell would move the root to
    // -100 to centre it.
    screen.GameOffsetX = (Constants::REFERENCE_WIDTH * scale - screen.GameWidth) / 2;
    screen.GameOffsetY = (Constants::REFERENCE_HEIGHT * scale - screen.GameHeight) / 2;
    // Must follow the assignments above, since the bounds are asked of the same object that they
    // fill.
    const Rect bounds = screen.screenBounds();
    screen.SCREEN_TOP_LEFT = {bounds.left(), bounds.top()};
    screen.SCREEN_BOTTOM_RIGHT = {bounds.right(), bounds.bottom()};
}

void InterfaceTest::loadPackageFiles() {
    const auto files = create<PackageFiles>();
    bool loaded = false;
    Object waiting;
    // The listener is in place before init starts the work, so a completion that comes at once is
    // not missed.
    files->addEventListener(ResourceMgrEvent::COMPLETE, &waiting, [&] { loaded = true; });
    files->init();
    if (!stepUntil([&] { return loaded; })) throw Error("the package's files did not load");
    SingletonScope::adopt(files);

    for (const Xml& key : VlemLoader::getXml("config.xml").children()) {
        // Boolean entries of the file are passed over; the two switches below are set by hand,
        // after the loop, so that they hold whatever the file says.
        if (key.attribute("type") != "Boolean") Config::set(key.name(), key.text());
    }
    Config::set("dev", true);
    Config::set("debugTextField", true);
    ExtendedLocale::getInstance().initialize({"mobile"});
    for (const Path& font : listFolder(buildFolder() / "package" / "fonts")) {
        // A font is registered under its file name without the extension, so "Title.ttf" becomes
        // "Title". Entries without an extension are skipped.
        if (font.has_extension()) FontRegistry::getInstance().addFile(font.stem().string(), font);
    }
}

void InterfaceTest::loadSheets(const std::vector<std::string>& groups) {
    bool uploaded = false;
    Object waiting;
    VlemTextureMgr::getInstance().addEventListener(VlemTextureEvent::COMPLETE, &waiting, [&] { uploaded = true; });
    VlemTextureMgr::getInstance().addSpriteSheets(groups);
    if (!stepUntil([&] { return uploaded; })) throw Error("the sprite sheets did not load");
}

void InterfaceTest::installShell() {
    const Constants& screen = Constants::getInstance();
    shell = &FakeShell::install();
    shell->stage->root().setScale(screen.rootScale());
    shell->stage->root().setPosition(-screen.GameOffsetX, -screen.GameOffsetY);
    shell->popups->manager->removeFromParent();
    shell->popups->manager = popups = create<vostrane::MyPopupMgr>(shell->stage->root());
    // The manager only announces that it should become modal or stop being so; these listeners
    // carry it out.
    popups->addEventListener(PopUpMgrEvent::MODAL_ON, this, [this] { popups->setModal(true); });
    popups->addEventListener(PopUpMgrEvent::MODAL_OFF, this, [this] { popups->setModal(false); });
    stage().setColor(GRASS);
    stage().addChild(shell->stage->rootSprite);
}

void InterfaceTest::loadMapAssets() {
    constexpr double TEMPLATE_SCALE = 2.6;
    loadSheets({"Decor"});
    VlemTemplatesMgr::getInstance().setTemplateScale(TEMPLATE_SCALE);
    VlemTemplatesMgr::getInstance().loadTemplates(VlemLoader::getXml("export_templates.plist"));
    SkeletalMgr::getInstance().loadSkeleton("vehicle_db");
    shell->map->catalogue = create<AssetsMgr>(VlemLoader::getXml("assets.xml"));
    shell->map->catalogue->mallocAssets(nullptr);
}

void InterfaceTest::finishTransitions() {
    stepFrames(FRAMES_OF_A_TRANSITION);
}

void InterfaceTest::waitUntilItTakesTaps(const PopUp& popup) {
    // Stops at the first frame in which the popup takes taps, and after 16 frames returns without
    // an error even if it does not.
    for (int frame = 0; frame < FRAMES_OF_A_TRANSITION && !popup.takesTaps(); ++frame) stepFrames();
}

std::shared_ptr<GUIContainer> InterfaceTest::node(std::string_view path) const {
    std::shared_ptr<GUIContainer> found;
    for (const std::string& name : split(path, "/")) {
        // There is no way back to an earlier choice: for "row2/btnGo" the topmost row2 is taken,
        // and if it holds no btnGo the call throws, even when another row2 has one.
        found = found ? findBelow(*found, name) : findBelow(stage(), name);
        if (!found) throw Error("no node \"{}\" is on the stage", path);
    }
    return found;
}

std::string InterfaceTest::textOf(std::string_view path) const {
    const auto text = std::dynamic_pointer_cast<GUITextContainer>(node(path));
    if (!text) throw Error("\"{}\" is no text", path);
    return text->text();
}

}  // namespace support
