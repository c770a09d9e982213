#include "vostrane/model/AchievementRules.h"

#include "vostrane/model/Profile.h"

namespace vostrane {
namespace {

constexpr std::string_view ALL_ACHIEVEMENTS = "winallsuccess";

}  // namespace

void AchievementRules::readCatalogue(const Xml& successes) {
    _all.clear();
    _listed.clear();
    for (const Xml& element : successes.children("success")) {
        const AchievementDatas achievement(element);
        _all.insert_or_assign(achievement.id(), achievement);
        if (!achievement.isTutorial()) _listed.push_back(achievement);
    }
    std::ranges::stable_sort(_listed, {}, &AchievementDatas::gains);
}

void AchievementRules::launchStepAvailable(int step) {
    directUnlock(fmt::format("step{}_available", step));
}

void AchievementRules::launchStepActive(int step) {
    directUnlock(fmt::format("step{}_active", step));
}

void AchievementRules::checkNbMissions(const MissionsMgr& missions) {
    for (const auto* id : {"mission1", "mission10", "mission100"}) checkStat(missions.getNbMissionWin(), id);
    checkStat(missions.getNbPerfectMissions(), "mission_perfect1");
}

void AchievementRules::checkWonMission(const MissionDatasWon& won) {
    for (const Product product : PRODUCTS) {
        checkStat(won.getOffsets()[product], fmt::format("mission_extra_{}_1", namesOf(product).key));
    }
}

void AchievementRules::checkBetteraves(double beets) {
    for (const auto* id : {"betterave1", "betterave2", "betterave3"}) checkStat(beets, id);
}

int AchievementRules::setNbSessions() const {
    return _profile.records().getNbSessions();
}

int AchievementRules::addQuiz() const {
    return _profile.records().getNbCheckedQuizz();
}

int AchievementRules::addCode() const {
    return _profile.records().getNbCheckedCode();
}

std::vector<AchievementDatas> AchievementRules::getOfflineSuccess() const {
    const ProfileRecords& records = _profile.records();
    std::vector<AchievementDatas> unseen;
    std::ranges::copy_if(_listed, std::back_inserter(unseen), [&](const AchievementDatas& achievement) {
        return records.hasSuccess(achievement.id()) && !records.isSuccessAlreadyDisplayed(achievement.id());
    });
    return unseen;
}

std::vector<std::string> AchievementRules::getThumbs() const {
    std::vector<std::string> thumbs;
    std::ranges::transform(_listed, std::back_inserter(thumbs), &AchievementDatas::export_thumb);
    return thumbs;
}

const AchievementDatas* AchievementRules::getAchievementDatas(std::string_view id) const {
    const auto found = _all.find(id);
    return found == _all.end() ? nullptr : &found->second;
}

const AchievementDatas* AchievementRules::findUnearned(std::string_view id) const {
    return _profile.records().hasSuccess(id) ? nullptr : getAchievementDatas(id);
}

void AchievementRules::directUnlock(std::string_view id) {
    if (const AchievementDatas* achievement = findUnearned(id)) {
        onDirectUnlock(*achievement);
        addAchievement(*achievement);
    }
}

void AchievementRules::checkStat(double value, std::string_view id) {
    const AchievementDatas* achievement = findUnearned(id);
    if (achievement && value >= achievement->rule()) addAchievement(*achievement);
}

void AchievementRules::addAchievement(const AchievementDatas& achievement) {
    award(achievement);
    if (!achievement.isTutorial()) checkAllAchievements();
}

void AchievementRules::award(const AchievementDatas& achievement) {
    _profile.gainSuccess(achievement.id(), achievement.gains(), false);
}

void AchievementRules::checkAllAchievements() {
    const AchievementDatas* crown = findUnearned(ALL_ACHIEVEMENTS);
    const auto isDone = [this](const AchievementDatas& achievement) {
        return achievement.id() == ALL_ACHIEVEMENTS || _profile.records().hasSuccess(achievement.id());
    };
    if (crown && std::ranges::all_of(_listed, isDone)) award(*crown);
}

}  // namespace vostrane
