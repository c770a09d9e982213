/// A player's missions: the run under way, the history, and what may be started next.
#pragma once

#include <map>
#include <vector>

#include "vostrane/model/MissionDatasDone.h"

namespace vostrane {

class GameMgr;

class MissionsMgr {
public:
    static constexpr std::string_view FIRST_MISSION = "mission_0";
    static constexpr int NEVER_PLAYED = -1;

    MissionsMgr(SharedCatalogues catalogues, GameMgr& game) : _catalogues(std::move(catalogues)), _game(game) {}

    /// From the missions element of the profile document.
    void initialize(const Xml& missions) { refresh(missions); }
    void refresh(const Xml& missions);
    void writeTo(Xml missions) const;

    bool hasActiveMission() const { return _current->isActive(); }
    bool isOnFirstMission() const { return hasActiveMission() && _current->getId() == FIRST_MISSION; }

    /// Never null: between missions it is the empty record.
    const std::shared_ptr<MissionDatas>& getCurrentMission() const { return _current; }
    MissionGoals getCurrentGoals() const { return _current->getGoals(); }
    ServerTime getMaxTime() const { return _current->getMaxTime(); }

    /// Makes a copy of `mission` the current run, from the player's present second or from `time`.
    void startMission(const MissionDatas& mission);
    void setMission(const MissionDatas& mission, ServerTime time);

    /// These two end the current run and enter it in the history.
    std::shared_ptr<MissionDatasWon> validMission(ServerTime time);
    std::shared_ptr<MissionDatasLose> failMission(ServerTime time);

    /// A win only counts in the order of the list once the server has confirmed it.
    void onRemoteValidMission(const MissionDatasWon& won);

    const std::vector<std::shared_ptr<MissionDatasDone>>& getDoneMissions() const { return _done; }
    std::shared_ptr<MissionDatasDone> findDoneMission(std::string_view id) const;
    int getNbMissionWin() const;
    int getNbMissionLose() const;
    int getNbPerfectMissions() const;

    /// The most stars won, or NEVER_PLAYED.
    int getMissionRankById(std::string_view id) const { return played(id).rank; }

    /// From 0 to 1; 1 for a product that the mission does not ask for.
    double getCurrentProgression(Product product) const;
    double getCurrentProgressionSugar() const { return getCurrentProgression(Product::Sugar); }
    double getCurrentProgressionE10() const { return getCurrentProgression(Product::E10); }
    double getCurrentProgressionE85() const { return getCurrentProgression(Product::E85); }

    /// The mean over the products that the mission asks for; 0 between missions.
    double getCurrentTotalProgression() const;

    double getCurrentMissing(Product product) const;
    double getCurrentMissingSugar() const { return getCurrentMissing(Product::Sugar); }
    double getCurrentMissingE10() const { return getCurrentMissing(Product::E10); }
    double getCurrentMissingE85() const { return getCurrentMissing(Product::E85); }

    /// The missions that the player's level allows: the least accomplished first, then the hardest.
    std::vector<std::shared_ptr<MissionDatas>> getAvailableMissions() const;

    /// Opens the mission list unless a mission is active or the list would be empty, and answers whether it did.
    bool askDisplayNewMission();

    /// Shows the first result that the player has not seen.
    void askDisplayEndMissionInInterSession();

    void jumpTime(int seconds);

private:
    struct Played {
        int nb = 0;
        int rank = NEVER_PLAYED;
    };

    Played played(std::string_view id) const;
    void addPlayed(const std::string& id, int wins, int rank);
    MissionDatasDone& archive(const MissionDatasEnd& run);

    SharedCatalogues _catalogues;
    GameMgr& _game;
    std::shared_ptr<MissionDatas> _current = std::make_shared<MissionDatas>();
    std::vector<std::shared_ptr<MissionDatasDone>> _done;
    /// The number of the next run.
    int _counter = 0;
    std::map<std::string, Played, std::less<>> _played;
};

}  // namespace vostrane
