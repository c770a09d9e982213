/*
 * Checks which shop items are locked for a player who owns two first-level vehicles, before and
 * after gaining experience.
 */
#include "platform/core/Text.h"
#include "support/PlayerTest.h"
#include "vostrane/player/ShopItem.h"

namespace vostrane {
namespace {

using ShopItemTest = support::PlayerTest;

TEST_F(ShopItemTest, UpgradesOpenOneAtATime) {
    logIn();
    Vehicles& vehicles = game().getGame().getVehicles();
    vehicles.addVehicle(support::itemOf(player, "tractor_1"), 1);
    vehicles.addVehicle(support::itemOf(player, "veh_step0_1"), 1);

    const auto locked = [this] {
        std::vector<std::string> ids;
        for (const char* id : {"tractor_1", "tractor_2", "tractor_3", "veh_step0_2", "veh_step1_2", "semence_1"}) {
            if (ShopItem(support::itemOf(player, id)).isLock()) ids.emplace_back(id);
        }
        return join(ids, " ");
    };
    EXPECT_EQ(locked(), "tractor_2 tractor_3 veh_step0_2 veh_step1_2 semence_1");
    game().addXp(500);
    // The 500 points open tractor_2, which follows the owned tractor_1, but tractor_3 stays
    // locked: experience alone does not open an upgrade two steps ahead.
    EXPECT_EQ(locked(), "tractor_3 veh_step1_2");
}

}  // namespace
}  // namespace vostrane
