/*
 * Plays purchases in the shop through taps on its cards, and compares the coins, the stock, the
 * states of the cards and the calls that reach the server. The fixture starts a level 5 player and
 * opens the shop, so each test begins on the fertilisers tab. `pay` is the usual way to buy: it
 * taps, waits for the server and returns the price, 0 for a refusal. Tests that need the moment
 * before the answer hold the network, tap, look, and release it.
 */
#include "ostrel/gui/GUITextContainer.h"
#include "ostrel/gui/VlemButton.h"
#include "ostrel/sound/SoundManager.h"
#include "ostrel/system/Config.h"
#include "ostrel/text/OstrelTextField.h"
#include "support/Robot.h"
#include "vostrane/player/MyProfile.h"
#include "vostrane/shell/EnginePopups.h"
#include "vostrane/shell/EngineRoutes.h"
#include "vostrane/shell/VostraneGameEngine.h"

namespace vostrane {
namespace {

using testing::Contains;
using testing::ElementsAre;

/// A player of level 5, in the shop. A text that does not fit its box fails the screenshot.
class ShopTest : public support::Robot {
protected:
    // The player is chosen before the start, because the launch reads it. A failed ASSERT here
    // keeps the test's body from running, which matters since the locked cards and the texts such
    // as "Niveau 7" hold for level 5 only.
    void SetUp() override {
        launchParameters["DEV_FB_ID"] = "1004";
        startFarming();
        Config::set("debugTextField", true);
        ASSERT_EQ(profile().gameMgr().level(), 5);
        enterShop();
    }

    void enterShop() {
        tapBuilding("dalleDecorAgrishop");
        waitForPopUp("PopUpShop");
    }

    /// Taps a card and answers what that cost.
    int pay(std::string_view card) {
        // The coins are read before the tap, because a purchase takes them at once and not when
        // the answer comes. A refused or locked card leaves them alone and gives 0.
        const int before = profile().coins();
        tapOn(card);
        waitUntilGone("PopupWaitForServer");
        EXPECT_EQ(textOf("PopUpShop/txtCoins"), std::to_string(profile().coins()));
        return before - profile().coins();
    }

    /// The states of the four nodes that begin with `prefix`.
    std::vector<std::string> statesOf(std::string_view prefix) {
        // The states come in the order of the indices 0 to 3, so `ElementsAre` reads like the row
        // of cards.
        std::vector<std::string> states;
        for (int index = 0; index < 4; ++index) {
            states.push_back(get<GUILabelContainer>(fmt::format("PopUpShop/{}{}", prefix, index))->suffix());
        }
        return states;
    }

    std::string stateOf(std::string_view path) { return get<GUILabelContainer>(path)->suffix(); }
    static GameProfileMgr& goods() { return profile().gameMgr().getGame(); }
};

TEST_F(ShopTest, SeedsAToolAndATractorAreBoughtAndKept) {
    EXPECT_EQ(analytics().back(), "trackPage::Shop");
    EXPECT_TRUE(get<VlemButton>("btnEngrais")->getIsSelected());
    shoot("shop-fertilisers");

    tapOn("btnSemences");
    EXPECT_THAT(statesOf("mcRep"), ElementsAre("_inStock", "_inStock", "_inStock", "_locked"));
    EXPECT_EQ(textOf("mcRep1/txtRendement"), "125%");
    EXPECT_EQ(textOf("mcRep3/txtLevelItem"), "Niveau 7");
    // A card locked by its level can be tapped, but costs nothing.
    EXPECT_EQ(pay("mcRep3"), 0);
    // The answer is held back, so that the card can be seen between the tap and the confirmation:
    // the stock must still read 0.
    web->hold();
    tapOn("mcRep2");
    play(500);
    EXPECT_EQ(textOf("mcRep2/txtStock"), "0") << "before the server has confirmed";
    web->release();
    waitUntilGone("PopupWaitForServer");
    EXPECT_EQ(pay("mcRep2"), 14);
    // One from the purchase that was held, one from the purchase just paid with 14 coins.
    EXPECT_EQ(textOf("mcRep2/txtStock"), "2");
    EXPECT_TRUE(SoundManager::getInstance().isPlaying("_Buy"));
    EXPECT_THAT(analytics(), Contains("trackEvent::Game::Buy::semence_2"));
    shoot("shop-seeds");

    tapOn("btnMachines");
    EXPECT_THAT(statesOf("btnSemis"), ElementsAre("_purchased", "_unlock", "_locked", "_locked"));
    EXPECT_EQ(pay("mcSelected"), 0) << "the first plough is owned";
    tapOn("btnSemis2");
    // The level is reached, but the machine before it is not owned, so the tool stays locked and
    // names what it needs.
    EXPECT_EQ(stateOf("mcSelected/mcTickXp"), "_yes");
    EXPECT_EQ(stateOf("mcSelected/mcTickItem"), "_no");
    EXPECT_EQ(textOf("mcSelected/txtLevelItem"), "Semoir 6 rangs");
    EXPECT_EQ(pay("mcSelected"), 0);
    shoot("shop-machines-locked");
    tapOn("btnSemis1");
    shoot("shop-machines");
    EXPECT_EQ(pay("mcSelected"), 90);
    // Buying one machine opens the next: place 1 turns to `_purchased` and place 2 from `_locked`
    // to `_unlock`, while place 3 stays locked.
    EXPECT_THAT(statesOf("btnSemis"), ElementsAre("_purchased", "_purchased", "_unlock", "_locked"));
    EXPECT_EQ(stateOf("mcSelected"), "_purchased");
    EXPECT_TRUE(get<VlemButton>("btnSemis1/BtnShopMachinesItemContent")->getIsSelected());
    // 1.25 with the new machine alone. The tractor bought below brings it to 1.5, the value
    // expected after the restart, which proves that both were kept.
    EXPECT_EQ(goods().getVehicles().getDurationMalus(2), 1.25);
    shoot("shop-machines-owned");

    tapOn("btnTracteur");
    EXPECT_THAT(statesOf("mcRep"), ElementsAre("_purchased", "_inStock", "_locked", "_locked"));
    EXPECT_EQ(pay("mcRep0"), 0);
    EXPECT_EQ(pay("mcRep1"), 300);
    EXPECT_THAT(statesOf("mcRep"), ElementsAre("_purchased", "_purchased", "_inStock", "_locked"));
    shoot("shop-tractors");

    // Taken after the last purchase, so that the restarted game must come back with the same
    // coins, seeds and machines.
    const int coins = profile().coins();
    restartGame();
    EXPECT_EQ(profile().coins(), coins);
    EXPECT_EQ(goods().getStock().count("semence_2"), 2);
    EXPECT_EQ(goods().getVehicles().getDurationMalus(2), 1.5);
}

TEST_F(ShopTest, NothingIsSoldWithoutTheCoinsOrTheServer) {
    // One coin short: `TwoTapsInOneFrameSpendTheCoinsOnce` shows that this card costs 6.
    profile().setCoins(5);
    // Forgets the calls of the start, so that the empty list below speaks of the taps in this test
    // alone.
    server.methodsCalled.clear();
    EXPECT_EQ(pay("mcRep1"), 0);
    EXPECT_THAT(textOf("AlertNoChoicePopUp/txt"), testing::StartsWith("Tu n’as pas assez de pièces"));
    EXPECT_EQ(analytics().back(), "trackEvent::Game::Shop::No Money");
    EXPECT_TRUE(SoundManager::getInstance().isPlaying("_Warning"));
    shoot("shop-short-of-coins");
    tap(*find("mcRep0"));
    play(500);
    EXPECT_THAT(server.methodsCalled, testing::IsEmpty()) << "the tab waits for the alert to close";
    closePopUp();

    // The request fails on its way, so the shop must raise an alert and leave the stock at 20.
    web->failNext();
    tapOn("mcRep0");
    waitForPopUp("AlertNoChoicePopUp");
    EXPECT_EQ(textOf("mcRep0/txtStock"), "20");
    closePopUp();

    // A purchase counts even when its shop has gone.
    engine().routes().openShopScreen("semence");
    waitForPopUp("PopUpShop");
    // The answer is held until every popup has been removed, so it finds no shop to report to. The
    // seeds must still go from 20 to 21.
    web->hold();
    tapOn("mcRep0");
    engine().popups().getPopupMgr().removeAll();
    web->release();
    waitUntil([] { return goods().getStock().count("semence_0") == 21; }, "the seeds");
}

// Fingers that landed before the alert opened, and fingers that land on it together, reach nothing under it.
TEST_F(ShopTest, AModalAlertTakesEveryFinger) {
    constexpr int OTHER_FINGER = 1;
    // Ten coins pay for the cheap card at 6 but not for the dear one, so the dear one raises the
    // alert while the other finger is still down on a card that could be bought.
    profile().setCoins(10);
    server.methodsCalled.clear();
    const Point dear = centerOf(*find("mcRep2"));
    const Point cheap = centerOf(*find("mcRep1"));
    pointer(TouchPhase::Began, dear);
    pointer(TouchPhase::Began, cheap, OTHER_FINGER);
    pointer(TouchPhase::Ended, dear);
    EXPECT_THAT(popUps(), Contains("AlertNoChoicePopUp"));
    pointer(TouchPhase::Ended, cheap, OTHER_FINGER);
    stepFrames();
    // Both points lie on cards under the alert, and neither tap may go through to them.
    tapTogether(cheap, centerOf(*find("mcRep0")));
    play(500);
    shoot("shop-alert-takes-fingers");
    EXPECT_THAT(server.methodsCalled, testing::IsEmpty());
    EXPECT_EQ(goods().getStock().count("engrais_1"), 0);
}

// A purchase holds back its coins from the tap: the second tap sees them spent and is refused here, not by the server.
TEST_F(ShopTest, TwoTapsInOneFrameSpendTheCoinsOnce) {
    // Exactly the price of one: the first tap leaves 0 coins, so the second finds nothing to spend
    // even though no answer has come yet.
    profile().setCoins(6);
    server.methodsCalled.clear();
    const int stock = goods().getStock().count("engrais_1");
    const Point card = centerOf(*find("mcRep1"));
    tapTogether(card, card);
    waitUntilGone("PopupWaitForServer");
    EXPECT_THAT(server.methodsCalled, ElementsAre("BuyItem"));
    EXPECT_THAT(textOf("AlertNoChoicePopUp/txt"), testing::StartsWith("Tu n’as pas assez de pièces"));
    EXPECT_EQ(profile().coins(), 0);
    EXPECT_EQ(goods().getStock().count("engrais_1"), stock + 1);
    shoot("shop-second-tap-refused");
    closePopUp();
    EXPECT_THAT(popUps(), ElementsAre("PopUpShop")) << "no network alert";
}

// The robot's frames draw nothing, so what is drawn once the shop is open was drawn ahead while it opened.
TEST_F(ShopTest, TheCardsOfTheTabThatItOpensOnAreDrawnWhileItOpens) {
    for (const char* sector : {"", "semence"}) {
        // `SetUp` has already opened a shop, and the next one has to be opened afresh for its
        // cards to be drawn ahead.
        closePopUps();
        engine().routes().openShopScreen(sector);
        waitForPopUp("PopUpShop");
        for (int card = 0; card < 4; ++card) {
            for (const char* text : {"txtNameItem", "txtPrice"}) {
                const std::string path = fmt::format("PopUpShop/mcRep{}/{}", card, text);
                EXPECT_FALSE(textOf(path).empty()) << path;
                EXPECT_TRUE(get<GUITextContainer>(path)->textField().isDrawn()) << sector << " " << path;
            }
        }
    }
    // The loop ends on the seeds, and this yield is the one that the seeds tab shows in the first
    // test.
    EXPECT_EQ(textOf("mcRep1/txtRendement"), "125%");
}

TEST_F(ShopTest, EveryItemFitsItsCardAndGivesItsPictureBack) {
    // Opens each tab, then each machine, draws them all, closes the shop and counts the nodes left
    // alive. The machines tab comes last because its cells are the ones looked up next.
    const auto browse = [this] {
        for (const char* tab : {"btnSemences", "btnEngrais", "btnTracteur", "btnMachines"}) {
            tapOn(tab);
            draw();
        }
        for (const auto& cell : findAll("BtnShopMachinesItem")) {
            tap(*cell);
            draw();
        }
        closePopUp();
        return liveNodeCount();
    };
    // The first visit may leave nodes behind for good, so it sets the measure. A second visit that
    // ends with more has kept something it should have given back.
    const int nodes = browse();
    enterShop();
    EXPECT_EQ(browse(), nodes);
}

}  // namespace
}  // namespace vostrane
