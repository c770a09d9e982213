// What the game does when one of its own pieces throws: the rest of the tick, the farm and every popup carry on.
#include "ostrel/system/GUIDispatcher.h"
#include "support/Faults.h"
#include "support/Robot.h"
#include "vostrane/map/CellDalleField.h"
#include "vostrane/model/GUIGameEvent.h"
#include "vostrane/model/TutorialMgr.h"
#include "vostrane/net/RemoteClient.h"
#include "vostrane/player/MyProfile.h"
#include "vostrane/shell/EnginePopups.h"
#include "vostrane/shell/VostraneGameEngine.h"

namespace vostrane {
namespace {

using support::FailingWork;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class BulkheadTest : public support::Robot {
protected:
    void SetUp() override {
        startFarming();
        GUIDispatcher::getInstance().addEventListener(GUIGameEvent::UPDATE_ETHANOL85, this, [this] { ++ticks; });
        allowUncaughtErrors();
    }

    std::vector<std::string> errorsSoFar() { return std::exchange(uncaughtErrors, {}); }

    int ticks = 0;
};

TEST_F(BulkheadTest, EachStageOfTheTickRunsWhateverAnotherThrows) {
    struct Case {
        const char* stage;
        bool playsTheFarm;
        bool countsTheProducts;
    };
    for (const auto& [stage, playsTheFarm, countsTheProducts] : {
             Case{"tick: model", false, true},
             {"tick: game", false, true},
             {"tick: context menu", true, true},
             {"tick: product counters", true, false},
             {"tick: HUD", true, true},
             {"tick: popup queue", true, true},
         }) {
        SCOPED_TRACE(stage);
        orderStep(0, 0);
        const double progress = field(0, 0).progress();
        ticks = 0;
        {
            const FailingWork failing(stage);
            play(3000);
        }
        EXPECT_EQ(field(0, 0).progress() > progress, playsTheFarm);
        EXPECT_EQ(ticks >= 2, countsTheProducts);
        EXPECT_THAT(errorsSoFar(), Contains(fmt::format("{} failed", stage)));
        // The game goes on as before, and catches up with the seconds that it missed.
        finishStep(0, 0);
        EXPECT_FALSE(field(0, 0).inProgress());
    }
}

TEST_F(BulkheadTest, ASubFieldWhoseTileThrowsStillWorksAndIsDrawnOnceTheFaultHasGone) {
    orderStep(0, 0);
    const int step = field(0, 0).step();
    {
        const FailingWork failing("view: field cell");
        finishStep(0, 0);
    }
    EXPECT_EQ(field(0, 0).step(), step + 1);
    EXPECT_THAT(errorsSoFar(), Contains("view: field cell failed"));
    orderStep(0, 0);
    const auto cell = std::dynamic_pointer_cast<CellDalleField>(
        profile().gameMgr().getField().getCellFieldAtIJ(field(0, 0).i(), field(0, 0).j()));
    EXPECT_EQ(cell->decorAssetId(), cell->getAssetId());
    EXPECT_THAT(errorsSoFar(), IsEmpty());
}

TEST_F(BulkheadTest, AnUnusedGiftWhosePictureFailsShowsTheParcelAndStillGoesToAFactory) {
    const Value gift = Value::map({{"idRequest", "beets"}, {"from", "1002"}, {"to", PLAYER}, {"type", "betterave"}});
    server.call("1002", "RegisterGifts", Value::List{gift});
    const FailingWork failing("gift picture");
    setActive(false);
    setActive(true);
    closePopUpsBefore("GiftFactoryPopUp");
    EXPECT_THAT(errorsSoFar(), Contains("gift picture failed"));
    const Factory& sugar = profile().gameMgr().getGame().getFactories().getFactory(Product::Sugar);
    const double beets = sugar.getAllBetteraves();
    tapOn("GiftFactoryPopUp/btnSugar");
    waitUntilGone("GiftFactoryPopUp");
    EXPECT_GT(sugar.getAllBetteraves(), beets);
}

TEST_F(BulkheadTest, ATutorialStepWithAnUnknownPopupIsPassedOver) {
    const Xml popup = Xml::parse(
        "<popup><export>net.korvel.vostrane.gui.NoSuchPopUp</export><msg>IDS_TUTO_1</msg><thumb>a.b</thumb></popup>",
        "tutorial.xml");
    profile().host().openTutoPopUp(StepTutoDatas(popup));
    EXPECT_THAT(errorsSoFar(), ElementsAre(testing::HasSubstr("NoSuchPopUp")));
    play(2000);
    EXPECT_THAT(popUps(), IsEmpty());
}

// Whatever waits on a failed call, as a friend's profile does, goes with the alert, and only its going puts the game
// back in step: so it goes even when the alert cannot be built or shown.
TEST_F(BulkheadTest, AFailedCallPutsTheGameBackInStepWhenItsAlertFails) {
    for (const char* source : {"network alert", "vostrane::AlertNoChoicePopUp content"}) {
        SCOPED_TRACE(source);
        engine().popups().openAlertChoice("?");
        web->failNext();
        RemoteClient::getInstance().call("GetGifts");
        server.methodsCalled.clear();
        {
            const FailingWork failing(source);
            play(500);
        }
        EXPECT_THAT(errorsSoFar(), Contains(fmt::format("{} failed", source)));
        waitUntilGone("PopupWaitForServer");
        EXPECT_THAT(popUps(), testing::Each(testing::Not(testing::AnyOf("AlertPopUpStandard", "AlertNoChoicePopUp"))));
        EXPECT_THAT(server.methodsCalled, ElementsAre("GetGifts")) << "the game takes the server's state again";
        closePopUps();
    }
}

// The alert follows a failed call through a listener of the bus. When that listener throws, the order that waited on
// the call must not be left waiting for an answer that never comes, which would hold the game's clock and the farm.
TEST_F(BulkheadTest, AFailedOrderPutsTheGameBackInStepWhenTheListenerOfItsFailureThrows) {
    orderStep(0, 0);
    finishStep(0, 0);
    server.methodsCalled.clear();
    web->failNext();
    {
        const FailingWork failing("RemoteClientEvent.FAILED");
        openFieldMenu(0, 0);
        tapOn(sees("MenuInGame/btnMain") ? "MenuInGame/btnMain" : "MenuInGame/choiceItem1/btnUse");
        play(500);
    }
    EXPECT_THAT(errorsSoFar(), Contains("RemoteClientEvent.FAILED failed"));
    EXPECT_THAT(popUps(), Contains("AlertNoChoicePopUp"));
    closePopUps();
    EXPECT_FALSE(profile().gameMgr().getField().firstAwaitedOrder()) << "an order waits on a call that has ended";
    EXPECT_THAT(server.methodsCalled, Contains("GetGifts")) << "the game takes the server's state again";
    orderStep(0, 0);
    finishStep(0, 0);
    EXPECT_FALSE(field(0, 0).inProgress());
}

}  // namespace
}  // namespace vostrane
