// Profiles, the friends bar and gifts, played by residents of the local network.
#include <algorithm>

#include "ostrel/gui/InteractiveLabel.h"
#include "ostrel/lang/ExtendedLocale.h"
#include "ostrel/sound/SoundManager.h"
#include "ostrel/system/GUIDispatcher.h"
#include "platform/canvas/Stage.h"
#include "platform/core/Files.h"
#include "platform/services/LocalNetwork.h"
#include "support/Paths.h"
#include "support/Robot.h"
#include "vostrane/gui/social/FriendsInvitationModule.h"
#include "vostrane/gui/social/FriendsInvitationModuleBtn.h"
#include "vostrane/gui/social/GiftPopUp.h"
#include "vostrane/model/GUIGameEvent.h"
#include "vostrane/player/MyProfile.h"
#include "vostrane/shell/EnginePopups.h"
#include "vostrane/shell/EngineStage.h"
#include "vostrane/shell/Routing.h"
#include "vostrane/shell/VostraneGameEngine.h"
#include "vostrane/viral/FacebookMgrVostrane.h"

namespace vostrane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using Texts = std::vector<std::string>;

// The numbers double as the names of the buttons on the network's screens, as in `user_1002`, and
// as the accounts on the test server.
const std::string HUGO = "1002";
const std::string LEA = "1003";
const std::string CHLOE = "1005";

class SocialTest : public support::Robot {
protected:
    using Robot::Robot;

    // Dereferenced without a check, so it can be called only once the network exists, that is
    // after a launch.
    static LocalNetwork& network() { return *findSingleton<LocalNetwork>(); }

    // Calls the server directly as the sender, so the running game learns of the gift only when it
    // asks. The id joins both users, `1003` and `1002` giving `10031002`, so a second gift between
    // the same two would carry the same id.
    void sendBehindTheScenes(const std::string& from, const std::string& to, const std::string& item) {
        const Value gift = Value::map(
            {{"idRequest", from + to}, {"from", from}, {"to", to}, {"type", item}, {"tick", clock->epoch() / 1000}});
        server.call(from, "RegisterGifts", Value::list({gift}));
    }

    // Logs in through the network's own screen, unlike the desktop tests, which name their player
    // in `launchParameters`. The device has to be set before the launch.
    void startAs(const std::string& uid, Device chosenDevice = Device::Android) {
        device = chosenDevice;
        launch();
        tapOn("btnFacebook");
        logIn(uid);
    }

    /// Another person takes the tablet.
    void restartAs(const std::string& uid) {
        // The network forgets its user before the game is launched again, so that it asks who is
        // playing. No tap on `btnFacebook` is needed this time.
        network().setCurrentUser({});
        quit();
        launch();
        logIn(uid);
    }

    void logIn(const std::string& uid) {
        tapSocial("user_" + uid);
        // Returns only in the town, so callers can go on with the game at once.
        waitUntil([] { return engine().stage().isInGame(); }, "the town");
    }

    // Plays half a second before each look, to let the next popup come, and closes popups until
    // the named one is the only one open.
    void closePopUpsUntil(std::string_view name) {
        while (play(500), popUps() != Texts{std::string(name)}) closePopUp();
        waitForPopUp(name);
    }

    // No time passes between the two calls; it is the waking itself that makes the game refresh.
    void reactivate() {
        setActive(false);
        setActive(true);
    }

    bool isEnabled(std::string_view button) { return get<VlemButton>(button)->isEnabled(); }
    // Counts since the log of the server was last emptied, the calls of the start included.
    auto callsOf(const std::string& method) const { return std::ranges::count(server.methodsCalled, method); }

    /// The texts of that name in the friends bar, from left to right, once its page has come.
    Texts inTheBar(const std::string& name = "mcFirstName") {
        play(500);
        Texts texts;
        for (const auto& node : findAll("mcFriendsInvitationModule/" + name)) {
            // `findAll` gives the nodes from right to left, so each one is put in front of those
            // before it.
            texts.insert(texts.begin(), dynamic_cast<GUITextContainer&>(*node).text());
        }
        return texts;
    }

    void tapFriend(const std::string& firstName) {
        for (const auto& node : findAll("mcFriendsInvitationModule/mcInfos")) {
            if (dynamic_cast<GUIContainer&>(*node).child<GUITextContainer>("mcFirstName")->text() != firstName)
                continue;
            tap(*node);
            return stepFrames();
        }
        // Reached when no slot bears the name. FAIL leaves this helper only; the test itself goes
        // on.
        FAIL() << firstName << " is not in the bar";
    }

    Texts figures(std::initializer_list<std::string> names) {
        Texts texts;
        for (const std::string& name : names) texts.push_back(textOf("ProfileModuleInfos/" + name));
        return texts;
    }
};

// Goes through both pages of figures, then replaces the records with chosen values to check how
// they are written, and ends with a trophy shared on the network.
TEST_F(SocialTest, APlayerPagesThroughTheOwnProfileAndPublishesATrophy) {
    startAs(CHLOE);
    startMission("mission_2");
    tapOn("btnProfile");
    waitForPopUp("PopUpMyProfile");
    shoot("profile-mine");
    EXPECT_THAT(figures({"txtMissionsWon", "txtMissionsLose", "txtConnections", "txtCoins"}),
                ElementsAre("2", "0", "3", std::to_string(profile().coins())));
    EXPECT_FALSE(isEnabled("ProfileModule/btnPrev"));

    tapOn("ProfileModule/btnNext");
    shoot("profile-mine-page2");
    EXPECT_THAT(figures({"txtQuiz", "txtFields", "txtGiftsSent", "txtCodes"}),
                ElementsAre("1", "3", "0", fmt::format("0/{}", profile().totalCodes())));
    EXPECT_FALSE(isEnabled("ProfileModule/btnNext"));

    // Fresh records make the figures depend only on the values added below, not on what the player
    // had saved.
    profile().records() = ProfileRecords();
    // The digits are cut and not rounded: 12.3456 gives "12.34 t", where rounding would give
    // 12.35. The tiny 0.0005 comes out as "0 hL", while the beets keep three decimals, "234.125
    // t".
    profile().records().addProduct("sucre", 12.3456);
    profile().records().addProduct("E85", 0.0005);
    profile().records().addProduct("betterave", 234.125);
    // 25 × 3600 + 125 = 90125 seconds, shown as 25h 2m 5s: the hours run past 24 and do not turn
    // into days. The text ends with a space.
    profile().records().updateGamingTime(25 * 3600 + 125);
    // Gives the trophy page a won trophy again after the reset, so that there is something to
    // share.
    profile().records().addSuccess("mission1");
    // Changing the page shows the figures anew; the records were altered behind the popup's back.
    tapOn("ProfileModule/btnPrev");
    EXPECT_THAT(figures({"txtSugar", "txtEthanol85", "txtBetteraves"}), ElementsAre("12.34 t", "0 hL", "234.125 t"));
    tapOn("ProfileModule/btnNext");
    EXPECT_EQ(textOf("txtTime"), "25h 2m 5s ");

    tapOn("btnSuccess");
    shoot("profile-mine-trophies");
    tapOn("btnShare");
    play(200);
    shoot("network-feed");
    tapSocial("btnConfirm");
    EXPECT_EQ(network().posts().size(), 1);
    EXPECT_THAT(analytics(), Contains(testing::StartsWith("trackEvent::Social::Publish::")));

    tapOn("btnStat");
    EXPECT_TRUE(sees("txtSugar")) << "the statistics start again on their first page";
    reactivate();
    play(500);
    // Once for opening the profile and once more for waking up with it open.
    EXPECT_THAT(analytics(), Contains("trackPage::Profil").Times(2));
    closePopUp();
}

// Eleven friends fill the bar as 5, 5 and 1. The test walks through those pages, opens the profile
// of a friend who plays, invites one who does not, then several at once, and last checks that the
// bar keeps its page and its place.
TEST_F(SocialTest, TheBarPagesThroughTheFriendsAndInvitesThoseWhoDoNotPlay) {
    startAs(CHLOE);
    startMission("mission_2");
    EXPECT_THAT(inTheBar(), ElementsAre("Hugo", "Léa", "Malik", "Gaston", "Camille"));
    // The bar shows the level that 780 points give, not the points themselves.
    EXPECT_EQ(inTheBar("mcXP").at(0), std::to_string(GameMgr::getLevel(780)));
    EXPECT_FALSE(isEnabled("btnPrev"));
    shoot("friends-bar");

    // The whole profile as text, to compare once the friend's has been shown: looking at another
    // player must not change the own game.
    const std::string ownGame = profile().toDocument().toString();
    tapFriend("Léa");
    waitFor("PopUpProfile/txtSugar");
    tapOn("ProfileModule/btnNext");
    EXPECT_THAT(textOf("txtCodes"), testing::EndsWith(fmt::format("/{}", profile().totalCodes())));
    closePopUp();
    EXPECT_EQ(profile().toDocument().toString(), ownGame);

    // A second tap finds no callback, and the answer that a refresh has overtaken builds nothing.
    web->hold();
    tapOn("btnNext");
    tapOn("btnNext");
    EXPECT_THAT(inTheBar(), IsEmpty());
    // Waking up refreshes the bar while the answer for the second page is still held, so two
    // answers come at the release, and only the later request may fill the slots.
    reactivate();
    play(500);
    web->release();
    EXPECT_THAT(inTheBar(), ElementsAre("Inès", "Théo", "Margot", "Jules", "Aïcha"));
    // The first page, the second page and the refresh. The second tap on `btnNext` sent nothing,
    // or there would be four.
    EXPECT_EQ(callsOf("GetXpFriendsById"), 3);

    // Margot does not play, so a tap on her opens the network's invitation and not a profile.
    tapFriend("Margot");
    play(200);
    shoot("network-invite-one");
    tapSocial("btnConfirm");
    waitForPopUp("AlertNoChoicePopUp");
    shoot("friends-invited");
    closePopUp();

    tapOn("btnNext");
    EXPECT_THAT(inTheBar(), ElementsAre("Basile"));
    EXPECT_FALSE(isEnabled("btnNext"));
    shoot("friends-bar-last-page");

    tapOn("btnAll");
    // Giving up must leave no popup behind, neither thanks nor an alert, and `btnAll` must work
    // again.
    tapSocial("btnCancel");
    play(500);
    EXPECT_THAT(popUps(), IsEmpty());
    tapOn("btnAll");
    tapSocial("user_1008");
    tapSocial("user_1012");
    shoot("network-invite-several");
    tapSocial("btnConfirm");
    closePopUp();
    EXPECT_THAT(analytics(), IsSupersetOf({"trackEvent::Social::Invit::one", "trackEvent::Social::Invit::multiple"}));
    // The two friends chosen are sent along as the value of the event.
    EXPECT_TRUE(wasLogged(R"("label":"multiple","value":2)"));

    tapOn("btnPrev");
    EXPECT_EQ(inTheBar().at(0), "Inès");
    // The bar has to be drawn again after the loss, and on the same page, not back on the first.
    loseContext();
    play(2000);
    EXPECT_EQ(inTheBar().at(0), "Inès");
    shoot("friends-bar-restored");

    const auto bar = get<FriendsInvitationModule>("mcFriendsInvitationModule");
    // The bar must come back to exactly this height, so it is read before the menu is hidden.
    const double inPlace = bar->y();
    bar->hideMenu();
    waitFor("GUI_ExtendMenu_Btn");
    shoot("friends-bar-away");
    tapOn("GUI_ExtendMenu_Btn");
    play(600);
    EXPECT_EQ(bar->y(), inPlace);
    EXPECT_FALSE(sees("GUI_ExtendMenu_Btn"));
}

// Taken off the stage a slot is destroyed anyway; off the stage, only the bar's rebuilding does it.
TEST_F(SocialTest, TheSlotsOfAPageThatGoesAreDestroyedEvenOffTheStage) {
    startGame();
    const auto bar = get<FriendsInvitationModule>("mcFriendsInvitationModule");
    // Kept so that the bar can be put back, since a node taken off the stage no longer has a
    // parent to ask for.
    const std::shared_ptr<Sprite> root = shared(bar->parent());
    bar->removeFromParent();
    int destroyed = 0;
    for (const auto& child : bar->children()) {
        if (dynamic_cast<const FriendsInvitationModuleNoFriendSprite*>(child.get())) {
            // The listeners have to be on the old slots before `refresh` replaces them. The other
            // children of the bar are left out of the count.
            child->addEventListener(GUIContainerEvent::DESTROY, this, [&] { ++destroyed; });
        }
    }
    bar->refresh();
    play(500);
    EXPECT_EQ(destroyed, FriendsInvitationModule::MAX_NB_BTNS);
    root->addChild(bar);
}

TEST_F(SocialTest, AFriendsProfileOpensOnIosAndLeavesTheOwnGameAlone) {
    // The size of a phone's screen, set before the launch so that the town is laid out for it.
    openScreen(1136, 640);
    startAs(CHLOE, Device::Ios);
    startMission("mission_2");
    play(1000);
    shoot("friends-bar-phone");
    const std::string ownGame = profile().toDocument().toString();

    // Counted before the tap. With the network held, the profile itself is the one request to
    // expect, so a second one would be the picture loaded again.
    const auto downloads = web->requested.size();
    web->hold();
    tapFriend("Léa");
    waitForPopUp("PopUpProfile");
    EXPECT_EQ(web->requested.size(), downloads + 1) << "the pressed look must not load the picture again";
    shoot("profile-friend-loading");
    // Closing is refused while the answer is pending, so the popup must still be there half a
    // second later.
    get<InteractiveLabel>("PopUpProfile_inter")->close();
    play(500);
    EXPECT_THAT(popUps(), ElementsAre("PopUpProfile"));

    web->release();
    EXPECT_THAT(figures({"txtMissionsWon", "txtConnections", "txtCoins"}), ElementsAre("11", "15", "2180"));
    shoot("profile-friend");
    tapOn("ProfileModule/btnNext");
    EXPECT_EQ(textOf("txtFields"), "58");
    // On iOS a friend's profile leaves out the codes, with their label; the Android test above
    // reads them.
    EXPECT_FALSE(sees("txtCodes") || sees("txtCodesLabel"));
    shoot("profile-friend-page2-ios");
    tapOn("btnSuccess");
    EXPECT_FALSE(sees("btnShare"));
    shoot("profile-friend-trophies");
    closePopUp();
    EXPECT_THAT(analytics(), Contains("trackPage::ProfilFriend"));
    EXPECT_EQ(profile().toDocument().toString(), ownGame);

    // Closed in the frame of the answer, the popup must not show the friend's game in the next one.
    web->hold();
    tapFriend("Léa");
    waitForPopUp("PopUpProfile");
    web->release();
    // Tries to close at every look, so that the close falls on the first moment the answer allows
    // it, before the figures can be shown.
    waitUntil(
        [this] {
            if (sees("PopUpProfile_inter")) get<InteractiveLabel>("PopUpProfile_inter")->close();
            return !sees("PopUpProfile_inter");
        },
        "the answer that lets the profile close");
    EXPECT_FALSE(sees("txtMissionsWon"));
    play(1000);
    EXPECT_THAT(popUps(), IsEmpty());

    // A profile that cannot be read must not leave the player in a popup whose buttons do nothing.
    web->route(support::LocalServer::GATEWAY, [this](HttpRequest request) {
        // The local server expects the path alone, so its address is cut from the front of the
        // URL.
        request.url.erase(0, std::string_view(support::LocalServer::ADDRESS).size());
        HttpResponse response = server.handle(request);
        // Turns `</datas>` into `<<datas>`, which no XML parser accepts. An answer without that
        // tag would make `replace` throw, because `find` would give a position past the end.
        response.body.replace(response.body.find("</datas>"), 2, "<<");
        return response;
    });
    tapFriend("Hugo");
    waitForPopUp("AlertNoChoicePopUp");
    closePopUp();
    EXPECT_THAT(popUps(), IsEmpty());
}

// Follows one gift from end to end: Hugo chooses and sends it, Chloé takes over the tablet,
// receives it and puts it in a factory. A second gift then comes while her game is asleep.
TEST_F(SocialTest, GiftedBeetsReachAFriendsFactory) {
    startAs(HUGO);
    startMission("mission_5");
    tapOn("btnGift");
    waitForPopUp("GiftMenuPopUp");
    shoot("gift-menu");
    EXPECT_THAT(analytics(), Contains("trackPage::Gift"));
    EXPECT_FALSE(isEnabled("btnOffer"));
    // The level decides which gifts can be chosen: E85 asks for 4, so at 3 it is shown but
    // disabled.
    ASSERT_EQ(profile().gameMgr().level(), 3);
    EXPECT_TRUE(isEnabled("mcE10"));
    EXPECT_FALSE(isEnabled("mcE85"));
    EXPECT_EQ(textOf("mcE85/mcXP"), "4");

    tapOn("mcSugar");
    tapOn("mcBetterave");
    // One gift at a time: choosing the beets lets go of the sugar.
    EXPECT_EQ(get<VlemButton>("mcSugar")->suffix(), VlemButton::LABEL_UP);
    shoot("gift-menu-chosen");
    tapOn("btnOffer");
    tapSocial("btnCancel");
    // Cancelling keeps the menu and the choice, so the offer can be made again without a new
    // selection. The single `RegisterGifts` below shows that the cancelled try sent nothing.
    tapOn("btnOffer");
    tapSocial("user_" + CHLOE);
    shoot("network-gift");
    tapSocial("btnConfirm");
    waitForPopUp("AlertNoChoicePopUp");
    shoot("gift-sent");
    closePopUp();
    EXPECT_THAT(popUps(), ElementsAre("GiftMenuPopUp"));
    EXPECT_EQ(callsOf("RegisterGifts"), 1);

    restartAs(CHLOE);
    closePopUpsUntil("GiftPopUp");
    EXPECT_EQ(textOf("txtPseudo"), "Hugo");
    EXPECT_EQ(textOf("txtNb"), "10");
    play(200);
    shoot("gift-received");
    closePopUp();

    waitForPopUp("GiftFactoryPopUp");
    EXPECT_FALSE(sees("GiftFactoryPopUp/btnClose"));
    // The event that closes dialogs must not close this one either. Beets have to go to a factory,
    // and the popup ends only with that choice.
    GUIDispatcher::getInstance().dispatchEvent(GUIGameEvent(GUIGameEvent::CLOSE_DIALOG));
    play(200);
    EXPECT_THAT(popUps(), ElementsAre("GiftFactoryPopUp"));
    shoot("gift-factory");
    tapOn("btnE85");
    const auto beetsAt = [](Product product) {
        return profile().gameMgr().getGame().getFactories().getFactory(product).getAllBetteraves();
    };
    // A margin of 1 instead of an exact figure, because the game goes on running; the two other
    // factories must hold nothing at all.
    EXPECT_NEAR(beetsAt(Product::E85), 10, 1);
    EXPECT_EQ(beetsAt(Product::Sugar) + beetsAt(Product::E10), 0);
    EXPECT_TRUE(profile().unusedGifts().empty()) << "the gift is used";
    waitUntilGone("GiftFactoryPopUp");
    startMission("mission_2");
    EXPECT_NEAR(beetsAt(Product::E85), 10, 1);

    // A gift that comes while the game sleeps shows when it wakes; the beets, being used, do not come back.
    const double sugar = profile().gameMgr().getTotalSugar();
    // Sugar needs no factory, so it is added to the total by itself, and no `GiftFactoryPopUp` may
    // follow.
    sendBehindTheScenes(LEA, CHLOE, "sucre");
    reactivate();
    waitForPopUp("GiftPopUp");
    EXPECT_EQ(textOf("txtPseudo"), "Léa");
    EXPECT_TRUE(SoundManager::getInstance().isPlaying("_gainCadeau"));
    EXPECT_EQ(profile().gameMgr().getTotalSugar(), sugar + 2);
    closePopUp();
    play(500);
    EXPECT_THAT(popUps(), IsEmpty());
    // Neither gift may leave a request waiting on the network once it has been received.
    EXPECT_THAT(network().requests(), IsEmpty());
}

// Two fingers on two factories in one frame: the first one takes the gift, the closing popup takes the other.
TEST_F(SocialTest, AGiftGoesToOneFactoryHoweverManyFingersTapThem) {
    // The gift is registered before the launch, so it is waiting when Hugo logs in.
    sendBehindTheScenes(LEA, HUGO, "betterave");
    startAs(HUGO);
    closePopUpsUntil("GiftPopUp");
    closePopUp();
    waitForPopUp("GiftFactoryPopUp");
    play(500);
    // Both points are taken while the popup stands, because the first tap closes it.
    const Point sugar = centerOf(*find("GiftFactoryPopUp/btnSugar"));
    const Point e85 = centerOf(*find("GiftFactoryPopUp/btnE85"));
    tapTogether(sugar, e85);
    waitUntilGone("GiftFactoryPopUp");
    // Long enough for a second `UseGift`, or for the alert that its refusal would bring, to show
    // up.
    play(2000);
    EXPECT_EQ(callsOf("UseGift"), 1);
    const Factories& factories = profile().gameMgr().getGame().getFactories();
    EXPECT_NEAR(factories.getFactory(Product::Sugar).getAllBetteraves(), 10, 1);
    EXPECT_EQ(factories.getFactory(Product::E85).getAllBetteraves(), 0);
    EXPECT_THAT(popUps(), testing::Not(Contains("AlertNoChoicePopUp"))) << "no network alert";
}

TEST_F(SocialTest, ADesktopKnowsNoFriendsButStillTakesGifts) {
    sendBehindTheScenes(LEA, HUGO, "semence_2");
    launchParameters["DEV_FB_ID"] = HUGO;
    // A sender of whom the network knows nothing.
    server.call("4242", "Init");
    // Sent after `4242` has been made a player, but the network has no name or picture for that
    // id. The popup must then show an empty name and `_nopicture`.
    sendBehindTheScenes("4242", HUGO, "engrais_0");
    startGame();
    closePopUpsUntil("GiftPopUp");
    EXPECT_EQ(textOf("txtPseudo"), "Léa");
    EXPECT_EQ(textOf("txtName"), "Semence vigueur");
    closePopUp();
    waitForPopUp("GiftPopUp");
    EXPECT_EQ(textOf("txtPseudo"), "");
    EXPECT_EQ(get<GUILabelContainer>("GiftPopUp/mcPicture")->suffix(), "_nopicture");
    shoot("gift-received-unknown-sender");
    startMission("mission_5");

    EXPECT_THAT(inTheBar(), IsEmpty());
    EXPECT_THAT(textOf("mcNoFriends"), HasSubstr("téléphone et tablette"));
    // The bar keeps its full row of empty slots when there is no friend to put in them.
    EXPECT_EQ(findAll("FriendsInvitationModuleNoFriendSprite").size(), FriendsInvitationModule::MAX_NB_BTNS);
    EXPECT_FALSE(isEnabled("btnPrev") || isEnabled("btnNext"));
    EXPECT_EQ(callsOf("GetXpFriendsById"), 1);
    shoot("friends-bar-desktop");

    // The quantity shown is the catalogue's, as long as that gives one.
    for (const auto& [item, shown] : {std::pair{"betterave", "10"}, {"TICKET", "30"}, {"unknown", "30"}}) {
        // All three gifts carry 30. The catalogue gives 10 for the beets, which wins; for the
        // other two it gives no quantity, so 30 is shown.
        engine().popups().addPopUp(makePopUp<GiftPopUp>(GiftDatas{.from = LEA, .type = item, .nb = 30}));
        EXPECT_EQ(textOf("GiftPopUp/txtNb"), shown) << item;
        closePopUp();
    }
}

class LiteSocialTest : public SocialTest {
protected:
    // The flag goes through `SocialTest` to the constructor inherited from `Robot`.
    LiteSocialTest() : SocialTest(/*lite=*/true) {}
};

// The answer is held while the menu closes, so the confirmation has to come without the popup that
// asked for it. On the other side, the sugar arrives as one ticket.
TEST_F(LiteSocialTest, AGiftIsConfirmedAfterItsMenuHasGoneAndArrivesAsATicket) {
    startAs(HUGO);
    startMission("mission_5");
    tapOn("btnGift");
    tapOn("mcSugar");
    tapOn("btnOffer");
    tapSocial("user_" + CHLOE);
    web->hold();
    tapSocial("btnConfirm");
    closePopUp();
    web->release();
    waitForPopUp("AlertNoChoicePopUp");
    EXPECT_EQ(textOf("AlertNoChoicePopUp/txt"), ExtendedLocale::text("IDS_CONFIRM_SENT_GIFT"));

    restartAs(CHLOE);
    closePopUpsUntil("GiftPopUp");
    EXPECT_EQ(textOf("txtPseudo"), "Hugo");
    EXPECT_EQ(textOf("txtNb"), "1");
    shoot("gift-received-lite");
    EXPECT_THAT(textOf("txtName"), testing::ContainsRegex("[Tt]icket"));
}

// The gift is sugar, but in this edition it counts as a ticket. The profile must hold it by the
// time the popup is open, and the server must give the same number.
TEST_F(LiteSocialTest, ATicketGivenDuringTheGameCountsAsSoonAsItsPopUpComes) {
    startAs(CHLOE);
    closePopUps();
    const int before = profile().ticket();
    sendBehindTheScenes(HUGO, CHLOE, "sucre");
    reactivate();
    closePopUpsUntil("GiftPopUp");
    EXPECT_EQ(callsOf("GetGifts"), 1);
    EXPECT_EQ(profile().ticket(), before + 1);
    EXPECT_EQ(server.call(CHLOE, "GetProfile", CHLOE)["nbTicket"], profile().ticket());
}

// More friends than one call may carry: the game asks about them in parts, and finds the players among them all.
TEST_F(SocialTest, ANetworkOfMoreFriendsThanACallTakesIsAskedAboutInParts) {
    constexpr int NEWCOMERS = 5000;
    // The last of the newcomers, 2004999, so that the player sits at the end of the list and is
    // found only if the later part is asked about too.
    const std::string player = std::to_string(2'000'000 + NEWCOMERS - 1);
    std::string users = readFile(support::sourceFolder() / "content/social/users.json");
    std::string newcomers;
    for (int k = 0; k < NEWCOMERS; ++k) {
        // The doubled braces are how `fmt` writes a single one. Each entry starts with a comma, so
        // the list it joins must already hold somebody.
        newcomers += fmt::format(R"(, {{"uid": "{}", "first_name": "Ami", "is_app_user": true}})", 2'000'000 + k);
    }
    // Put before the last `]`, that is at the end of the list of users.
    users.insert(users.rfind(']'), newcomers);
    packageFiles = {{"social/users.json", users}};
    // Of all the newcomers only this one has a game on the server, so the others must end up among
    // the friends who do not play, although the network marks every one of them as a user.
    server.call(player, "Init");

    startAs(CHLOE);
    EXPECT_EQ(callsOf("FriendsGame"), 2);
    const FacebookMgr& social = FacebookMgrVostrane::getInstance();
    EXPECT_TRUE(social.getFriendsGame().contains(player));
    EXPECT_TRUE(social.getFriendsGame().contains(HUGO));
    EXPECT_TRUE(social.getFriendsNoGame().contains("2000000"));
    // The 5000 newcomers and the 11 friends that Chloé has without them: nobody is lost or counted
    // twice where the parts meet.
    EXPECT_EQ(social.getFriendsGame().size() + social.getFriendsNoGame().size(), NEWCOMERS + 11U);
}

/// A log-in on a phone or a tablet.
class DeviceLogInTest : public SocialTest, public testing::WithParamInterface<Device> {
protected:
    /// `latency` is how long the network takes to treat the login.
    void askToLogIn(Milliseconds latency = 0) {
        device = GetParam();
        launch();
        waitForPopUp("PopUpFacebookConnect");
        // Set after the launch, when the network exists, and before the tap, so that this log-in
        // is already slowed down.
        network().setLatency(latency);
        tapOn("btnFacebook");
    }

    bool hasFailed() const { return std::ranges::count(popUps(), "AlertNoChoicePopUp") > 0; }
    static std::string myUid() { return FacebookMgrVostrane::getInstance().getMyProfile()->uid; }
};

// Twenty-four steps of 5 seconds make the two minutes. The choice of a person has no time limit,
// so no alert may appear, and the log-in must still succeed.
TEST_P(DeviceLogInTest, APersonWhoTakesTwoMinutesToChooseIsLoggedIn) {
    askToLogIn();
    waitUntil([] { return native::Stage::getInstance().childByName("socialOverlay") != nullptr; }, "Qui es-tu ?");
    // Time goes by in steps, so that the watchdog looks at every one of them.
    for (int step = 0; step < 24; ++step) skip(5000);
    // The game's loop rests while the overlay is open, and so must the wait for an answer.
    EXPECT_FALSE(EventLoop::getInstance().isActive()) << "the network's screen covers the game";
    EXPECT_FALSE(hasFailed());

    logIn(LEA);
    EXPECT_FALSE(hasFailed());
    EXPECT_EQ(myUid(), LEA);
    play(1000);
    shoot(fmt::format("login-patient-{}", GetParam() == Device::Ios ? "ios" : "android"));
}

TEST_P(DeviceLogInTest, AnAnswerThatComesAfterTheTimeOutIsStillTaken) {
    askToLogIn(20'000);
    // After 16 of the 20 seconds the game has given up and says so, while the network is still
    // busy with the log-in.
    skip(16'000);
    EXPECT_EQ(textOf("AlertNoChoicePopUp/txt"), ExtendedLocale::text("IDS_ERROR_UNKNOWN_FACEBOOK"));

    network().setLatency(0);
    logIn(LEA);
    // The late answer also has to take the alert away, not only open the town.
    EXPECT_FALSE(hasFailed());
    EXPECT_EQ(myUid(), LEA);
    // One start on the server, so the log-in that timed out was not run a second time.
    EXPECT_EQ(callsOf("Init"), 1);
}

// Runs every test of the fixture once per device. The last argument puts the device in the test's
// name, where GoogleTest allows only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(On, DeviceLogInTest, testing::Values(Device::Android, Device::Ios),
                         [](const auto& device) { return device.param == Device::Ios ? "Ios" : "Android"; });

}  // namespace
}  // namespace vostrane
