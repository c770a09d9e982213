/*
 * Plays a short game through the real client code, with the network and the screen replaced.
 * Client requests are routed straight into the ScriptedServer, and both sides share its manual
 * clock, so time passes when tick() advances it. The two host classes stand in for the shell: they
 * record popups in the shared PopUps and send the calls that showing them would cause. start() has
 * to succeed before play(), which then runs its stages in order and compares the client's coins
 * with the server's after the purchases and a completed quiz. A broken expectation leaves as the
 * exception thrown by require.
 */
#include "fuzz/ScriptedGame.h"

#include <fmt/format.h>

#include "fuzz/Target.h"
#include "ostrel/system/Config.h"
#include "platform/core/EventLoop.h"
#include "platform/net/RemotingPacket.h"
#include "support/FakeWeb.h"
#include "vostrane/meta/MetaHost.h"
#include "vostrane/meta/QuizzMgr.h"
#include "vostrane/model/MissionCheck.h"
#include "vostrane/model/MissionDatasDone.h"
#include "vostrane/net/RemoteClient.h"
#include "vostrane/player/MyProfile.h"
#include "vostrane/protocol/RemoteClientMethods.h"

namespace fuzz {

using namespace vostrane;

// Needs at least one popup on show. The popup is copied and taken off before its callback runs,
// because the callback may open others and so change the vector.
void PopUps::closeTop() {
    const PopUp top = shown.back();
    shown.pop_back();
    if (top.close) top.close();
}

bool PopUps::has(std::string_view name) const {
    return std::ranges::any_of(shown, [&](const PopUp& popUp) { return popUp.name == name; });
}

namespace {

constexpr const char* ADDRESS = "http://server/";
constexpr const char* MISSION_LIST = "mission list";
/// As many as the question popup has buttons.
constexpr std::size_t ANSWER_PLACES = 3;
/// How long a mission runs unworked, in seconds, before it is looked at.
constexpr std::array UNWORKED_SPELLS{0, 1, 5, 30};

MyProfile& player() {
    return MyProfile::getInstance();
}

GameMgr& game() {
    return player().gameMgr();
}

/// The game asks for nothing that the server refuses.
void requireAccepted(const std::string& call, const std::string& answer) {
    const Value method = RemotingPacket::decode(call).messages.at(0).body[0]["method"];
    const Value response = RemotingPacket::decode(answer).messages.at(0).body["response"];
    // A refusal arrives in a response that is otherwise successful, as a map with an "error"
    // entry. Null, lists and plain values count as accepted.
    require(!response.isMap() || !response.has("error"),
            fmt::format("the server refused {}: {}", method.toText(), response["error"].toText()));
}

/// The answer to the check of a result, applied as the result popup does.
void confirm(const std::shared_ptr<MissionDatasEnd>& run, const Value& answer) {
    const MissionCheck check = MissionCheck::fromObject(answer, *player().catalogues());
    const auto* won = dynamic_cast<const MissionDatasWon*>(run.get());
    // Both handlers below receive the run after fix() has been given the server's version of the
    // mission.
    run->fix(check.mission);
    if (won) {
        game().onConfirmWonMission(*won, check);
    } else {
        // The cast is to a reference, so a run that is neither won nor lost throws std::bad_cast
        // instead of being passed over.
        game().onConfirmFailMission(dynamic_cast<const MissionDatasLose&>(*run), check);
    }
}

/// Queues the popups as the shell does, and does on their opening what their content does.
class ScriptHost final : public GameHost {
public:
    explicit ScriptHost(std::shared_ptr<PopUps> popUps) : _popUps(std::move(popUps)) {}

    bool isInGame() const override { return true; }
    bool hasAnyPopUp() const override { return _popUps->any(); }
    // These names are compared as text, so they must stay the same as those given to open() in the
    // two methods that show missions.
    bool hasMissionPopUp() const override { return _popUps->has(MISSION_LIST) || _popUps->has("mission details"); }
    void addPopUpNetworkError() override { require(false, "the network alert came up"); }
    void openMissionList(const std::vector<std::shared_ptr<MissionDatas>>& missions) override {
        require(!missions.empty(), "the mission list opens empty");
        _popUps->open(MISSION_LIST);
    }
    void openMissionDetails(const std::shared_ptr<MissionDatas>& mission) override;
    void openTutoPopUp(const StepTutoDatas& step) override { _popUps->open("tutorial " + step.getThumb()); }
    void askConfirmation(const std::string& text, const Callback<>& /*onOk*/) override { _popUps->open(text); }
    void showWarning(const std::string& text) override { _popUps->open(text); }

private:
    std::shared_ptr<PopUps> _popUps;
};

// A mission that has not ended just gets its popup. An ended one that must still be synchronised
// is sent for a check, and the answer is confirmed. One from the history is sent too, with check
// false, and its answer is ignored. An ended run that is neither makes no call.
void ScriptHost::openMissionDetails(const std::shared_ptr<MissionDatas>& mission) {
    _popUps->open("mission details");
    const auto run = std::dynamic_pointer_cast<MissionDatasEnd>(mission);
    if (!run) return;
    const auto history = std::dynamic_pointer_cast<MissionDatasDone>(run);
    const bool check = !history && run->mustBeSynchronised();
    if (!check && !history) return;
    const Value request = game().getCheckRequest(*run, check);
    RemoteClient::getInstance().call(RemoteClientMethods::DISPLAY_MISSION, request,
                                     {&player(), [run, check](const Value& answer) {
                                          if (check) confirm(run, answer);
                                      }});
}

/// Tells the server of each achievement as the shell does when it shows one; a quiz's popups take the places of one
/// another.
class ScriptMetaHost final : public MetaHost {
public:
    explicit ScriptMetaHost(std::shared_ptr<PopUps> popUps) : _popUps(std::move(popUps)) {}

    void addAchievementPopUp(const AchievementDatas& achievement) override {
        _popUps->open("achievement " + achievement.id());
        reportDisplayed(achievement);
    }
    void addSuccessTuto(const AchievementDatas& achievement) override {
        // The tutorial is reset when the popup is closed, not when it opens, so it waits for
        // closeTop().
        _popUps->open("tutorial " + achievement.id(), [] { game().getTutoMgr().reset(); });
        player().records().displaySuccess(achievement.id());
        reportDisplayed(achievement);
    }
    QuizzView openQuizzQuestion(const QuizzQuestion& question) override {
        _popUps->question = question;
        return {};
    }
    QuizzView openQuizzBilan(const std::shared_ptr<QuizzStep>& /*quiz*/) override {
        // Clearing the question is what ends the loop in answerQuiz(), and the flag is what that
        // method then looks for.
        _popUps->question.reset();
        _popUps->quizResult = true;
        return {};
    }

private:
    static void reportDisplayed(const AchievementDatas& achievement) {
        const Value args = Value::map({{"id", achievement.id()}, {"time", player().getDayTimeSec()}});
        RemoteClient::getInstance().call(RemoteClientMethods::DISPLAY_SUCCESS, args);
    }

    std::shared_ptr<PopUps> _popUps;
};

// Asks the server directly, past the client's own connection, and reads the answer into a fresh
// Profile, so the player's profile in memory is not touched by the comparison.
int serverCoins(ScriptedServer& server, const std::string& uid) {
    const Value answer = server.call(uid, std::string(RemoteClientMethods::GET_PROFILE), uid);
    const auto stored = create<Profile>();
    stored->initialize(answer, player().catalogues());
    return stored->coins();
}

}  // namespace

ScriptedGame::ScriptedGame(ScriptedServer& server, std::string uid) : _server(server), _uid(std::move(uid)) {
    prepareClient(server.clock(), std::make_shared<ScriptMetaHost>(_popUps))
        ->route(ADDRESS, [this](const HttpRequest& request) {
            HttpRequest forServer = request;
            // Removes 13 of the address's 14 characters. The last slash stays, so that the server
            // sees a path such as "/gateway".
            forServer.url.erase(0, std::string_view(ADDRESS).size() - 1);
            HttpResponse response = _server.handle(forServer);
            if (response.ok()) requireAccepted(*request.body, response.body);
            return response;
        });
    Config::set("gateway", std::string(ADDRESS) + "gateway");
    RemoteClient::getInstance().setPlayerIdSource({&player(), [uid = _uid] { return uid; }});
    player().setHost(std::make_shared<ScriptHost>(_popUps));
}

// The callbacks write to a local variable and to refusal, so settle() has to deliver the answer
// before the result is read. An Error thrown by logIn() becomes a refusal too, while a failed
// require is no such Error and passes through to the caller.
bool ScriptedGame::start(const PackageNames& package) {
    std::optional<Value> answer;
    RemoteClient::getInstance().call(
        RemoteClientMethods::INIT, {}, {&player(), [&](const Value& payload) { answer = payload; }},
        {&player(), [&](const RemoteClientError& error) { refusal = error.message.value_or(error.type); }});
    settle();
    if (!answer) return false;
    try {
        logIn(*answer, package);
    } catch (const Error& error) {
        refusal = error.what();
        return false;
    }
    game().readyToDisplay();
    return true;
}

void ScriptedGame::play() {
    // Gives the game one tick with no time passing, so that it can open the mission list that
    // startMission() expects.
    tick(0);
    startMission();
    waitUnworked();
    goShopping();
    answerQuiz();
    closeEveryPopUp();
}

// The first settle() handles what fell due during the wait, before the game's own tick. The second
// delivers the calls and tasks which that tick set off, so callers see their outcome.
void ScriptedGame::tick(Milliseconds duration) {
    _server.clock()->advance(duration);
    settle();
    player().interpolate();
    settle();
}

void ScriptedGame::settle() {
    constexpr int MOST_TURNS = 1000;
    EventLoop& loop = EventLoop::getInstance();
    // The clock stands still in this loop, so a task that posts itself again with no delay stays
    // due for ever. The limit turns that into a failure instead of a hang.
    for (int turn = 0; turn < MOST_TURNS; ++turn) {
        loop.pollIo(0);
        const auto due = loop.nextDueTime();
        if (!due || *due > _server.clock()->now()) return;
        loop.runDueTasks();
    }
    require(false, "tasks keep posting tasks");
}

void ScriptedGame::startMission() {
    if (game().getMissionMgr().hasActiveMission()) return;
    require(_popUps->has(MISSION_LIST), "no mission is active and the mission list does not open");
    for (const auto& mission : game().getMissionMgr().getAvailableMissions()) {
        // A start may come to nothing, so each mission is tried in turn until one is active.
        game().startMission(*mission);
        settle();
        if (game().getMissionMgr().hasActiveMission()) break;
    }
    require(game().getMissionMgr().hasActiveMission(), "no mission of the list starts");
    std::erase_if(_popUps->shown, [](const PopUps::PopUp& popUp) { return popUp.name == MISSION_LIST; });
}

/// A new player's mission, on a farm that nobody works, produces nothing and cannot be won.
void ScriptedGame::waitUnworked() {
    const int wins = game().getMissionMgr().getNbMissionWin();
    const std::string id = game().getMissionMgr().getCurrentMission()->getId();
    for (const int seconds : UNWORKED_SPELLS) {
        // The waits add up: the checks fall at 0, 1, 6 and 36 seconds after the first. Both the
        // mission awaiting validation and the count of wins are looked at, as a win may show in
        // either.
        tick(Milliseconds{seconds} * 1000);
        const bool won = std::dynamic_pointer_cast<MissionDatasWon>(game().getValidatingMission()) != nullptr;
        require(!won && game().getMissionMgr().getNbMissionWin() == wins,
                "mission " + id + " is won with nothing produced");
    }
}

void ScriptedGame::goShopping() {
    const ItemsMgr& items = player().catalogues()->items;
    // The offers are gathered before anything is bought, so an upgrade that a purchase opens up is
    // not among them. Each factory adds at most its next upgrade.
    std::vector<ItemDesc> offers = items.getItemDescsTools();
    for (const ItemDesc& tractor : items.getItemDescsTractor()) offers.push_back(tractor);
    for (const auto category : {ItemsMgr::TYPE_SEMENCE, ItemsMgr::TYPE_ENGRAIS}) {
        for (const ItemDesc& supply : items.getItemDescsByCategory(category)) offers.push_back(supply);
    }
    for (const Product product : PRODUCTS) {
        const auto next = game().getGame().getFactories().getFactory(product).getNextUpgradeDescr();
        if (next) offers.push_back(*next);
    }
    for (const ItemDesc& item : offers) {
        // Tested again for each offer, because every purchase may leave fewer coins for the next.
        // A result from checkPurchase() means that something stands in the way.
        if (!player().checkPurchase(item) && player().canBuyItem(item)) buy(item);
    }
    checkAgreesWithServer("the purchases");
}

void ScriptedGame::buy(const ItemDesc& item) {
    const int before = player().coins();
    player().buyItem(item);
    settle();
    const int after = player().coins();
    // Equal coins are allowed, but a purchase must never pay the player.
    require(after <= before,
            fmt::format("buying {} at {} takes the coins from {} to {}", item.id, item.price(), before, after));
    require(after >= 0, fmt::format("buying {} at {} leaves {} coins", item.id, item.price(), after));
}

void ScriptedGame::answerQuiz() {
    QuizzMgr& quiz = QuizzMgr::getInstance();
    if (!quiz.hasQuizz()) return;
    const int before = player().coins();
    quiz.launchQuizz();
    // Taking the question out leaves the place empty, so the loop goes on only if
    // validateQuestion() has put up another. Nothing settles in between: the next question or the
    // result must appear during the call itself.
    while (const auto question = std::exchange(_popUps->question, std::nullopt)) {
        require(question->answers.size() <= ANSWER_PLACES,
                fmt::format("question {} shows {} answers in {} places", question->id, question->answers.size(),
                            ANSWER_PLACES));
        // With no answer to choose, the quiz is given up, and the checks of the result and the
        // coins are skipped.
        if (question->answers.empty()) return quiz.giveUp();
        quiz.validateQuestion(0);
    }
    require(std::exchange(_popUps->quizResult, false), "the quiz shows no result");
    quiz.askCheck();
    settle();
    require(player().coins() >= before,
            fmt::format("the quiz takes the coins from {} to {}", before, player().coins()));
    quiz.end();
    checkAgreesWithServer("the quiz");
}

void ScriptedGame::closeEveryPopUp() {
    std::vector<std::string> seen;
    // Each round gives the game a second to bring up the next popup. If 39 are closed and the 40th
    // round finds none, all is well; a 40th closing ends in the failure below.
    for (int left = MOST_POPUPS; left > 0; --left) {
        tick(1000);
        if (!_popUps->any()) return;
        seen.push_back(_popUps->shown.back().name);
        _popUps->closeTop();
    }
    require(false, "the popups never end; the last: " + seen.back());
}

void ScriptedGame::checkAgreesWithServer(std::string_view after) {
    // Calls still on their way must reach the server first, or the two sums would differ for no
    // fault of the game.
    settle();
    const int server = serverCoins(_server, _uid);
    require(server == player().coins(),
            fmt::format("after {} the game has {} coins and the server {}", after, player().coins(), server));
}

}  // namespace fuzz
