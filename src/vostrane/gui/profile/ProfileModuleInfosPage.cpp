/*
 * Writes a profile's figures into the named texts of its two statistics pages. Each page reads the
 * profile once when initialized, so later changes show only when the page is filled again. The
 * figures come from the records, the mission manager and the profile itself.
 */
#include "vostrane/gui/profile/ProfileModuleInfosPage.h"

#include <fmt/format.h>

#include "ostrel/system/UtilsDevice.h"
#include "ostrel/utils/UtilsString.h"
#include "vostrane/player/MyProfile.h"

namespace vostrane {
namespace {

// Each unit brings its own space.
constexpr std::string_view TONNES = " t";
constexpr std::string_view HECTOLITRES = " hL";

// Adds no space of its own: "12" with TONNES gives "12 t".
std::string withUnit(const std::string& number, std::string_view unit) {
    return fmt::format("{}{}", number, unit);
}

}  // namespace

void ProfileModuleInfosPageOne::initialize(const Profile& profile) {
    const ProfileRecords& records = profile.records();
    const MissionsMgr& missions = profile.gameMgr().getMissionMgr();
    // Shared by the three products that are rounded before their unit is added.
    const auto made = [&records](std::string_view id) { return UtilsString::roundString(records.getProduct(id)); };

    setChildText("txtSugar", withUnit(made(ItemsMgr::ITEM_SUCRE), TONNES));
    setChildText("txtEthanol85", withUnit(made(ItemsMgr::ITEM_E85), HECTOLITRES));
    setChildText("txtEthanol10", withUnit(made(ItemsMgr::ITEM_E10), HECTOLITRES));
    // Formatted with toText instead of the rounding helper, and its id belongs to ProfileRecords,
    // not ItemsMgr.
    setChildText("txtBetteraves", withUnit(toText(records.getProduct(ProfileRecords::PRODUCT_BETTERAVES)), TONNES));
    setChildText("txtMissionsWon", std::to_string(missions.getNbMissionWin()));
    setChildText("txtMissionsLose", std::to_string(missions.getNbMissionLose()));
    setChildText("txtConnections", std::to_string(records.getNbSessions()));
    setChildText("txtCoins", std::to_string(profile.coins()));
}

void ProfileModuleInfosPageTwo::initialize(const Profile& profile) {
    const ProfileRecords& records = profile.records();
    setChildText("txtQuiz", std::to_string(records.getNbCheckedQuizz()));
    setChildText("txtTime", UtilsString::durationToString(records.getGamingTime(), "hms", "hms"));
    setChildText("txtGiftsSent", std::to_string(profile.totalSentGifts()));
    setChildText("txtGiftsReceived", std::to_string(profile.totalReceivedGifts()));
    setChildText("txtFields", std::to_string(records.getNbFields()));

    // The value and its caption are separate nodes, so both are hidden; otherwise one would stand
    // without the other.
    if (UtilsDevice::isiOS()) {
        child("txtCodes")->setVisible(false);
        child("txtCodesLabel")->setVisible(false);
    } else {
        // The count belongs to the profile shown, but the total is read from the player's own
        // MyProfile, even for a friend. A friend with 3 codes checked out of a total of 20 shows
        // "3/20".
        setChildText("txtCodes",
                     fmt::format("{}/{}", records.getNbCheckedCode(), MyProfile::getInstance().totalCodes()));
    }
}

}  // namespace vostrane
