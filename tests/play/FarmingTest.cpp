// The context menu of the sub-fields, and the floating experience texts.
#include "ostrel/assets/AssetInstance.h"
#include "ostrel/gui/VlemButton.h"
#include "ostrel/sound/SoundManager.h"
#include "support/Robot.h"
#include "vostrane/gui/menu/MenuInGame.h"
#include "vostrane/gui/menu/MenuInGameMgr.h"
#include "vostrane/map/CellDalleField.h"
#include "vostrane/map/DalleDecor.h"
#include "vostrane/map/LvlDParser.h"
#include "vostrane/model/GameMgr.h"
#include "vostrane/player/MyProfile.h"
#include "vostrane/shell/EngineMap.h"
#include "vostrane/shell/VostraneGameEngine.h"

namespace vostrane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class FarmingTest : public support::Robot {
protected:
    // The id has to be set before the launch, so each test names its player here instead of in a
    // shared set-up.
    void startAs(const char* player) {
        launchParameters["DEV_FB_ID"] = player;
        startFarming();
    }

    static GameMgr& game() { return profile().gameMgr(); }
    static StockMgr& stock() { return game().getGame().getStock(); }

    // Null when the cell at that place is not a sub-field; the callers here only pass places where
    // one is expected.
    static std::shared_ptr<CellDalleField> cellAt(int i, int j) {
        return std::dynamic_pointer_cast<CellDalleField>(game().getField().getCellFieldAtIJ(i, j));
    }

    // The menu and the sub-field count as being in the same place when their origins lie less than
    // one unit apart on the stage, which leaves room for rounding. Without a menu the answer is
    // false.
    bool menuStandsOn(int i, int j) {
        const DisplayObjectPtr menu = find("MenuInGame");
        return menu && (menu->localToGlobal({}) - cellAt(i, j)->decor()->localToGlobal({})).length() < 1;
    }

    bool isEnabled(std::string_view button) { return get<VlemButton>(button)->isEnabled(); }
};

TEST_F(FarmingTest, ASubFieldGoesThroughAllSevenSteps) {
    startAs("1005");
    const int xp = game().xp();
    const double compost = stock().count("engrais_0");

    openFieldMenu(2, 2);
    EXPECT_EQ(textOf("MenuInGame"), "Labourer");
    shoot("menu-simple");
    tapOn("MenuInGame/btnMain");
    EXPECT_FALSE(sees("MenuInGame"));
    EXPECT_TRUE(SoundManager::getInstance().isPlaying("_Action"));

    EXPECT_EQ(textOf("XpTextHolder"), "+2XP");
    EXPECT_TRUE(SoundManager::getInstance().isPlaying("_gainXP"));
    // The experience is granted with the order, while the ploughing itself has yet to run.
    EXPECT_EQ(textOf("xpCounter"), std::to_string(xp + 2));
    play(1200);
    shoot("floating-xp");
    play(1200);
    EXPECT_FALSE(sees("XpTextHolder"));

    skip(6000);
    // Taken from the model and cut to a whole number, as the label does. No time may pass between
    // this and the checks, or the two would drift apart.
    const int percentage = static_cast<int>(field(2, 2).progress() * 100);
    EXPECT_EQ(textOf("MenuInGame"), fmt::format("{}%", percentage));
    // The bar moves one frame for every two per cent, rounded up: 37% gives (37 + 1) / 2 = 19.
    EXPECT_EQ(get<GUIContainer>("progressBar")->getAsset()->currentFrame(), (percentage + 1) / 2);
    shoot("menu-progress");
    finishStep(2, 2);
    EXPECT_FALSE(sees("MenuInGame"));

    openFieldMenu(2, 2);
    EXPECT_EQ(textOf("mcTitle"), "Fertiliser");
    EXPECT_EQ(textOf("choiceItem1/stockTxt"), fmt::format("{}X", compost));
    EXPECT_EQ(textOf("choiceItem4/mcItemTxt"), "Premium");
    EXPECT_FALSE(isEnabled("choiceItem4/btnUse"));
    shoot("menu-choice-fertiliser");
    orderStep(2, 2);
    EXPECT_EQ(field(2, 2).engrais(), "engrais_0");
    // One unit of compost leaves the stock with the order, before the step is finished.
    EXPECT_EQ(stock().count("engrais_0"), compost - 1);
    finishStep(2, 2);

    openFieldMenu(2, 2);
    shoot("menu-choice-seeds");
    orderStep(2, 2);
    EXPECT_EQ(field(2, 2).semence(), "semence_0");
    finishStep(2, 2);

    for (const char* step : {"Récolter", "Déterrer"}) {
        openFieldMenu(2, 2);
        EXPECT_EQ(textOf("btnMain"), step);
        shoot(fmt::format("menu-simple-step{}", field(2, 2).step()));
        orderStep(2, 2);
        finishStep(2, 2);
    }

    openFieldMenu(2, 2);
    shoot("menu-transport");
    orderStep(2, 2, "choiceE10");
    finishStep(2, 2);
    EXPECT_EQ(field(2, 2).step(), 0);
    // The first order brought 2 points and the five after it bring the other 14.
    EXPECT_EQ(game().xp(), xp + 16);

    tapBuilding("dalleDecorFactoryE10");
    // Noted before any time passes, so that a change proves the factory is using up its beets.
    const std::string waiting = textOf("txtBetteraves");
    skip(6000);
    EXPECT_NE(textOf("txtBetteraves"), waiting);
    EXPECT_TRUE(get<GUIContainer>("mcInProgress")->getAsset()->isPlaying());
    EXPECT_FALSE(sees("txtWaiting"));
    shoot("menu-factory-working");

    skip(60'000);
    EXPECT_TRUE(sees("txtWaiting"));
    EXPECT_FALSE(sees("mcInProgress"));
    EXPECT_EQ(textOf("txtProduct"), "200 hL");
    EXPECT_EQ(textOf("e10Counter"), "200 hL");
    EXPECT_EQ(textOf("sugarCounter"), "0 t");
}

TEST_F(FarmingTest, ADeprecatedSubFieldStartsItsCycleAgain) {
    startAs("1006");
    orderStep(1, 3);
    finishStep(1, 3);
    // Half an hour and one second, after which the ploughed sub-field that was left alone counts
    // as deprecated.
    skip(1'801'000);
    ASSERT_TRUE(field(1, 3).deprecated());
    ASSERT_EQ(field(1, 3).step(), 1);

    openFieldMenu(1, 3);
    EXPECT_EQ(textOf("MenuInGame"), "Labourer");
    shoot("menu-deprecated");
    orderStep(1, 3);
    EXPECT_FALSE(field(1, 3).deprecated());
    // The step number rises when the work ends, not when it is ordered: still 0 here, and 1 once
    // growBeets() has let enough time go by on the neighbouring plot.
    EXPECT_EQ(field(1, 3).step(), 0);

    growBeets(1, 4, "choiceE85");
    EXPECT_EQ(field(1, 3).step(), 1);
    skip(5000);
    EXPECT_GT(game().getTotalE85(), 0);
}

TEST_F(FarmingTest, AnOrderThatFailsIsUndoneAndAnEmptyBarnLeadsToTheShop) {
    startAs("1005");
    orderStep(3, 3);
    finishStep(3, 3);
    // Taken after the ploughing and before the failing order, as the state that the undoing must
    // bring back.
    const FieldState before = field(3, 3).state();
    const double compost = stock().count("engrais_0");

    openFieldMenu(3, 3);
    server.isUp = false;
    tapOn("choiceItem1/btnUse");
    // The sub-field shows that it is waiting before any answer is in, so a failure has something
    // to undo.
    EXPECT_TRUE(field(3, 3).isWaiting());
    waitForPopUp("AlertNoChoicePopUp");
    // The server is back before the alert is closed, so that whatever the closing sets off can
    // succeed and no second alert follows.
    server.isUp = true;
    closePopUp();
    EXPECT_THAT(popUps(), ElementsAre());
    EXPECT_EQ(field(3, 3).state(), before);
    EXPECT_EQ(stock().count("engrais_0"), compost);

    // The menu keeps its box from one opening to the next: what was greyed must come back to life, and the reverse.
    openFieldMenu(3, 3);
    const auto box = get<MenuInGameLabelAsset>("menuStates")->label();
    // Uses up the compost and brings in one "engrais_3", so the first choice must turn grey and
    // the fourth must come alive in the very same box.
    stock().useItem("engrais_0", compost);
    stock().add("engrais_3", 1);
    openFieldMenu(3, 3);
    EXPECT_EQ(get<MenuInGameLabelAsset>("menuStates")->label(), box);
    EXPECT_FALSE(isEnabled("choiceItem1/btnUse"));
    EXPECT_TRUE(isEnabled("choiceItem4/btnUse"));
    EXPECT_EQ(textOf("choiceItem4/stockTxt"), "1X");
    // The box is used again, so a picture that was not taken out at the last opening would make
    // this 2.
    EXPECT_EQ(get<GUIContainer>("mcPicto")->numChildren(), 1);
    tapOn("MenuInGame/btnClose");
    EXPECT_FALSE(sees("MenuInGame"));

    // The compost is already gone, so emptying these three leaves no fertiliser at all and the
    // menu can only offer the shop.
    for (const char* item : {"engrais_1", "engrais_2", "engrais_3"}) stock().useItem(item, stock().count(item));
    openFieldMenu(3, 3);
    shoot("menu-empty");
    tapOn("MenuInGame/btnShop");
    waitForPopUp("PopUpShop");
    EXPECT_THAT(textOf("PopUpShop"), HasSubstr("Compost"));
    EXPECT_FALSE(sees("MenuInGame"));
}

TEST_F(FarmingTest, TheMenuToursRunningWorkButNeverLeavesThePlayer) {
    startAs("1005");
    // Two steps each, ploughing and fertilising, bring both sub-fields to the point of sowing.
    for (const int j : {2, 3}) {
        for (int step = 0; step < 2; ++step) {
            orderStep(2, j);
            finishStep(2, j);
        }
    }
    orderStep(2, 2);
    orderStep(2, 3);

    // The second sowing waits for the tractor: a tap on it opens nothing, and only a direct request shows its box.
    tapField(2, 3);
    EXPECT_FALSE(sees("MenuInGame"));
    engine().map().askMenuOver(cellAt(2, 3));
    EXPECT_EQ(textOf("MenuInGame"), "Semis en attente\n0%");
    shoot("menu-waiting");

    // The player's own menu on a third sub-field stays open while the work elsewhere goes on, and
    // the tour must not carry it off.
    openFieldMenu(4, 4);
    play(3000);
    skip(22'000);
    EXPECT_TRUE(sees("MenuInGame/btnMain"));

    // Both are growing now. Each stop lasts 8 seconds, and a close brings the same one back 2 seconds later.
    tapOn("MenuInGame/btnClose");
    // 1.8 seconds is just short of the 2-second delay, and the further 0.4 takes it to 2.2, just
    // past it.
    play(1800);
    EXPECT_FALSE(sees("MenuInGame"));
    play(400);
    EXPECT_TRUE(sees("MenuInGame/progressBar"));
    waitUntil([this] { return menuStandsOn(2, 2); }, "the tour's first stop");
    waitUntil([this] { return menuStandsOn(2, 3); }, "the tour's second stop");
    // Still within the 8 seconds of this stop, so the menu must not have moved on.
    play(7500);
    EXPECT_TRUE(menuStandsOn(2, 3));

    engine().map().getMenuInGameMgr()->askClose();
    play(2200);
    EXPECT_TRUE(menuStandsOn(2, 3));
    // Longer than a whole stop, so the tour goes on from the second sub-field and comes round to
    // the first.
    play(8200);
    EXPECT_TRUE(menuStandsOn(2, 2));

    // Leaving a sub-field that the menu does not stand on changes nothing; only leaving its own
    // closes it.
    engine().map().getMenuInGameMgr()->askOut(cellAt(2, 3));
    EXPECT_TRUE(menuStandsOn(2, 2));
    engine().map().getMenuInGameMgr()->askOut(cellAt(2, 2));
    EXPECT_FALSE(sees("MenuInGame"));
    waitFor("MenuInGame");

    // A tap goes through the progress box to the sub-field behind it.
    tap(*find("progressBar"));
    EXPECT_THAT(textOf("MenuInGame"), HasSubstr("Labourer"));
    // A point inside the menu is no click outside, so it stays open; the point in the town below
    // closes it.
    engine().map().getMenuInGameMgr()->askClickOutside(centerOf(*find("btnMain")));
    EXPECT_TRUE(sees("MenuInGame"));
    engine().map().getMenuInGameMgr()->askClickOutside({10, 400});
    EXPECT_FALSE(sees("MenuInGame"));
}

TEST_F(FarmingTest, NoOrderIsSentInTheMomentBetweenTwoMissions) {
    startAs("1005");
    game().giveUpMission();
    closePopUp();
    ASSERT_THAT(popUps(), testing::IsEmpty());

    tapField(2, 2);
    tap(*waitFor("MenuInGame/btnMain"));
    // Waiting for the list first gives a wrongly sent order the time to show up among the calls.
    waitForPopUp("MissionListPopUp");
    EXPECT_THAT(server.methodsCalled, testing::Not(testing::Contains("FieldAskNextStep")));
}

}  // namespace
}  // namespace vostrane
