/// The achievements of one profile: what earns them, and that each is earned once.
#pragma once

#include <map>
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

    /// Replaces the catalogue with the content of success.xml.
    void readCatalogue(const Xml& successes);

    void launchStepAvailable(int step);
    void launchStepActive(int step);
    void waitingField() { directUnlock("waiting_field"); }
    void newFieldDeprecated() { directUnlock("deprecated_available"); }
    void resetFieldDeprecated() { directUnlock("reset_deprecated"); }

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
