/*
 * Lists the calls that the game makes to its server, each as an entry that can be played: steps
 * that prepare the game, steps that send the call, and what the player has to show for it, in
 * coins, in a count read from the profile or in something seen on the screen. Small helpers bring
 * the robot into the situations that several entries share, some by calling the server directly
 * before the game starts or behind its back. The entries stand in groups by subject, which
 * serverCalls() joins once, in a fixed order, into the one list that it hands out.
 */
#include "play/ServerCalls.h"

#include "vostrane/player/MyProfile.h"

namespace vostrane {
namespace {

using support::Robot;

// The player to whom the gifts below are sent and in whose name loseWhileAway starts a mission.
const std::string CHLOE = "1005";
// Comes to 75 coins, in the entries where a start or a new day pays it.
constexpr int DAILY_GAIN = 50 + 25;

void farm(Robot& robot) {
    robot.startFarming();
}

// Registers the gift on the server in the sender's name, past the running game. Given before the
// start, it is found on entering; given later, it is noticed only when the game asks again, for
// which reactivate serves.
void giveToChloe(Robot& robot, const std::string& from, const std::string& item) {
    const Value gift = Value::map({{"idRequest", from}, {"from", from}, {"to", CHLOE}, {"type", item}});
    robot.server.call(from, "RegisterGifts", Value::list({gift}));
}

// Sends the game to the background and back, upon which it turns to the server again: this is what
// sends both Update and GetGifts.
void reactivate(Robot& robot) {
    robot.setActive(false);
    robot.setActive(true);
}

/// With this much sugar in the barn, "mission_3" is won as it starts.
void stockUpOnSugar(Robot& robot) {
    // Four senders give one gift each, and all of them before the start, so that the sugar is
    // there when the game opens.
    for (const char* from : {"1002", "1003", "1004", "1006"}) giveToChloe(robot, from, "sucre");
    robot.startGame();
    robot.goToMissionList();
}

// Wins at once only after stockUpOnSugar; without that sugar the mission merely starts.
void win(Robot& robot) {
    robot.startMission("mission_3");
}

void farmPastMidnight(Robot& robot) {
    constexpr Milliseconds MINUTE = 60'000;
    constexpr Milliseconds DAY = 24 * 60 * MINUTE;
    // Brings the clock to one minute before midnight, UTC. At 10:00 the day is 36,000,000 ms old,
    // so it advances by 86,400,000 - 36,000,000 - 60,000 = 50,340,000 ms, to 23:59.
    robot.clock->advance(DAY - robot.clock->epoch() % DAY - MINUTE);
    robot.startFarming();
    // The game has started on the old day, and this minute takes it into the new one, so the gain
    // of the new day falls to the call that follows.
    robot.skip(MINUTE);
}

void loseWhileAway(Robot& robot) {
    constexpr Milliseconds HOUR = 3'600'000;
    // The start is given in seconds, hence the division of the clock's milliseconds. The game is
    // not open yet, so it meets the run only after the hour has passed.
    robot.server.call(CHLOE, "StartMission", Value::map({{"id", "mission_2"}, {"start", robot.clock->epoch() / 1000}}));
    robot.clock->advance(HOUR);
}

// The steps own their paths, since they are kept in the lists below long after this call has
// returned. The taps follow the order given.
ServerCall::Steps taps(std::vector<std::string> paths) {
    return [paths = std::move(paths)](Robot& robot) {
        for (const std::string& path : paths) robot.tapOn(path);
    };
}

int one(bool holds) {
    return holds ? 1 : 0;
}

int stockOf(const Profile& player, std::string_view item) {
    return toInt32(player.gameMgr().getGame().getStock().count(item));
}

const Factory& sugarFactory(const Profile& player) {
    return player.gameMgr().getGame().getFactories().getFactory(Product::Sugar);
}

int wins(const Profile& player) {
    return player.gameMgr().getMissionMgr().getNbMissionWin();
}

// Entries without steps to send rely on what the game does by itself. In GetGifts the gift comes
// after the start, so that the return fetches it; its count takes five units of stock as one.
const std::vector<ServerCall> SESSION = {
    {.name = "Init", .method = "Init", .coins = DAILY_GAIN},
    {.name = "FriendsGame",
     .method = "FriendsGame",
     .device = Device::Android,
     .readsAnswer = false,
     .coins = DAILY_GAIN},
    {.name = "Update", .method = "Update", .prepare = farmPastMidnight, .send = reactivate, .coins = DAILY_GAIN},
    {.name = "GetGifts",
     .method = "GetGifts",
     .prepare =
         [](Robot& robot) {
             robot.startFarming();
             giveToChloe(robot, "1003", "engrais_1");
         },
     .send = reactivate,
     .count = [](const Profile& player) { return stockOf(player, "engrais_1") / 5; }},
};

// A count is written so that success raises it: Order uses up an "engrais_0", so the stock is
// negated, and going from 3 to 2 reads as -3 to -2, one more.
const std::vector<ServerCall> FARM = {
    {.name = "Order",
     .method = "FieldAskNextStep",
     .prepare =
         [](Robot& robot) {
             robot.startFarming();
             robot.orderStep(3, 3);
             robot.finishStep(3, 3);
         },
     .send =
         [](Robot& robot) {
             robot.openFieldMenu(3, 3);
             robot.tapOn("choiceItem1/btnUse");
         },
     .count = [](const Profile& player) { return -stockOf(player, "engrais_0"); }},
    {.name = "BuySeeds",
     .method = "BuyItem",
     .player = "1004",
     .prepare = farm,
     .send =
         [](Robot& robot) {
             robot.tapBuilding("dalleDecorAgrishop");
             // taps() only builds the steps; the second pair of brackets runs them at once.
             taps({"btnSemences", "mcRep2"})(robot);
         },
     .readsAnswer = false,
     .count = [](const Profile& player) { return stockOf(player, "semence_2"); },
     .coins = -14},
    {.name = "BuyFactory",
     .method = "BuyItem",
     .player = "1002",
     .prepare = farm,
     .send =
         [](Robot& robot) {
             robot.tapBuilding("dalleDecorFactorySugar");
             taps({"btnUpgrade", "btnBuy"})(robot);
         },
     .readsAnswer = false,
     .count = [](const Profile& player) { return sugarFactory(player).upgrade(); },
     .coins = -450},
    {.name = "Unlock",
     .method = "DirectAchievementUnlock",
     .player = Robot::PLAYER,
     .prepare = farm,
     .send = [](Robot& robot) { robot.orderStep(3, 3); },
     .readsAnswer = false,
     .count = [](const Profile& player) { return one(player.records().hasSuccess("step0_active")); }},
};

// CheckResult and Trophy play the same win and so expect the same count and the same 340 coins;
// they differ in the method called. OldResult sends nothing, as its run has ended before the game
// opens.
const std::vector<ServerCall> MISSIONS = {
    {.name = "StartMission",
     .method = "StartMission",
     .prepare = &Robot::startGame,
     .send = [](Robot& robot) { robot.startMission("mission_2"); },
     .readsAnswer = false},
    {.name = "GiveUp",
     .method = "GiveUpMission",
     .prepare = farm,
     .send = taps({"mcMission/btnMore", "btnAbandon", "AlertPopUpStandard/btnYes"}),
     .readsAnswer = false,
     .count = [](const Profile& player) { return player.gameMgr().getMissionMgr().getNbMissionLose(); },
     .coins = -260},
    {.name = "CheckResult",
     .method = "DisplayMission",
     .prepare = stockUpOnSugar,
     .send = win,
     .count = wins,
     .coins = 260 + 80},
    {.name = "OldResult",
     .method = "DisplayMission",
     .prepare = loseWhileAway,
     .readsAnswer = false,
     .coins = DAILY_GAIN},
    {.name = "Trophy",
     .method = "DisplaySuccess",
     .prepare = stockUpOnSugar,
     .send = win,
     .readsAnswer = false,
     .count = wins,
     .coins = 260 + 80},
    {.name = "AcceptRules",
     .method = "AcceptRules",
     .prepare =
         [](Robot& robot) {
             stockUpOnSugar(robot);
             win(robot);
             // The box appears only with the result of the win, so the preparation has to wait for
             // it before it can be tapped.
             robot.waitFor("missionStates/btnRules");
         },
     .send = taps({"missionStates/btnRules"}),
     .readsAnswer = false},
};

const std::vector<ServerCall> COINS = {
    {.name = "BuyTicket",
     .method = "BuyItem",
     .prepare = farm,
     .send = taps({"btnCoins", "btnTickets", "btnYes"}),
     .readsAnswer = false,
     .count = &Profile::ticket,
     .coins = -200},
    {.name = "Quiz",
     .method = "AnswerQuiz",
     .prepare = farm,
     .send = taps({"btnCoins", "btnQuiz/btn", "btnAnswer0", "btnValidate", "btnAnswer2", "btnValidate", "btnAnswer1",
                   "btnValidate"}),
     .count = [](const Profile& player) { return player.records().getNbCheckedQuizz(); },
     .coins = 120},
    {.name = "Code",
     .method = "CodePromo",
     .prepare = farm,
     .send =
         [](Robot& robot) {
             // The field is tapped first so that the typed text goes into it.
             taps({"btnCoins", "inputCode"})(robot);
             robot.type("sucre");
             robot.tapOn("btnCode");
         },
     .count = [](const Profile& player) { return player.records().getNbCheckedCode(); },
     .coins = 250},
};

// The first two entries only read from the server and change no count, so they name something that
// must appear on the screen instead.
const std::vector<ServerCall> FRIENDS = {
    {.name = "FriendsLevels",
     .method = "GetXpFriendsById",
     .device = Device::Android,
     .prepare = farm,
     .send = taps({"btnNext"}),
     .shows = "mcFriendsInvitationModule/mcFirstName"},
    {.name = "FriendsProfile",
     .method = "GetProfile",
     .device = Device::Android,
     .prepare = farm,
     .send = taps({"FriendsInvitationModuleBtnRegistered"}),
     .shows = "txtMissionsWon"},
    {.name = "SendGift",
     .method = "RegisterGifts",
     .device = Device::Android,
     .prepare = farm,
     .send =
         [](Robot& robot) {
             taps({"btnGift", "mcBetterave", "btnOffer"})(robot);
             robot.tapSocial("user_1002");
             robot.tapSocial("btnConfirm");
         },
     .readsAnswer = false,
     .count = &Profile::totalSentGifts},
    {.name = "UseGift",
     .method = "UseGift",
     .prepare =
         [](Robot& robot) {
             robot.startFarming();
             giveToChloe(robot, "1003", "betterave");
             // Fetches the gift given since the start. Its popup may lie behind others, which are
             // closed first so that its button can be tapped.
             reactivate(robot);
             robot.closePopUpsBefore("GiftFactoryPopUp");
         },
     .send = taps({"GiftFactoryPopUp/btnSugar"}),
     .readsAnswer = false,
     .count =
         [](const Profile& player) { return static_cast<int>(sugarFactory(player).toObject()["betteraves"].size()); }},
};

}  // namespace

// Fills the list on the first call and returns the same one ever after, so references to its
// entries stay valid. A new group has to be added to the loop here to be part of it.
const std::vector<ServerCall>& serverCalls() {
    static const std::vector<ServerCall> ALL = [] {
        std::vector<ServerCall> calls;
        // Goes through pointers, because a braced list of the groups themselves would copy each
        // one first.
        for (const auto* group : {&SESSION, &FARM, &MISSIONS, &COINS, &FRIENDS})
            calls.insert(calls.end(), group->begin(), group->end());
        return calls;
    }();
    return ALL;
}

}  // namespace vostrane
