// Every call of the game against every fault of the network. A round gives each call one fault, and the next round the
// next one. One round is played, or as many as VOSTRANE_ROUNDS says: eleven make the whole matrix.
#include "support/BadNetwork.h"

#include "play/ServerCalls.h"
#include "server/ServerData.h"
#include "support/Farmer.h"
#include "support/Paths.h"
#include "vostrane/model/GameTexts.h"
#include "vostrane/net/RemoteClient.h"
#include "vostrane/player/MyProfile.h"
#include "vostrane/shell/EnginePopups.h"
#include "vostrane/shell/EngineStage.h"
#include "vostrane/shell/VostraneGameEngine.h"

namespace vostrane {
namespace {

using support::BadNetwork;
using support::Fault;

// The order decides which fault a call meets, since `trials` walks this table by index. Adding or
// moving an entry pairs the calls of a single round differently.
constexpr std::pair<Fault, const char*> FAULTS[] = {
    {Fault::ServerFault, "ServerFault"}, {Fault::AnswerSlow, "AnswerSlow"},     {Fault::EmptyPayload, "EmptyPayload"},
    {Fault::CutShort, "CutShort"},       {Fault::AnswerLost, "AnswerLost"},     {Fault::Refusal, "Refusal"},
    {Fault::AnswerLate, "AnswerLate"},   {Fault::WrongPayload, "WrongPayload"}, {Fault::RequestLost, "RequestLost"},
    {Fault::Outage, "Outage"},           {Fault::FailsLate, "FailsLate"},
};

// It points into the list that `serverCalls` gives, so that list must stay in place for as long as
// the tests run.
struct Trial {
    const ServerCall* call;
    Fault fault;
    std::string name;
};

// GoogleTest finds this by its name and prints the trial with it when a test fails.
void PrintTo(const Trial& trial, std::ostream* out) {
    *out << trial.name;
}

std::vector<Trial> trials() {
    // A setting of 0 still plays one round, and 20 plays eleven. A further round would repeat
    // pairs and so test names, which GoogleTest wants unique.
    const auto rounds = std::clamp<std::size_t>(support::settingOr("VOSTRANE_ROUNDS", 1), 1, std::size(FAULTS));
    std::vector<Trial> all;
    for (std::size_t round = 0; round < rounds; ++round) {
        // Round r gives call i the fault at (r + i) % 11. In round 1 the first call meets
        // AnswerSlow and the eleventh wraps round to ServerFault.
        for (std::size_t turn = round; const ServerCall& call : serverCalls()) {
            const auto [fault, name] = FAULTS[turn++ % std::size(FAULTS)];
            all.push_back({&call, fault, call.name + "_" + name});
        }
    }
    return all;
}

/// What the two sides must agree on. Times are left out: a slow answer starts a step late on the client.
std::string summaryOf(const Profile& player) {
    // The current mission is read without a check, so a run must be active on the side described.
    // `returnToTheFarm` waits for that on the client.
    const GameMgr& game = player.gameMgr();
    const MissionsMgr& missions = game.getMissionMgr();
    const Xml inventory = player.toDocument().child("profile").child("inventory");
    std::string text =
        fmt::format("coins {}\ntickets {}\nxp {}\nwon {}\nlost {}\nrun {}\ngifts sent {}\n", player.coins(),
                    player.ticket(), game.xp(), missions.getNbMissionWin(), missions.getNbMissionLose(),
                    missions.getCurrentMission()->getUnique(), player.totalSentGifts());
    text += inventory.child("stock").toString() + inventory.child("vehicles").toString();
    for (const auto& field : game.getField().getAllFieldDatas()) text += std::to_string(field->step());
    for (const Product product : PRODUCTS) {
        const Factory& factory = game.getGame().getFactories().getFactory(product);
        text += fmt::format("\nfactory {} {}", factory.upgrade(), factory.toObject()["betteraves"].size());
    }
    return text;
}

class BadNetworkTest : public support::Robot, public testing::WithParamInterface<Trial> {
protected:
    static constexpr const char* ALERT = "AlertNoChoicePopUp";

    BadNetworkTest() {
        device = call.device;
        player = call.player;
        // The smallest pictures load fastest.
        openScreen(480, 320);
    }

    // Asks the server directly, not through `web`, where the fault sits. Each call builds a new
    // profile, so an earlier one keeps the state of its moment.
    std::shared_ptr<Profile> onTheServer() {
        const auto stored = create<Profile>();
        stored->initialize(server.call(player, "GetProfile", player), design.catalogues);
        return stored;
    }

    int countOf(const Profile& profile) const { return call.count ? call.count(profile) : 0; }

    // An empty or wrong payload matters just to a call that reads its answer. A slow answer still
    // arrives, so it needs no alert, while the other faults must be told.
    bool mustBeTold() const {
        const bool isPayload = fault == Fault::EmptyPayload || fault == Fault::WrongPayload;
        return isPayload ? call.readsAnswer : fault != Fault::AnswerSlow;
    }

    /// The same popup also says that a gift has been sent.
    bool isTold() { return sees(ALERT) && textOf("AlertNoChoicePopUp/txt") != localise("IDS_CONFIRM_SENT_GIFT"); }

    void sendIntoTheFault() {
        // A call without `send` is one that the game makes on its own way to the farm, so the game
        // is launched and led up to that call instead.
        if (!call.send) launch();
        const auto installed = BadNetwork::install(web, call.method, fault);
        network = installed.get();
        if (call.send) {
            call.send(*this);
        } else if (device != Device::Desktop) {
            tapOn("btnFacebook");
            tapSocial("user_" + player);
        } else if (call.method != "Init") {
            closePopUpsBefore("MissionDetailsPopUp");
        }
        waitUntil([this] { return network->hasStruck(); }, call.method);
        // Time passes beyond the longest delay, so that a late answer or failure has come before
        // the test looks at the screen.
        skip(BadNetwork::LONGEST_DELAY);
    }

    bool awaitsThePlayer() {
        const auto& shown = engine().popups().getPopupMgr().currentPopUps();
        if (shown.empty() || !shown.back()->touchable()) return false;
        const auto mission = std::dynamic_pointer_cast<GUILabelContainer>(find("missionStates"));
        // `mission` may be null under another popup. The name is compared first, so its suffix is
        // read just when the mission popup is on top.
        const bool isLoading = popUps().back() == "MissionDetailsPopUp" && mission->suffix() == "_Loading";
        return !isLoading && popUps().back() != "PopupWaitForServer";
    }

    /// Answers the popup on top as a player who wants to get back to the farm.
    void answerPopUp() {
        const std::string top = popUps().back();
        if (top == "MissionListPopUp") return startMission("mission_2");
        if (top == "GiftFactoryPopUp") return tapOn("btnSugar");
        closePopUp();
        // The network is repaired before the player logs in again, or the new login could meet the
        // same fault.
        network->repair();
        if (!engine().stage().isInGame() && device != Device::Desktop) tapSocial("user_" + player);
    }

    void returnToTheFarm() {
        // The bound turns popups that reopen without end into a failed test instead of a hang.
        constexpr int TOO_MANY = 20;
        for (int count = 0; count < TOO_MANY; ++count) {
            waitUntil([this] { return sees(ALERT) || engine().stage().isInGame(); }, "the town");
            // A popup that follows the one just closed gets time to show before the farm counts as
            // free.
            play(300);
            if (!engine().popups().hasAnyPopUp() && profile().gameMgr().getMissionMgr().hasActiveMission()) return;
            waitUntil([this] { return awaitsThePlayer(); }, "a popup that does more than wait");
            answerPopUp();
        }
        throw Error("popups keep coming");
    }

    /// Makes up for what the screen shows to be missing.
    void tryAgain(int countBefore) {
        // The count on the client tells whether the call took effect. If it was 2 before and still
        // is, the call is sent again; at 3 it is not, as that would pay twice. A call with a
        // `count` or a `shows` therefore needs a `send`.
        if (call.count && countOf(profile()) == countBefore) call.send(*this);
        if (!call.shows.empty()) {
            call.send(*this);
            waitFor(call.shows);
        }
        play(300);
        returnToTheFarm();
    }

    // One full step of work shows that the game is still playable and that its later calls reach
    // the server. Popups are answered after the order and after the finish, since either may bring
    // one.
    void workTheFarm() {
        orderStep(2, 2);
        returnToTheFarm();
        finishStep(2, 2);
        skip(BadNetwork::LONGEST_DELAY);
        returnToTheFarm();
        EXPECT_EQ(field(2, 2).step(), 1);
    }

    const ServerCall& call = *GetParam().call;
    const Fault fault = GetParam().fault;
    const server::ServerData design{support::buildFolder() / "server-data", false};
    /// It ends with the world in which it was installed.
    BadNetwork* network = nullptr;
};

TEST_P(BadNetworkTest, ThePlayerIsToldGoesOnAndIsPaidOnce) {
    if (call.prepare) call.prepare(*this);
    // Taken after `prepare`, so that what the preparation earned or spent stays out of the
    // differences checked at the end.
    const auto before = onTheServer();

    sendIntoTheFault();
    EXPECT_EQ(isTold(), mustBeTold());
    if (mustBeTold()) {
        waitForPopUp(ALERT);
        EXPECT_THAT(textOf("AlertNoChoicePopUp/txt"), testing::Not(testing::HasSubstr("::"))) << "a trace for the log";
        shoot("network-" + GetParam().name);
    }
    returnToTheFarm();

    // The game could not ask what had become of its call. It does when it next wakes, or is next refused.
    if (fault == Fault::Outage) {
        setActive(false);
        setActive(true);
        returnToTheFarm();
    }
    tryAgain(countOf(*before));
    // Refusals still waiting on the server would otherwise hit the farm work that follows.
    server.refusals.clear();
    workTheFarm();
    EXPECT_TRUE(RemoteClient::getInstance().isIdle());
    // Compared before the restart, while the client still holds the state that it worked out
    // itself. After the restart it has loaded its state anew, so the second comparison checks what
    // was stored.
    EXPECT_EQ(summaryOf(profile()), summaryOf(*onTheServer()));

    restartGame();
    const auto after = onTheServer();
    EXPECT_EQ(summaryOf(profile()), summaryOf(*after));
    // A difference of 0 would mean that the call was lost for good, and 2 that the retry was
    // carried out on top of the first. A call without `count` gives 0 on both sides.
    EXPECT_EQ(countOf(*after) - countOf(*before), call.count ? 1 : 0);
    EXPECT_EQ(after->coins() - before->coins(), call.coins);
}

// The trial's name becomes part of the test's name, so call names may hold just letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Calls, BadNetworkTest, testing::ValuesIn(trials()),
                         [](const auto& each) { return each.param.name; });

using OneAlertTest = support::Robot;

// The failure of a purchase reaches both the call's own handler and the bus. The player is told once.
TEST_F(OneAlertTest, AFailedPurchaseShowsOneNetworkAlert) {
    // The result is used without a check, so the list must contain a call named BuySeeds.
    const ServerCall& buy = *std::ranges::find(serverCalls(), "BuySeeds", &ServerCall::name);
    player = buy.player;
    buy.prepare(*this);
    web->failNext();
    buy.send(*this);
    waitForPopUp("AlertNoChoicePopUp");
    // A second alert would have time to show or to be logged here, and again after the first is
    // closed.
    play(300);
    EXPECT_EQ(std::ranges::count(analytics(), "trackEvent::Game::Error::NETWORK_ERROR"), 1);
    closePopUp();
    play(300);
    EXPECT_THAT(popUps(), testing::Not(testing::Contains("AlertNoChoicePopUp")));
}

using LostAnswerTest = support::Robot;

TEST_F(LostAnswerTest, AMissionThatTheServerHasWonMeanwhileIsShownAndPaid) {
    constexpr Milliseconds FIVE_MINUTES = 300'000;
    startGame();
    startMission("mission_0");
    while (field(2, 2).step() != StepsMgr::STEP_TRANSPORT) {
        orderStep(2, 2);
        finishStep(2, 2);
    }
    const int coins = profile().coins();

    openFieldMenu(2, 2);
    // Set once the menu is open, so that the answer lost is the one to the tap on the next line.
    web->loseNextAnswer();
    tapOn("choiceSucre/btnGo");
    skip(FIVE_MINUTES);
    closePopUp();
    closePopUpsBefore("MissionDetailsPopUp");
    shoot("network-won-meanwhile");
    EXPECT_EQ(get<GUILabelContainer>("missionStates")->suffix(), "_Win");
    // The gain is 280 coins in all; a mission paid twice would exceed it, and one never shown as
    // won would fall short.
    EXPECT_EQ(profile().coins(), coins + 150 + 50 + 80) << "the mission and two trophies";
    EXPECT_EQ(textOf("coinCounter"), std::to_string(profile().coins()));
    EXPECT_EQ(textOf("xpCounter"), std::to_string(profile().gameMgr().xp()));

    const std::string game = summaryOf(profile());
    // The client starts afresh from the server, so an equal summary means that both had settled
    // the mission alike.
    restartGame();
    EXPECT_EQ(summaryOf(profile()), game);
}

}  // namespace
}  // namespace vostrane
