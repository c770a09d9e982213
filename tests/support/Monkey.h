/// Plays at random, and does what no careful player would. The same seed gives the same game.
#pragma once

#include <optional>
#include <set>

#include "support/Farmer.h"
#include "vostrane/model/ServerTime.h"

namespace support {

class Monkey : public Farmer {
public:
    using Farmer::Farmer;

    /// Starts the game, takes that many actions, and checks regularly that the farm can be reached and takes orders,
    /// and that every figure of the game is the server's at the same second.
    /// Stops at the test's first failure. With VOSTRANE_TRACE=1 each action is printed before it is taken.
    void run(int actions);

    /// How far the play has gone, in a few lines.
    std::string report() const;

    /// While it takes its actions, one in that many pieces of guarded work (a listener, a task, a frame module, a
    /// stage of the tick, a call into a view, a step of a popup) throws; 0 for none. At each check the faults stop,
    /// every popup must still have a way out, and once the game has taken the server's state again the two agree.
    int faultRate = 0;

private:
    struct Action {
        std::string_view name;
        /// Its weights in the two moods.
        int farming;
        int browsing;
        void (Monkey::*take)();
    };

    /// It keeps its hands no stiller during the loading and the login.
    void start();
    const Action& chooseAction();
    /// Spells of farm work, which win missions, take turns with spells of browsing through the popups.
    bool isBrowsing() const;
    void checkFarmTakesOrders();
    void checkAgreesWithServer();
    /// The server's answer of "GetProfile", and the second at which both stand.
    std::pair<platform::Value, vostrane::ServerTime> serverGameAtTheGamesSecond();
    void injectFaults(bool on);
    void noteProgress();

    void tapAnywhere();
    void tapButton();
    void tapButtonTwice();
    void tapTwoButtonsAtOnce();
    void tapTile();
    void giveOrder();
    void dragAnywhere();
    void moveMouse();
    void leaveFingerDown();
    void typeKeys();
    void wait();
    void jumpTime();
    void jumpFarAhead();
    void checkRefusals();
    void switchAway();
    void loseGpuContext();
    void slowNetwork();
    void receiveGift();
    void restart();

    platform::Point anyPoint();
    platform::Point anyButton();
    void touch(int finger, platform::TouchPhase phase, platform::Point position);
    void liftFinger();

    int _actionsTaken = 0;
    int _checksPassed = 0;
    /// Until this many actions have been taken, the server's answers are held back.
    int _slowUntil = 0;
    std::optional<platform::Point> _restingFinger;
    std::set<std::string> _popUpsSeen;
    std::set<std::string> _methodsCalled;
    int _faultsInjected = 0;
    int _comparisons = 0;
    int _comparisonsSkipped = 0;
    int _refusalsUnderFaults = 0;
};

}  // namespace support
