/// The game of one profile: experience, farm, inventory and missions, and the course of a mission through them.
#pragma once

#include "vostrane/model/FieldMgr.h"
#include "vostrane/model/GameProfileMgr.h"
#include "vostrane/model/MissionCheck.h"
#include "vostrane/model/MissionsMgr.h"
#include "vostrane/model/TutorialMgr.h"

namespace vostrane {

class Profile;

/// GameMissions.cpp holds the start and the end of a mission, GameMgr.cpp the rest.
///
/// The rules take their time as an argument and reach the world through their profile only. The player's commands
/// (`startMission`, `giveUpMission`, `askNewAction`, `FieldMgr::nextStep`) take the time from the profile's
/// ServerHost and send themselves through it.
class GameMgr {
public:
    GameMgr(SharedCatalogues catalogues, Profile& profile);
    GameMgr(const GameMgr&) = delete;
    GameMgr& operator=(const GameMgr&) = delete;

    /// From the profile element of the profile document. Throws when that is malformed.
    void initialize(const Xml& profile);
    void writeTo(Xml profile) const;

    /// As `initialize`, for a game that is on the screen. The element must be known to be well-formed.
    void reload(const Xml& profile);

    Profile& profile() const { return _profile; }
    const SharedCatalogues& catalogues() const { return _catalogues; }
    GameProfileMgr& getGame() { return _inventory; }
    const GameProfileMgr& getGame() const { return _inventory; }
    FieldMgr& getField() { return _farm; }
    const FieldMgr& getField() const { return _farm; }
    MissionsMgr& getMissionMgr() { return _missions; }
    const MissionsMgr& getMissionMgr() const { return _missions; }
    TutorialMgr& getTutoMgr() { return _tutorial; }

    /// By the thresholds of the ParamsMgr singleton.
    static int getLevel(int xp);

    int xp() const { return _xp; }
    int level() const;
    int levelMax() const;
    bool isLevelMaxReached() const { return level() >= levelMax(); }
    bool hasMaxXpLevel() const { return isLevelMaxReached(); }
    bool hasMaxUpLevel() const;
    bool hasEnoughXpToBuyItem(const ItemDesc& item) const { return level() >= item.level(); }

    /// The percentage of the current level that is done; 100 at the last level.
    int prossOnLevel() const;
    int getXpToNextLevel() const;
    void addXp(int points);

    /// The factory's output and the stock together.
    double getTotal(Product product) const;
    double getTotalSugar() const { return getTotal(Product::Sugar); }
    double getTotalE10() const { return getTotal(Product::E10); }
    double getTotalE85() const { return getTotal(Product::E85); }

    /// With the unit's symbol; the extended text with its name.
    std::string getTotalTxt(Product product) const;
    std::string getTotalSugarTxt() const { return getTotalTxt(Product::Sugar); }
    std::string getTotalE10Txt() const { return getTotalTxt(Product::E10); }
    std::string getTotalE85Txt() const { return getTotalTxt(Product::E85); }
    std::string getTotalTxtExtended(Product product) const;
    std::string getTotalSugarTxtExtended() const { return getTotalTxtExtended(Product::Sugar); }
    std::string getTotalE10TxtExtended() const { return getTotalTxtExtended(Product::E10); }
    std::string getTotalE85TxtExtended() const { return getTotalTxtExtended(Product::E85); }
    Value getProductsObj() const;

    void addProduct(std::string_view type, double quantity, bool replace = false);
    /// Each product's record becomes its baseline plus what its factory has made, as the factory sets it.
    void countFactoryProducts();
    void addField();

    /// One tick: advances an active mission to `to`, within its time limit, then offers the popups that are due.
    void interpolate(ServerTime to);

    /// Leaves the game as a tick at every second from `from` to `to` would, at the cost of the events in between.
    void catchUp(ServerTime from, ServerTime to);

    /// From now on the ticks offer the mission list and the tutorial.
    void readyToDisplay() { _readyToDisplay = true; }

    /// The autopilot, when it is switched on.
    void askNewAction();

    /// These two do nothing while a mission is, or is not, under way.
    void startMission(const MissionDatas& mission);
    void giveUpMission();

    /// `startMission` without the server call and the event.
    void beginMission(const MissionDatas& mission, ServerTime time);

    void onWinMission(std::shared_ptr<MissionDatasWon> won);
    void onFailMission(bool giveUp);

    /// The ended run that awaits the server's confirmation, if any.
    const std::shared_ptr<MissionDatasEnd>& getValidatingMission() const { return _validating; }

    /// Whether a run awaits confirmation that has ended in the same way in `other`.
    bool awaitsResultOf(const GameMgr& other) const;

    /// The arguments of "DisplayMission".
    Value getCheckRequest(const MissionDatas& run, bool check) const;

    /// The run and the history of its mission take the server's start, end and surplus.
    void fixRun(MissionDatasEnd& run, const ConfirmedRun& confirmed);

    /// Apply a result, whose record has taken `check.mission`. They do nothing unless that run awaits confirmation.
    void onConfirmWonMission(const MissionDatasWon& won, const MissionCheck& check);
    void onConfirmFailMission(const MissionDatasLose& lost, const MissionCheck& check);

    /// A product that the server credited after it settled the run that awaits confirmation here. The confirmation
    /// empties the stock of its products; what is held joins the stock after that, as it did on the server.
    void holdForConfirmation(Product product, double quantity) { _heldForConfirmation[product] += quantity; }

    /// The server's side of a result: confirms and applies the run that awaits confirmation, which ended at `now` at
    /// the latest. Answers the payload of "DisplayMission" that brings a client to the same state.
    Value settleMission(ServerTime now);

    /// Freezes the farm at `from`, and empties the factories and the stock of their products.
    void reset(ServerTime from);

    /// Debugging: moves every time back, as if so many seconds had passed.
    void jumpTime(int seconds);

private:
    void advance(ServerTime to);
    ServerTime firstWinningSecond(ServerTime after, ServerTime until) const;
    void offerPopUps();
    void showResult(std::shared_ptr<MissionDatasEnd> run);
    bool awaitsConfirmation(const MissionDatasEnd& run) const;
    void takeServerState(const MissionCheck& check, ServerTime end);
    void releaseHeldProducts();
    Value describeResult(const MissionDatasEnd& run, ServerTime end) const;

    SharedCatalogues _catalogues;
    Profile& _profile;
    int _xp = 0;
    FieldMgr _farm;
    GameProfileMgr _inventory;
    MissionsMgr _missions;
    TutorialMgr _tutorial;
    std::shared_ptr<MissionDatasEnd> _validating;
    Quantities _heldForConfirmation;
    bool _readyToDisplay = false;
    /// Set from the opening of the mission list until no mission popup is left.
    bool _listLock = false;
    ServerTime _lastAutomaticUpdate = 0;
};

}  // namespace vostrane
