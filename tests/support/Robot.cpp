/*
 * Plays the whole game through its display, against a local server. launch sets up the environment
 * and creates the application; startGame, startFarming and restartGame carry on from there to a
 * known state. Nodes are found by slash-separated paths in findAll, and tapOn touches one only
 * once a hit test at its centre reaches it. The waits for a condition go through waitUntil, which
 * steps frames and, when they run out, ends in giveUp with the open popups and a screenshot in the
 * error.
 */
#include "support/Robot.h"

#include <algorithm>
#include <ranges>

#include "ostrel/gui/GUITextContainer.h"
#include "ostrel/loader/VlemLoader.h"
#include "ostrel/shell/APreloadScreen.h"
#include "ostrel/shell/StartupFailure.h"
#include "platform/canvas/Stage.h"
#include "platform/core/Text.h"
#include "support/Paths.h"
#include "vostrane/map/CellDalleField.h"
#include "vostrane/map/DalleDecorInteractive.h"
#include "vostrane/map/LvlDParser.h"
#include "vostrane/player/MyProfile.h"
#include "vostrane/shell/EngineMap.h"
#include "vostrane/shell/EnginePopups.h"
#include "vostrane/shell/EngineStage.h"
#include "vostrane/shell/VostraneGameEngine.h"
#include "vostrane/shell/vostrane_mobile.h"

namespace support {

using namespace vostrane;

namespace {

using Nodes = std::vector<DisplayObjectPtr>;

// Twenty seconds of frames, the most that waitUntil steps before it gives up.
constexpr int PATIENCE_FRAMES = 20 * EventLoop::FRAMES_PER_SECOND;
// A stretch this long always crosses a whole second: begun at 0.95 s, it ends at 2.05 s.
constexpr Milliseconds MORE_THAN_A_TICK = 1100;

// A word of a path may be the node's own name or, for a GUIContainer, its asset id or the name of
// its C++ class.
bool isCalled(const DisplayObject& node, const std::string& word) {
    const auto* gui = dynamic_cast<const GUIContainer*>(&node);
    return node.name() == word || (gui && (gui->getAssetId() == word || className(typeid(node)) == word));
}

/// The visible nodes at and below `node`, in drawing order.
void collect(const DisplayObjectPtr& node, Nodes& nodes) {
    // A hidden node takes its whole subtree with it, even children that are themselves marked
    // visible.
    if (!node->visible()) return;
    nodes.push_back(node);
    if (const auto* container = dynamic_cast<const Sprite*>(node.get())) {
        for (const DisplayObjectPtr& child : container->children()) collect(child, nodes);
    }
}

// Searches depth first, going through a child's own descendants before its next sibling, and
// returns null when no name matches.
std::shared_ptr<native::Node> findNative(const native::Sprite& parent, std::string_view name) {
    for (const auto& child : parent.children()) {
        if (child->name() == name) return child;
        const auto* container = dynamic_cast<const native::Sprite*>(child.get());
        if (auto found = container ? findNative(*container, name) : nullptr) return found;
    }
    return nullptr;
}

/// Makes `target` look like `source`, through links, but for the files of `replaced`, whose paths are relative to it.
void overlay(const Path& source, const Path& target, const std::map<std::string, std::string>& replaced) {
    std::filesystem::create_directories(target);
    std::map<std::string, std::map<std::string, std::string>> below;
    for (const auto& [relative, content] : replaced) {
        const auto slash = relative.find('/');
        if (slash == std::string::npos) {
            writeFile(target / relative, content);
        } else {
            // Cuts the path at its first slash: "data/fr/a.xml" is filed under "data" as
            // "fr/a.xml", ready for the call one folder down.
            below[relative.substr(0, slash)][relative.substr(slash + 1)] = content;
        }
    }
    for (const auto& [name, files] : below) {
        // Folders that the source has are left to the recursion below; one that it lacks will not
        // turn up in its listing, so its files are written here.
        if (std::filesystem::is_directory(source / name)) continue;
        for (const auto& [relative, content] : files) writeFile(target / name / relative, content);
    }
    for (const Path& entry : listFolder(source)) {
        const std::string name = entry.filename();
        // The replacement is already written under this name, and a link cannot be created over an
        // existing file.
        if (replaced.contains(name)) continue;
        const auto inside = below.find(name);
        if (inside == below.end()) {
            std::filesystem::create_symlink(entry, target / name);
        } else {
            // This folder must be a real one: were it a link, writing the replaced file would
            // change the source itself. Only folders on the way to a replacement are rebuilt; the
            // others are linked whole.
            overlay(entry, target / name, inside->second);
        }
    }
}

/// Null until the engine has its layers.
PopUpMgr* popUpLayer() {
    const auto root = Display::getInstance().root();
    return root && root->numChildren() > 0 ? &Robot::engine().popups().getPopupMgr() : nullptr;
}

PopUpPtr topPopUp() {
    const PopUpMgr* layer = popUpLayer();
    return layer && !layer->currentPopUps().empty() ? layer->currentPopUps().back() : nullptr;
}

// A popup that is there but does not take taps yet counts as not open, and so does null.
bool isOpen(const PopUpPtr& popup) {
    return popup && popup->takesTaps();
}

}  // namespace

Robot::Robot(bool lite)
    : server(clock, {.dataFolder = buildFolder() / "server-data", .allowCheats = true, .lite = lite}) {
    if (lite) launchParameters["lite"] = "true";
}

// A test that provokes refusals must empty the list before it ends, as Monkey does with
// std::exchange.
Robot::~Robot() {
    EXPECT_THAT(server.refusals, testing::IsEmpty()) << "the server refused these calls";
}

VostraneGameEngine& Robot::engine() {
    return VostraneGameEngine::getInstance();
}

MyProfile& Robot::profile() {
    return MyProfile::getInstance();
}

void Robot::launch() {
    Environment& environment = Environment::getInstance();
    environment.useProfile(device);
    environment.applicationFolder = buildFolder() / "package";
    if (!packageFiles.empty()) {
        const Path overlaid = folder.path() / "package";
        // Deletes the links of an earlier launch, not the files they point to.
        std::filesystem::remove_all(overlaid);
        overlay(environment.applicationFolder, overlaid, packageFiles);
        environment.applicationFolder = overlaid;
    }
    environment.launchParameters = launchParameters;
    // insert leaves existing keys alone, so a gateway or stream address that the test put in
    // launchParameters wins over these.
    environment.launchParameters.insert(
        {{"gateway_live", LocalServer::GATEWAY}, {"streamUrl", LocalServer::STREAM_URL}});
    if (player != PLAYER) environment.launchParameters.insert({"DEV_FB_ID", player});
    web = server.connect();
    create<vostrane_mobile>();
}

void Robot::startGame() {
    launch();
    waitUntil([] { return !APreloadScreen::getInstance(); }, "the end of the loading screen");
    // The login is optional: when its popup is not there as the loading screen goes, the game is
    // expected to reach the town by itself.
    if (sees("PopUpFacebookConnect")) {
        tapOn("btnFacebook");
        tapSocial(fmt::format("user_{}", player));
    }
    waitUntil([] { return engine().stage().isInGame(); }, "the town");
}

void Robot::startFarming() {
    startGame();
    closePopUps();
    GameMgr& game = profile().gameMgr();
    // Starts the first available mission directly in the rules, not by taps. Popups open at that
    // point are dropped, then 2200 ms of play lets later ones come up, to be closed as a player
    // would.
    game.startMission(*game.getMissionMgr().getAvailableMissions().at(0));
    engine().popups().getPopupMgr().removeAll();
    play(2 * MORE_THAN_A_TICK);
    closePopUps();
}

void Robot::quit() {
    web = nullptr;
    restartWorld();
}

void Robot::restartGame(Milliseconds absence) {
    quit();
    // The clock moves while no game is running, so the new game meets the absence as time already
    // gone.
    clock->advance(absence);
    startGame();
}

// Each word narrows the search to what lies below the matches of the word before, so "a/b" finds a
// "b" at any depth under an "a".
Nodes Robot::findAll(std::string_view path) const {
    Nodes found{shared(&stage())};
    for (const std::string& word : split(path, "/")) {
        Nodes below;
        for (const DisplayObjectPtr& node : found) {
            Nodes tree;
            collect(node, tree);
            // The first entry is the node itself, which may not match again as its own descendant.
            // The reversal puts what is drawn last in front, so that find returns the topmost
            // match.
            for (const DisplayObjectPtr& each : tree | std::views::drop(1) | std::views::reverse) {
                // When matches of the previous word are nested, both hold the same descendants;
                // the count keeps each of them once.
                if (isCalled(*each, word) && std::ranges::count(below, each) == 0) below.push_back(each);
            }
        }
        found = std::move(below);
    }
    return found;
}

DisplayObjectPtr Robot::find(std::string_view path) const {
    const Nodes found = findAll(path);
    return found.empty() ? nullptr : found.front();
}

std::string Robot::textOf(std::string_view path) {
    Nodes tree;
    collect(waitFor(path), tree);
    std::vector<std::string> lines;
    for (const DisplayObjectPtr& node : tree) {
        if (const auto* text = dynamic_cast<const GUITextContainer*>(node.get())) lines.push_back(text->text());
    }
    return join(lines, "\n");
}

// Listed from the bottom popup to the top one, and empty while the engine has no layers.
std::vector<std::string> Robot::popUps() const {
    std::vector<std::string> names;
    if (const PopUpMgr* layer = popUpLayer()) {
        for (const PopUpPtr& popup : layer->currentPopUps()) names.push_back(popup->getAssetId());
    }
    return names;
}

std::vector<std::string> Robot::analytics() const {
    constexpr std::string_view PREFIX = "VlemTracker::";
    std::vector<std::string> calls;
    for (const std::string& line : logLines) {
        if (line.starts_with(PREFIX) && !line.ends_with("game configuration"))
            calls.push_back(line.substr(PREFIX.size()));
    }
    return calls;
}

Path Robot::shoot(std::string_view name) {
    // Goes beside the build folder: for build/test the picture lands in build/screens, which the
    // presets share.
    Path file = buildFolder().parent_path() / "screens" / fmt::format("{}.png", name);
    writeFile(file, screenshot().encodePng());
    return file;
}

// Always throws, and callers count on it: tapField uses its cell right after the check without
// returning.
void Robot::giveUp(const std::string& reason) {
    // What else can keep a player's touch from the game.
    std::vector<std::string> state;
    if (!EventLoop::getInstance().isActive()) state.emplace_back("inactive");
    if (!Display::getInstance().isStarted()) state.emplace_back("display stopped");
    if (engine().popups().getPopupMgr().isModal()) state.emplace_back("modal");
    throw Error("{}; popups: [{}]{}; see {}", reason, join(popUps(), ", "),
                state.empty() ? "" : "; " + join(state, ", "), shoot("failure").string());
}

void Robot::waitUntil(const std::function<bool()>& done, std::string_view what) {
    // A reported startup failure ends the wait at once instead of letting all the frames run out.
    // The condition is evaluated again afterwards, so it must have no side effects.
    stepUntil([&] { return done() || StartupFailure::wasReported(); }, PATIENCE_FRAMES);
    if (!done()) giveUp(fmt::format("waited in vain for {}", what));
}

DisplayObjectPtr Robot::waitFor(std::string_view path) {
    waitUntil([&] { return sees(path); }, path);
    return find(path);
}

void Robot::waitUntilGone(std::string_view path) {
    waitUntil([&] { return !sees(path); }, fmt::format("{} to go", path));
}

void Robot::waitForPopUp(std::string_view name) {
    // Only the top popup counts: one that lies under another does not end the wait.
    waitUntil([name] { return isOpen(topPopUp()) && topPopUp()->getAssetId() == name; }, name);
}

void Robot::play(Milliseconds duration) {
    // Rounds down to whole frames, so a duration shorter than one frame comes to 0.
    stepFrames(static_cast<int>(duration * EventLoop::FRAMES_PER_SECOND / 1000));
}

void Robot::skip(Milliseconds duration) {
    // The absence passes in one jump of the clock; the frames after it give the game a tick in
    // which to notice.
    advance(duration);
    play(MORE_THAN_A_TICK);
}

bool Robot::isReachable(const DisplayObject& node) const {
    if (!node.stage()) return false;
    // The hit may be a descendant, such as a label on a button. Anything else lying over the
    // centre makes the node unreachable, even if its edges are free.
    const DisplayObject* hit = stage().hitTest(centerOf(node), true);
    return hit && hit->isWithin(node) && !APreloadScreen::getInstance();
}

void Robot::tapOn(std::string_view path) {
    const auto reachable = [&]() -> DisplayObjectPtr {
        // Several nodes can match, some of them covered, so the first one that can be hit is taken
        // rather than simply the first.
        for (const DisplayObjectPtr& node : findAll(path)) {
            if (isReachable(*node)) return node;
        }
        return nullptr;
    };
    waitUntil([&] { return reachable() != nullptr; }, fmt::format("{} to take a touch", path));
    tapOn(*reachable());
}

void Robot::tapOn(const DisplayObject& node) {
    // Holds the node while frames go by: the game may remove it from the display meanwhile, and
    // the reference would dangle.
    const auto keep = shared(&node);
    waitUntil([&] { return isReachable(node); }, fmt::format("{} to take a touch", node.name()));
    tap(node);
    stepFrames();
}

DisplayObjectPtr Robot::closeButton() const {
    const PopUpPtr popup = topPopUp();
    for (const char* name : {"btnClose", "btnOk"}) {
        // Searching below the popup's own asset id keeps out the buttons of other popups; "btnOk"
        // serves only where there is no "btnClose".
        if (auto button = popup ? find(popup->getAssetId() + "/" + name) : nullptr) return button;
    }
    return nullptr;
}

void Robot::closePopUp() {
    waitUntil([this] { return isOpen(topPopUp()) && closeButton(); }, "a popup with a close button");
    const PopUpPtr popup = topPopUp();
    tapOn(*closeButton());
    // Waits for this very popup to leave the stage, since another may take its place on top at
    // once.
    waitUntil([&] { return !popup->stage(); }, popup->getAssetId() + " to close");
}

void Robot::closePopUps() {
    constexpr int TOO_MANY = 50;
    for (int count = 0; count < TOO_MANY; ++count) {
        waitUntil([] { return !topPopUp() || isOpen(topPopUp()); }, "the popup to open");
        // Also returns when the top popup has no close button, so a caller cannot take it that
        // none is left.
        if (!closeButton()) return;
        closePopUp();
    }
    giveUp("popups keep coming");
}

void Robot::tapField(int i, int j) {
    const auto cell = std::dynamic_pointer_cast<CellDalle>(profile().gameMgr().getField().getCellFieldAtIJ(i, j));
    if (!cell) giveUp(fmt::format("there is no sub-field ({}, {})", i, j));
    // The arguments count within the field, while tapCell wants the cell's place on the map.
    tapCell(cell->ij());
}

void Robot::tapBuilding(std::string_view decorId) {
    const SpritesMgr& view = engine().map().LvlD()->getSpMgr();
    for (int a = 0; a < view.diagMapWidth(); ++a) {
        for (int b = 0; b < view.diagMapHeight(); ++b) {
            const auto cell = view.getCellAtIJ(CellDalle::ijDiag2ij({static_cast<double>(a), static_cast<double>(b)}));
            // The id is matched as a prefix, and the first cell found along the diagonals is
            // tapped.
            if (cell && cell->decorAssetId().starts_with(decorId)) return tapCell(cell->ij());
        }
    }
    giveUp(fmt::format("the town has no {}", decorId));
}

void Robot::tapCell(Point ij) {
    SpritesMgr& view = engine().map().LvlD()->getSpMgr();
    // The map is scrolled before any position is computed, since both points below are in screen
    // coordinates and depend on it.
    view.scrollTo(CellDalle::ij2xy(ij));
    const auto cell = view.getCellAtIJ(ij);
    const auto tile = std::dynamic_pointer_cast<DalleDecorInteractive>(cell->decor());
    const bool isField = std::dynamic_pointer_cast<CellDalleField>(cell) != nullptr;
    if (!tile) giveUp(cell->decorAssetId() + " takes no touches");
    // A sub-field is touched at its tile's origin, a building at the centre of its hit area.
    tap(isField ? tile->localToGlobal({}) : centerOf(*tile->hitArea()));
    stepFrames();
}

void Robot::tapSocial(std::string_view name) {
    const native::Stage& overlay = native::Stage::getInstance();
    // These nodes live in the native overlay, outside the tree that findAll searches. Being
    // present is enough here: neither visibility nor cover is tested.
    waitUntil([&] { return findNative(overlay, name) != nullptr; }, name);
    tap(findNative(overlay, name)->bounds(overlay).center());
    stepFrames();
}

}  // namespace support
