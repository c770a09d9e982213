#include "support/Monkey.h"

#include <array>
#include <map>
#include <numeric>

#include "ostrel/shell/APreloadScreen.h"
#include "platform/core/FaultInjection.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "platform/runtime/Runtime.h"
#include "vostrane/player/MyProfile.h"
#include "vostrane/shell/EnginePopups.h"
#include "vostrane/shell/EngineStage.h"
#include "vostrane/shell/VostraneEngine.h"
#include "vostrane/shell/VostraneGameEngine.h"

namespace support {

using namespace vostrane;

namespace {

constexpr int ACTIONS_BETWEEN_CHECKS = 200;
constexpr int ACTIONS_BETWEEN_DRAWINGS = 100;

/// Work that keeps to a few sub-fields gets through their cycles in time to win missions.
constexpr int FAVOURITE_FIELDS = 4;

constexpr int SECOND = 1000;
/// Two seconds of frames: more than the two clocks can stand apart.
constexpr int FRAMES_TO_MEET = 2 * EventLoop::FRAMES_PER_SECOND;
constexpr int MINUTE = 60 * SECOND;
constexpr Milliseconds HOUR = Milliseconds{60} * MINUTE;
constexpr Milliseconds DAY = 24 * HOUR;

constexpr int OTHER_FINGER = Touch::MOUSE_ID + 1;
constexpr int RESTING_FINGER = Touch::MOUSE_ID + 2;

/// The injector is a plain function: these are its state while a monkey injects.
Random* faultChance = nullptr;
int faultRate = 0;
int* faultCount = nullptr;

void throwAtRandom(std::string_view where) {
    if (faultChance->below(faultRate) != 0) return;
    ++*faultCount;
    throw Error("injected into {}", where.empty() ? "guarded work" : where);
}

void addFigures(const Value& value, const std::string& path, std::string& text) {
    if (value.isList()) {
        for (std::size_t index = 0; index < value.size(); ++index) {
            addFigures(value.asList()[index], fmt::format("{}[{}]", path, index), text);
        }
    } else if (value.isMap()) {
        for (const auto& [key, member] : value.asMap()) addFigures(member, fmt::format("{}.{}", path, key), text);
    } else {
        text += fmt::format("{} = {}\n", path, value.toText());
    }
}

/// Each element's own figures, its JSON texts member by member, so that a difference names the figure.
void addFigures(const Xml& element, const std::string& parentPath, std::string& text) {
    std::string path = parentPath + "/" + element.name();
    if (element.hasAttribute("id")) path += fmt::format("[{}]", element.attribute("id"));
    for (const auto& [name, value] : element.attributes()) {
        if (name != "id") text += fmt::format("{}@{} = {}\n", path, name, value);
    }
    const std::string own = element.text();
    if (own.starts_with('[') || own.starts_with('{')) {
        addFigures(parseJson(own, path), path, text);
    } else if (!own.empty()) {
        text += fmt::format("{} = {}\n", path, own);
    }
    for (const Xml& child : element.children()) addFigures(child, path, text);
}

/// Every figure that the server keeps of a player and the game shows, one to a line: the whole profile document, the
/// tickets and the running product totals, which the document holds only as they stood at the last commit.
std::string figuresOf(const Profile& player) {
    std::string text = fmt::format("tickets = {}\n", player.ticket());
    for (const auto& [id, nb] : player.records().getProducts()) text += fmt::format("product {} = {}\n", id, nb);
    addFigures(player.toDocument(), "", text);
    return text;
}

using Figures = std::map<std::string, std::string, std::less<>>;

Figures byName(const std::string& text) {
    Figures figures;
    for (const std::string& line : split(text, "\n")) {
        const std::size_t equals = line.find(" = ");
        if (equals != std::string::npos) figures.emplace(line.substr(0, equals), line.substr(equals + 3));
    }
    return figures;
}

/// The figures on which the two differ, one to a line; empty when they agree.
std::string disagreements(const Profile& game, const Profile& server) {
    const Figures ours = byName(figuresOf(game));
    const Figures theirs = byName(figuresOf(server));
    std::string text;
    const auto valueIn = [](const Figures& figures, const std::string& name) {
        const auto found = figures.find(name);
        return found == figures.end() ? std::string("(none)") : found->second;
    };
    std::set<std::string> names;
    for (const Figures* figures : {&ours, &theirs}) {
        for (const auto& entry : *figures) names.insert(entry.first);
    }
    for (const std::string& name : names) {
        const std::string mine = valueIn(ours, name);
        const std::string stored = valueIn(theirs, name);
        if (mine != stored) text += fmt::format("{}: the game has {}, the server {}\n", name, mine, stored);
    }
    return text;
}

}  // namespace

void Monkey::start() {
    constexpr int MOST_TURNS = 400;
    launch();
    for (int turn = 0; turn < MOST_TURNS; ++turn) {
        stepFrames(1 + chance.below(8));
        if (!APreloadScreen::getInstance() && engine().stage().isInGame()) return;
        if (hasSocialDialog()) tapSocial(chance.below(4) == 0 ? "btnCancel" : fmt::format("user_{}", PLAYER));
        if (chance.below(10) == 0) switchAway();
        if (chance.below(100) == 0) loseGpuContext();
        if (!hasSocialDialog()) tapButton();
    }
    giveUp("the game does not start");
}

void Monkey::run(int actions) {
    start();
    const bool traces = settingOr("VOSTRANE_TRACE", 0) != 0;
    while (_actionsTaken < actions && !HasFailure()) {
        const Action& action = chooseAction();
        logLines.push_back(fmt::format("action {}: {} [{}]", ++_actionsTaken, action.name, join(popUps(), ", ")));
        if (traces) fmt::print(stderr, "{}\n", logLines.back());
        injectFaults(true);
        (this->*action.take)();
        if (_actionsTaken >= _slowUntil) web->release();
        stepFrames(anyOf(std::array{0, 1, 1, 2, 3, 8}));
        injectFaults(false);

        if (_actionsTaken % ACTIONS_BETWEEN_DRAWINGS == 0) draw();
        noteProgress();
        if (_actionsTaken % ACTIONS_BETWEEN_CHECKS == 0) checkFarmTakesOrders();
        checkRefusals();
    }
}

const Monkey::Action& Monkey::chooseAction() {
    static constexpr std::array ACTIONS = std::to_array<Action>({
        {"tap a button", 500, 1300, &Monkey::tapButton},
        {"tap anywhere", 200, 150, &Monkey::tapAnywhere},
        {"tap a button twice", 50, 80, &Monkey::tapButtonTwice},
        {"tap two buttons at once", 50, 80, &Monkey::tapTwoButtonsAtOnce},
        {"tap a tile", 160, 60, &Monkey::tapTile},
        {"give an order", 560, 0, &Monkey::giveOrder},
        {"drag", 80, 40, &Monkey::dragAnywhere},
        {"move the mouse", 60, 20, &Monkey::moveMouse},
        {"rest or lift a finger", 40, 40, &Monkey::leaveFingerDown},
        {"type", 20, 150, &Monkey::typeKeys},
        {"wait", 20, 10, &Monkey::wait},
        {"jump seconds", 200, 20, &Monkey::jumpTime},
        {"jump far ahead", 3, 3, &Monkey::jumpFarAhead},
        {"switch away", 16, 16, &Monkey::switchAway},
        {"lose the context", 1, 2, &Monkey::loseGpuContext},
        {"slow the network", 40, 40, &Monkey::slowNetwork},
        {"receive a gift", 4, 4, &Monkey::receiveGift},
        {"restart", 1, 0, &Monkey::restart},
    });
    const auto weightOf = [this](const Action& action) { return isBrowsing() ? action.browsing : action.farming; };
    int lot = chance.below(std::transform_reduce(ACTIONS.begin(), ACTIONS.end(), 0, std::plus(), weightOf));
    return *std::ranges::find_if(ACTIONS, [&](const Action& action) { return (lot -= weightOf(action)) < 0; });
}

bool Monkey::isBrowsing() const {
    return _actionsTaken % ACTIONS_BETWEEN_CHECKS >= ACTIONS_BETWEEN_CHECKS / 2;
}

void Monkey::checkFarmTakesOrders() {
    logLines.emplace_back("back to the farm");
    web->release();
    liftFinger();
    // A mission may end, or the tutorial speak, at any tick; and every sub-field may be busy.
    constexpr int MOST_TRIES = 20;
    constexpr Milliseconds WAIT = 5000;
    for (int count = 0; count < MOST_TRIES; ++count) {
        returnToFarm();
        if (tryOrder(FieldMgr::NB_FIELDS)) {
            ++_checksPassed;
            checkAgreesWithServer();
            noteProgress();
            if (!HasFailure()) forgetHistory();
            return;
        }
        skip(WAIT);
    }
    giveUp("the farm takes no orders");
}

// Where a handler was skipped halfway through a change, the game may ask for what the server then refuses: that is
// the server's own bulkhead, and the alert that follows takes its state again, which the next check compares.
void Monkey::checkRefusals() {
    std::vector<std::string> refused = std::exchange(server.refusals, {});
    if (faultRate > 0) {
        _refusalsUnderFaults += static_cast<int>(refused.size());
        return;
    }
    EXPECT_THAT(refused, testing::IsEmpty()) << "the server refused these calls";
}

void Monkey::injectFaults(bool on) {
    if (faultRate <= 0) return;
    if (on) {
        allowUncaughtErrors();
        faultChance = &chance;
        ::support::faultRate = faultRate;
        faultCount = &_faultsInjected;
        platform::faultInjector = throwAtRandom;
    } else {
        platform::faultInjector = nullptr;
    }
}

// Without faults the game must agree with the server as it stands. Under faults a handler may have been skipped
// halfway through a change, so the check first does what a network alert does: the game asks for the server's state
// and, unless a result awaits its check, takes it.
void Monkey::checkAgreesWithServer() {
    web->release();
    settle();
    const GameMgr& game = profile().gameMgr();
    if (game.getValidatingMission()) {
        ++_comparisonsSkipped;
        return;
    }
    if (faultRate > 0) {
        engine().popups().recoverFromError();
        waitUntil([this] { return !sees("PopupWaitForServer"); }, "the server's state");
    }
    const auto [answer, second] = serverGameAtTheGamesSecond();
    // A mission that ended in the second to which the check brought both is settled by the server at once, and here
    // once the player has seen its result: as before the check, its pay has yet to come.
    if (game.getValidatingMission()) {
        ++_comparisonsSkipped;
    } else {
        const auto stored = create<Profile>();
        stored->initialize(answer, profile().catalogues());
        // The document holds the products as they were at the factories' last commit: as at the server's next call,
        // the factories bring them up to the second.
        stored->gameMgr().catchUp(second, second);
        EXPECT_EQ(disagreements(profile(), *stored), "") << "the game and the server disagree";
        ++_comparisons;
    }
    if (faultRate > 0) uncaughtErrors.clear();
}

// The server plays the account up to the second of each call, and the game plays a second at its next tick; each
// counts whole seconds its own way, up to a second apart. So the ticks stop while the check brings both to one second.
std::pair<Value, ServerTime> Monkey::serverGameAtTheGamesSecond() {
    const auto serverSecond = [this] { return static_cast<ServerTime>(clock->epoch() / SECOND); };
    const auto gameSecond = [] { return MyProfile::getInstance().getDayTimeSec(); };
    VostraneEngine& ticks = VostraneEngine::getInstance();
    ticks.interpolate();
    ticks.pauseInterPolate();
    const ServerTime played = gameSecond();
    if (played < serverSecond()) {
        Value answer = server.call(player, "GetProfile", player);
        const ServerTime wanted = serverSecond();
        stepUntil([&] { return gameSecond() >= wanted; }, FRAMES_TO_MEET);
        ticks.interpolate();
        ticks.startInterPolate();
        return {answer, wanted};
    }
    stepUntil([&] { return serverSecond() >= played; }, FRAMES_TO_MEET);
    Value answer = server.call(player, "GetProfile", player);
    ticks.startInterPolate();
    return {answer, played};
}

void Monkey::noteProgress() {
    for (std::string& name : popUps()) _popUpsSeen.insert(std::move(name));
    for (std::string& method : std::exchange(server.methodsCalled, {})) _methodsCalled.insert(std::move(method));
}

std::string Monkey::report() const {
    const GameMgr& game = profile().gameMgr();
    std::string text = fmt::format(
        "{} actions, {} returns to the farm, {} missions won, level {}\n{} popups: {}\n{} methods: {}", _actionsTaken,
        _checksPassed, game.getMissionMgr().getNbMissionWin(), game.level(), _popUpsSeen.size(),
        fmt::join(_popUpsSeen, " "), _methodsCalled.size(), fmt::join(_methodsCalled, " "));
    text += fmt::format("\n{} comparisons with the server, {} skipped for a result awaiting its check", _comparisons,
                        _comparisonsSkipped);
    if (faultRate > 0) {
        text += fmt::format("\n{} faults injected, {} calls refused", _faultsInjected, _refusalsUnderFaults);
    }
    return text;
}

Point Monkey::anyPoint() {
    return {chance.next() * stage().stageWidth(), chance.next() * stage().stageHeight()};
}

Point Monkey::anyButton() {
    if (hasSocialDialog()) return anyOf(socialButtons());
    std::vector<const DisplayObject*> buttons = buttonsBelow(stage());
    // While browsing, the ways out are mostly passed over, so that the later pages of a popup are reached.
    const bool stays = isBrowsing() && chance.below(4) > 0;
    while (!buttons.empty()) {
        const DisplayObject* button = anyOf(buttons);
        if (!(stays && std::ranges::count(EXITS, button->name()) > 0) && isReachable(*button)) return centerOf(*button);
        std::erase(buttons, button);
    }
    return anyPoint();
}

void Monkey::touch(int finger, TouchPhase phase, Point position) {
    guard([&] { Runtime::getInstance().input().pointer(finger, phase, position); });
}

void Monkey::tapAnywhere() {
    tap(anyPoint());
}

void Monkey::tapButton() {
    tap(anyButton());
}

void Monkey::tapButtonTwice() {
    const Point button = anyButton();
    tap(button);
    stepFrames(chance.below(3));
    tap(button);
}

void Monkey::tapTwoButtonsAtOnce() {
    const Point first = anyButton();
    const Point second = anyButton();
    press(first);
    touch(OTHER_FINGER, TouchPhase::Began, second);
    release(first);
    stepFrames(chance.below(2));
    touch(OTHER_FINGER, TouchPhase::Ended, second);
}

void Monkey::tapTile() {
    static constexpr std::array BUILDINGS{"dalleDecorAgrishop", "dalleDecorFactorySugar", "dalleDecorFactoryE10",
                                          "dalleDecorFactoryE85"};
    if (chance.below(2) == 0) return tapBuilding(anyOf(BUILDINGS));
    const auto field = anyOf(profile().gameMgr().getField().getAllFieldDatas());
    tapField(field->i(), field->j());
}

void Monkey::giveOrder() {
    if (popUps().empty()) {
        tryOrder(FAVOURITE_FIELDS);
    } else {
        leaveTopPopUp();
    }
}

void Monkey::dragAnywhere() {
    const Point from = chance.below(2) == 0 ? anyButton() : anyPoint();
    const Point to = anyPoint();
    drag(from, to, 1 + chance.below(4));
}

void Monkey::moveMouse() {
    hover(anyPoint());
}

void Monkey::leaveFingerDown() {
    if (_restingFinger) return liftFinger();
    _restingFinger = anyButton();
    touch(RESTING_FINGER, TouchPhase::Began, *_restingFinger);
}

void Monkey::liftFinger() {
    if (const auto position = std::exchange(_restingFinger, {})) touch(RESTING_FINGER, TouchPhase::Ended, *position);
}

void Monkey::typeKeys() {
    static constexpr std::array TEXTS{"BETTERAVE", "sucre", "ETHANOL", "MOISSON", " ", "é€🌱", "<b>&{}%s", "\xC3"};
    static constexpr std::array KEYS{Key::Return, Key::Backspace, Key::Delete, Key::Left,
                                     Key::Right,  Key::Home,      Key::End};
    const auto buttons = buttonsBelow(stage());
    const auto isInput = [](const DisplayObject* node) { return dynamic_cast<const TextInput*>(node) != nullptr; };
    if (const auto found = std::ranges::find_if(buttons, isInput); found != buttons.end()) {
        const auto input = shared(static_cast<const TextInput*>(*found));
        tap(*input);
        pressKey(Key::End);
        const std::size_t erased = chance.below(4) > 0 ? input->text().size() : 0;
        for (std::size_t count = 0; count < erased; ++count) pressKey(Key::Backspace);
    }
    type(anyOf(TEXTS));
    for (int count = chance.below(3); count > 0; --count) pressKey(anyOf(KEYS));
    if (chance.below(2) == 0) pressKey(Key::Return);
}

void Monkey::wait() {
    play(chance.below(SECOND));
}

void Monkey::jumpTime() {
    web->release();
    settle();
    clock->advance(chance.below(30 * SECOND));
    stepFrames();
}

void Monkey::jumpFarAhead() {
    web->release();
    settle();
    clock->advance(anyOf(std::array{HOUR / 4, HOUR, DAY, 31 * DAY}));
    stepFrames();
}

void Monkey::switchAway() {
    setActive(false);
    stepFrames(chance.below(3));
    if (chance.below(2) == 0) jumpTime();
    if (chance.below(10) == 0) jumpFarAhead();
    setActive(true);
    if (chance.below(16) == 0) loseGpuContext();
}

void Monkey::loseGpuContext() {
    loseContext();
    stepFrames(chance.below(3));
    draw();
}

void Monkey::slowNetwork() {
    web->hold();
    _slowUntil = _actionsTaken + 1 + chance.below(8);
}

void Monkey::receiveGift() {
    const char* friendId = anyOf(std::array{"1002", "1003", "1004"});
    const char* item = anyOf(std::array{"semence_1", "betterave", "sucre", "E10", "E85"});
    const Value gift = Value::map(
        {{"idRequest", fmt::format("gift{}", _actionsTaken)}, {"from", friendId}, {"to", PLAYER}, {"type", item}});
    server.call(friendId, "RegisterGifts", Value::List{gift});
}

void Monkey::restart() {
    // A start that fails is another story, which the network's tests tell.
    injectFaults(false);
    _restingFinger.reset();
    quit();
    clock->advance(anyOf(std::array<Milliseconds, 4>{0, MINUTE, HOUR, DAY}));
    start();
}

}  // namespace support
