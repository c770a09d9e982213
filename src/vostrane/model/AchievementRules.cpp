/*
 * Decides when a profile earns an achievement and has it paid once. Steps and events come in
 * through directUnlock, counts through checkStat, and both look the id up with findUnearned before
 * they go on to addAchievement. That calls the virtual award, which must leave the achievement
 * recorded in the profile, because the records are what stop a second payment. An award that pays
 * may in turn complete the list and earn the crown. readCatalogue must have run first, or no id is
 * found and nothing is earned.
 */
#include "vostrane/model/AchievementRules.h"

#include "platform/core/Error.h"
#include "vostrane/model/DataValues.h"
#include "vostrane/model/Profile.h"
#include "vostrane/model/StepsMgr.h"

namespace vostrane {
namespace {

constexpr std::string_view ALL_ACHIEVEMENTS = "winallsuccess";
constexpr std::string_view PERFECT_MISSIONS = "mission_perfect1";
constexpr std::array MISSION_COUNTS{"mission1", "mission10", "mission100"};
constexpr std::array BEET_COUNTS{"betterave1", "betterave2", "betterave3"};

// Steps count from 0, so the first id is "step0_available".
std::string stepAvailable(int step) {
    return fmt::format("step{}_available", step);
}

std::string stepActive(int step) {
    return fmt::format("step{}_active", step);
}

std::string extraProduct(Product product) {
    return fmt::format("mission_extra_{}_1", namesOf(product).key);
}

/// Every id that a count or an event of the rules earns.
bool isEarnedByRules(std::string_view id) {
    const auto is = [id](std::string_view earned) { return id == earned; };
    // These ids come from the same functions that the launch methods use. An id newly earned by
    // the rules must be added to this check too, or checkCatalogue refuses a file that lists it.
    for (int step = 0; step < StepsMgr::NB_STEPS; ++step) {
        if (id == stepAvailable(step) || id == stepActive(step)) return true;
    }
    return id == ALL_ACHIEVEMENTS || id == PERFECT_MISSIONS || std::ranges::any_of(MISSION_COUNTS, is) ||
           std::ranges::any_of(BEET_COUNTS, is) || std::ranges::any_of(AchievementRules::EVENTS, is) ||
           std::ranges::any_of(PRODUCTS, [id](Product product) { return id == extraProduct(product); });
}

}  // namespace

void AchievementRules::checkCatalogue(const Xml& successes) {
    UniqueIds ids("the achievement");
    std::size_t listed = 0;
    for (const Xml& element : successes.children("success")) {
        const AchievementDatas achievement(element);
        ids.add(element, achievement.id());
        if (!isEarnedByRules(achievement.id())) {
            throw Error("{}: the achievement \"{}\" is earned by nothing that the game counts", element.where(),
                        achievement.id());
        }
        // Tutorial marks are not counted, as the left side stops the increment. With 10 places the
        // tenth that pays passes and the eleventh throws.
        if (!achievement.isTutorial() && ++listed > LISTED_PLACES) {
            throw Error("{}: the achievement \"{}\" pays, and the trophies have places for {} that pay",
                        element.where(), achievement.id(), LISTED_PLACES);
        }
    }
}

// Pointers that getAchievementDatas gave before this call dangle after it, as the map is cleared.
void AchievementRules::readCatalogue(const Xml& successes) {
    _all.clear();
    _listed.clear();
    for (const Xml& element : successes.children("success")) {
        const AchievementDatas achievement(element);
        _all.insert_or_assign(achievement.id(), achievement);
        if (!achievement.isTutorial()) _listed.push_back(achievement);
    }
    // The stable sort keeps the file's order among achievements with equal gains.
    std::ranges::stable_sort(_listed, {}, &AchievementDatas::gains);
}

void AchievementRules::launchStepAvailable(int step) {
    directUnlock(stepAvailable(step));
}

void AchievementRules::launchStepActive(int step) {
    directUnlock(stepActive(step));
}

// The numbers in the ids are not read: the threshold is the rule in the catalogue. All three are
// tested each time, so one call can earn several.
void AchievementRules::checkNbMissions(const MissionsMgr& missions) {
    for (const auto* id : MISSION_COUNTS) checkStat(missions.getNbMissionWin(), id);
    checkStat(missions.getNbPerfectMissions(), PERFECT_MISSIONS);
}

// Each product's offset in the won mission is held against the rule of that product's own
// achievement.
void AchievementRules::checkWonMission(const MissionDatasWon& won) {
    for (const Product product : PRODUCTS) {
        checkStat(won.getOffsets()[product], extraProduct(product));
    }
}

void AchievementRules::checkBetteraves(double beets) {
    for (const auto* id : BEET_COUNTS) checkStat(beets, id);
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

// Walks the list of those that pay, so tutorial marks are left out and the result keeps the order
// of ascending gains.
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

// Null means either already earned or absent from the catalogue. Callers treat both alike and do
// nothing.
const AchievementDatas* AchievementRules::findUnearned(std::string_view id) const {
    return _profile.records().hasSuccess(id) ? nullptr : getAchievementDatas(id);
}

void AchievementRules::directUnlock(std::string_view id) {
    if (const AchievementDatas* achievement = findUnearned(id)) {
        // The hook runs while the records still lack the achievement; the award follows.
        onDirectUnlock(*achievement);
        addAchievement(*achievement);
    }
}

// Reaching the rule is enough: with a rule of 10, a value of 9 earns nothing and 10 does. A rule
// of 0 is met by a count of 0.
void AchievementRules::checkStat(double value, std::string_view id) {
    const AchievementDatas* achievement = findUnearned(id);
    if (achievement && value >= achievement->rule()) addAchievement(*achievement);
}

// The award comes first, so that the check of the whole list already finds this one in the
// records. Tutorial marks are not in that list and cannot complete it.
void AchievementRules::addAchievement(const AchievementDatas& achievement) {
    award(achievement);
    if (!achievement.isTutorial()) checkAllAchievements();
}

// The game shows a tutorial mark as soon as it earns it, or never: either way it is seen, and only the others wait for
// their popup to be reported.
void AchievementRules::award(const AchievementDatas& achievement) {
    _profile.gainSuccess(achievement.id(), achievement.gains(), achievement.isTutorial());
}

void AchievementRules::checkAllAchievements() {
    const AchievementDatas* crown = findUnearned(ALL_ACHIEVEMENTS);
    // The crown may itself be in the list. It counts as done here, since it would otherwise wait
    // for itself.
    const auto isDone = [this](const AchievementDatas& achievement) {
        return achievement.id() == ALL_ACHIEVEMENTS || _profile.records().hasSuccess(achievement.id());
    };
    // Calls award directly rather than addAchievement, so the crown does not start this check
    // again.
    if (crown && std::ranges::all_of(_listed, isDone)) award(*crown);
}

}  // namespace vostrane
