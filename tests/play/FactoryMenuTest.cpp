// The context menu of the factories.
#include "ostrel/assets/AssetInstance.h"
#include "ostrel/gui/VlemButton.h"
#include "support/Robot.h"
#include "vostrane/gui/menu/MenuInGameLabelAsset.h"
#include "vostrane/model/GameMgr.h"
#include "vostrane/player/MyProfile.h"
#include "vostrane/shell/VostraneGameEngine.h"

namespace vostrane {
namespace {

using FactoryMenuTest = support::Robot;

TEST_F(FactoryMenuTest, ALevelIsBoughtFromTheMenu) {
    launchParameters["DEV_FB_ID"] = "1002";
    startFarming();
    // A reference into the live model, so the wait for the purchase further down sees the new
    // level.
    const Factory& factory = profile().gameMgr().getGame().getFactories().getFactory(Product::Sugar);
    const int coins = profile().coins();
    const auto offerUpgrade = [this] {
        tapBuilding("dalleDecorFactorySugar");
        tapOn("btnUpgrade");
    };

    // Sugar comes last on purpose: its menu stays open for the checks and the tap on "btnUpgrade"
    // that follow the loop.
    for (const char* kind : {"E85", "E10", "Sugar"}) {
        tapBuilding(fmt::format("dalleDecorFactory{}", kind));
        EXPECT_THAT(textOf("txtTitle"), testing::EndsWith(kind == std::string_view("Sugar") ? "sucrerie" : kind));
        shoot(fmt::format("menu-factory-{}", kind));
    }
    EXPECT_EQ(textOf("txtTitle"), "Petite sucrerie");
    EXPECT_EQ(textOf("txtRend"), "100%");

    // The upgrade costs 450, so 449 is one coin short and the 450 set further down is exactly
    // enough. Together they fix the limit as "at least the price".
    profile().setCoins(449);
    tapOn("btnUpgrade");
    EXPECT_FALSE(get<VlemButton>("btnBuy")->isEnabled());
    shoot("menu-upgrade-short-of-coins");
    tapOn("MenuInGame/btnClose");

    profile().setCoins(450);
    offerUpgrade();
    EXPECT_TRUE(get<VlemButton>("btnBuy")->isEnabled());
    tapOn("MenuInGame/btnClose");

    // The player's own sum is put back, because the check after the purchase expects exactly 450
    // less than it.
    profile().setCoins(coins);
    offerUpgrade();
    EXPECT_EQ(textOf("txtTitle"), "Sucrerie moderne");
    EXPECT_EQ(textOf("txtXp"), "Niveau 3");
    EXPECT_EQ(textOf("txtProduct"), "200%");
    EXPECT_EQ(textOf("txtPrice"), "450");
    EXPECT_EQ(get<GUIContainer>("mcAdd")->getAsset()->currentFrame(), 100);
    shoot("menu-upgrade");
    tapOn("btnBuy");
    EXPECT_FALSE(sees("MenuInGame"));
    // The menu closes at once, but the new level may come later, so it is waited for before the
    // coins are compared.
    waitUntil([&] { return factory.upgrade() == 1; }, "the upgrade");
    EXPECT_EQ(textOf("coinCounter"), std::to_string(profile().coins()));
    EXPECT_EQ(profile().coins(), coins - 450);

    waitUntilGone("PopupWaitForServer");
    closePopUps();
    tapBuilding("dalleDecorFactorySugar_2");
    EXPECT_EQ(textOf("txtRend"), "200%");
    tapOn("btnUpgrade");
    EXPECT_EQ(get<MenuInGameLabelAsset>("menuStates")->suffix(), "_upgradeLocked");
    shoot("menu-upgrade-locked");
    tapOn("MenuInGame/btnClose");

    // Applied straight to the profile, which gets round the locked menu. A next level still exists
    // here, so the description can be dereferenced; after this one the button has nothing left to
    // offer and is greyed.
    profile().applyPurchase(*factory.getNextUpgradeDescr(), profile().getDayTimeSec());
    closePopUps();
    tapBuilding("dalleDecorFactorySugar_3");
    EXPECT_FALSE(get<VlemButton>("btnUpgrade")->isEnabled());
    shoot("menu-factory-last-level");
}

}  // namespace
}  // namespace vostrane
