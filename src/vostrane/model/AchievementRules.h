/// The achievements of one profile: what earns them, and that each is earned once.
#pragma once

#include <array>
#include <map>
#include <string_view>
#include <vector>

#include "vostrane/model/AchievementDatas.h"

namespace vostrane {

class MissionDatasWon;
class MissionsMgr;
class Profile;

/// On its own it pays an achievement and records it as not displayed yet, as befits a player who is away. An id that
/// the catalogue lacks is skipped.
class AchievementRules {
public:
    explicit AchievementRules(Profile& profile) : _profile(profile) {}
    AchievementRules(const AchievementRules&) = delete;
    AchievementRules& operator=(const AchievementRules&) = delete;
    virtual ~AchievementRules() = default;

    /// The places of the trophy tab, which shows every achievement that pays.
    static constexpr std::size_t LISTED_PLACES = 10;
    /// What the farm earns when it happens.
    static constexpr std::array<std::string_view, 3> EVENTS{"waiting_field", "deprecated_available",
                                                            "reset_deprecated"};

    /// Throws an Error that names the achievement of success.xml whose value, id or count the rules cannot hold:
    /// one that nothing earns, one given twice, more that pay than the trophy tab shows.
    static void checkCatalogue(const Xml& successes);

    /// Replaces the catalogue with the content of success.xml.
    void readCatalogue(const Xml& successes);

    void launchStepAvailable(int step);
    void launchStepActive(int step);
    void waitingField() { directUnlock(EVENTS[0]); }
    void newFieldDeprecated() { directUnlock(EVENTS[1]); }
    void resetFieldDeprecated() { directUnlock(EVENTS[2]); }

    void checkNbMissions(const MissionsMgr& missions);
    void checkWonMission(const MissionDatasWon& won);
    void checkBetteraves(double beets);

    /// No achievement hangs on these three counts; they answer the count from the records.
    int setNbSessions() const;
    int addQuiz() const;
    int addCode() const;

    /// Earns an achievement that has no rule but that something happened.
    void directUnlock(std::string_view id);

    /// Those that pay, by ascending gains.
    const std::vector<AchievementDatas>& getListAchievementDatas() const { return _listed; }

    /// Those of the list that are earned and not displayed yet.
    std::vector<AchievementDatas> getOfflineSuccess() const;
    std::vector<std::string> getThumbs() const;
    const AchievementDatas* getAchievementDatas(std::string_view id) const;

protected:
    /// Runs before a direct unlock is awarded.
    virtual void onDirectUnlock(const AchievementDatas& /*achievement*/) {}

    /// Must record the achievement as earned.
    virtual void award(const AchievementDatas& achievement);

    Profile& profile() const { return _profile; }

private:
    const AchievementDatas* findUnearned(std::string_view id) const;
    void addAchievement(const AchievementDatas& achievement);
    void checkStat(double value, std::string_view id);
    void checkAllAchievements();

    Profile& _profile;
    std::map<std::string, AchievementDatas, std::less<>> _all;
    std::vector<AchievementDatas> _listed;
};

}  // namespace vostrane
