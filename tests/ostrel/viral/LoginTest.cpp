/*
 * Drives the social manager through login, logout and their failures against a local network that
 * answers as a test tells it to. A test starts the manager for a device, logs in and lets time
 * pass with settle or advance, then compares the events heard, the requests in the network's
 * journal and the questions put to the scripted person. Time is simulated, so time-outs are
 * checked to the second: nothing at 15,000 ms, the failure by 16,000 ms.
 */
#include "ostrel/system/Config.h"
#include "ostrel/viral/ListenerManager.h"
#include "ostrel/viral/SocialTest.h"
#include "platform/core/EventLoop.h"
#include "platform/services/SocialServices.h"

namespace ostrel {
namespace {

using testing::ElementsAre;
using LoginTest = SocialTest;

TEST_F(LoginTest, ADesktopIsReadyAtOnceWithTheDummyProfile) {
    Config::set("DEV_FB_ID", "42");
    start(Device::Desktop);
    // The manager was already started with "77"; a second start with another id must not replace
    // it, as getApiId shows below.
    manager->initMobile("other", "");
    manager->login();
    // No time passes between the login and this line, so READY has to come during the call itself,
    // without CONNECTED before it.
    EXPECT_THAT(heard, ElementsAre("READY"));
    const FacebookGraphUser& me = *manager->getMyProfile();
    EXPECT_EQ(me.uid + me.first_name, "42OrvaUser");
    EXPECT_EQ(me.pic_square, "");
    EXPECT_EQ(me.getGender(), FacebookGraphUser::GENDER_MAN);
    EXPECT_EQ(manager->getApiId(), "77");

    // The dummy profile reaches no network: no request goes out, nobody is asked and the callback
    // stays uncalled.
    manager->inviteUnregisteredFriends("Viens !", keepResult());
    settle();
    EXPECT_TRUE(network->journal().empty() && person->asked.empty() && results.empty());
}

TEST_F(LoginTest, ADeviceLearnsThePlayerAndSplitsTheFriends) {
    logIn();
    EXPECT_EQ(manager->getMyProfile()->first_name, "Camille");
    EXPECT_THAT(manager->getFriendsGame().uids(), ElementsAre("1002", "1003", "1004", "1005", "1006", "1007"));
    EXPECT_THAT(manager->getFriendsNoGame().uids(), ElementsAre("1008", "1009", "1010", "1011", "1012"));
    EXPECT_TRUE(manager->getFriendsGame().find("1002")->registered);
    // The token must not appear in the log.
    EXPECT_FALSE(wasLogged(manager->getAccesToken()));

    // A second login while connected tells both events again from what is known: the journal keeps
    // the 3 requests of the first one.
    manager->login();
    EXPECT_THAT(heard, ElementsAre("CONNECTED", "READY"));
    EXPECT_EQ(network->journal().size(), 3U);
}

TEST_F(LoginTest, TheNetworkRemembersThePlayerOverARestart) {
    logIn(Device::Android);
    restartWorld();
    logIn(Device::Android);
    // The person outlives the restart with the list of questions, so a size of 1 means that the
    // second login asked nothing.
    EXPECT_EQ(person->asked.size(), 1U);
}

TEST_F(LoginTest, FriendsOutlastALogoutButNotAChangeOfPlayer) {
    logIn();
    const auto logInAgainAs = [this](const char* uid) {
        person->reply.uids = {uid};
        // The new login starts from the logout's callback. The profile and the token are checked
        // before time passes, so they must be gone as soon as logout returns.
        manager->logout({this, [this] { manager->login(); }});
        EXPECT_FALSE(manager->getMyProfile());
        EXPECT_ERROR(manager->getAccesToken(), "FB Must be connected");
        settle();
    };
    logInAgainAs("1001");
    // The journal covers both logins, so a count of 1 means that the same player's friends were
    // kept and not fetched again.
    EXPECT_EQ(std::ranges::count(network->journal(), "GET /me/friends"), 1);
    logInAgainAs("1002");
    EXPECT_TRUE(manager->getFriendsGame().contains("1001"));
    // After the change of player the two swap places: 1001 is now a friend, and 1002 must not be
    // listed as a friend of their own.
    EXPECT_FALSE(manager->getMapFriends().contains("1002"));
}

TEST_F(LoginTest, TheWebVariantLogsInThroughThePageOrWithItsToken) {
    install(Device::Desktop);
    manager->initDestktop("77", false);
    person->reply.confirmed = false;
    manager->login();
    settle();
    person->reply.confirmed = true;
    manager->login();
    settle();
    EXPECT_THAT(heard, ElementsAre("CONNECTION_ERROR", "CONNECTED", "READY"));
    EXPECT_EQ(manager->getNbAppFriends(), 6);

    // A hosted manager gets its token from the page. The one that the network issued connects, an
    // invented one does not.
    for (const std::string& token : {network->accessToken(), std::string("forged")}) {
        const auto hosted = create<FacebookMgr>();
        hosted->initDestktop("77", true, token);
        hosted->login();
        settle();
        EXPECT_EQ(hosted->isConnected(), token != "forged");
    }
}

TEST_F(LoginTest, ARefusedOrCancelledLoginCarriesTheExtensionsEvent) {
    start(Device::Ios);
    for (const auto& [behaviour, type] : {std::pair{Behaviour::Refuse, SocialEvent::LOGIN_FAILED},
                                          std::pair{Behaviour::Cancel, SocialEvent::LOGIN_CANCELLED}}) {
        network->setBehaviour(behaviour);
        manager->login();
        settle();
        // Both endings are told as CONNECTION_ERROR; only the extension's event carried with it
        // tells a refusal from a cancellation.
        EXPECT_EQ(std::get<SocialEvent>(lastDatas).type(), type);
    }
    EXPECT_THAT(heard, ElementsAre("CONNECTION_ERROR", "CONNECTION_ERROR"));
    EXPECT_FALSE(manager->isConnected());
}

TEST_F(LoginTest, TheWatchdogEndsASilentLoginOnEveryDevice) {
    for (const Device device : {Device::Ios, Device::Android}) {
        restartWorld();
        heard.clear();
        start(device);
        network->setBehaviour(Behaviour::StaySilent);
        manager->login();
        advance(15'000);
        EXPECT_TRUE(heard.empty());
        advance(1000);
        EXPECT_THAT(heard, ElementsAre("CONNECTION_ERROR"));
        const auto* timedOut = std::get_if<SocialEvent>(&lastDatas);
        ASSERT_TRUE(timedOut);
        EXPECT_EQ(timedOut->type(), SocialEvent::LOGIN_FAILED);
        // A time-out is told in the same form as a refused login, with 0 as its error code.
        EXPECT_EQ(timedOut->errorCode, 0);
    }
}

TEST_F(LoginTest, TheWatchdogCountsNoTimeInWhichTheNetworksScreenIsAskingThePerson) {
    const auto isActive = [] { return EventLoop::getInstance().isActive(); };
    for (const Device device : {Device::Ios, Device::Android}) {
        restartWorld();
        heard.clear();
        start(device);
        // With no current user the network has to ask, which brings up the screen that this test
        // needs.
        network->setCurrentUser({});
        person->takesTime = true;
        manager->login();
        settle();
        EXPECT_FALSE(isActive()) << "the question takes the application inactive";
        advance(120'000);
        EXPECT_TRUE(heard.empty());
        person->answer();
        EXPECT_TRUE(isActive());
        settle();
        EXPECT_THAT(heard, ElementsAre("CONNECTED", "READY"));
    }

    // Any time in the background is left out, and only that.
    network->setBehaviour(Behaviour::StaySilent);
    manager->getLikes({"5"}, keepResult());
    advance(10'000);
    EventLoop::getInstance().setActive(false);
    advance(60'000);
    EventLoop::getInstance().setActive(true);
    advance(5000);
    EXPECT_TRUE(results.empty());
    advance(1000);
    EXPECT_EQ(results, std::vector<Value>(1));
}

TEST_F(LoginTest, AnAnswerThatComesAfterTheTimeOutIsStillTaken) {
    start(Device::Android);
    network->setLatency(20'000);
    manager->login();
    advance(16'000);
    EXPECT_THAT(heard, ElementsAre("CONNECTION_ERROR"));
    // The login's answer is still due at 20,000 ms; only the requests that follow it, for profile
    // and friends, are answered without delay.
    network->setLatency(0);
    advance(4000);
    settle();
    EXPECT_THAT(heard, ElementsAre("CONNECTION_ERROR", "CONNECTED", "READY"));
    EXPECT_EQ(manager->getMyProfile()->uid, "1001");

    // Once the failure is told, a late failure tells nothing more, and a logout drops whatever comes late.
    for (const bool logsOut : {false, true}) {
        restartWorld();
        heard.clear();
        start(Device::Ios);
        network->setCurrentUser({});
        network->setLatency(20'000);
        // Without a logout the person declines, so a late failure arrives; with a logout the
        // person agrees, so it is a late success that has to be dropped.
        person->reply.confirmed = logsOut;
        manager->login();
        advance(16'000);
        if (logsOut) manager->logout({}, false);
        advance(5000);
        EXPECT_THAT(heard, ElementsAre("CONNECTION_ERROR"));
        EXPECT_FALSE(manager->isConnected());
    }
}

TEST_F(LoginTest, AProfileThatNeverComesEndsInErrorAndASilentLogoutCompletes) {
    start(Device::Ios);
    // The login itself is answered. The network falls silent on CONNECTED, so it is the profile
    // that never comes, and the manager must not stay connected without it.
    manager->addEventListener(FacebookMgrEvent::CONNECTED, this,
                              [this] { network->setBehaviour(Behaviour::StaySilent); });
    manager->login();
    advance(16'000);
    EXPECT_THAT(heard, ElementsAre("CONNECTED", "ERROR"));
    EXPECT_FALSE(manager->isConnected());

    bool loggedOut = false;
    manager->logout({this, [&] { loggedOut = true; }}, true);
    // The logout is under the same time limit as a request: its callback runs within 16 s even
    // though the network says nothing.
    advance(15'000);
    EXPECT_FALSE(loggedOut);
    advance(1000);
    EXPECT_TRUE(loggedOut);
}

TEST_F(LoginTest, ChannelModeSkipsProfileAndFriends) {
    start(Device::Ios);
    // Has to be set before the login, which then ends in READY without a single request.
    manager->setUseForChannel();
    manager->login();
    settle();
    EXPECT_THAT(heard, ElementsAre("CONNECTED", "READY"));
    EXPECT_TRUE(network->journal().empty());
}

TEST_F(LoginTest, ADeviceWithoutTheExtensionSaysSo) {
    // Only the device profile is chosen and no local network is installed, so there is no
    // extension to find.
    Environment::getInstance().useProfile(Device::Ios);
    EXPECT_ERROR(singleton<FacebookMgr>().initMobile("77", ""), "not supported");
}

TEST_F(LoginTest, TheListenerRegisterSubscribesOnceAndCleansATarget) {
    struct Counter : Object {
        void count(Event&) { ++calls; }
        int calls = 0;
    } counter;
    EventDispatcher target;
    auto& listeners = ListenerManager::getInstance();
    EXPECT_TRUE(listeners.addEventListener(target, "a", {&counter, &Counter::count}));
    // The same listener on the same target and type is refused, so one dispatch counts once. After
    // cleanTarget the second dispatch reaches nobody and the count stays at 1.
    EXPECT_FALSE(listeners.addEventListener(target, "a", {&counter, &Counter::count}));
    EXPECT_FALSE(listeners.removeEventListener(target, "b", {&counter, &Counter::count}));
    target.dispatchEvent(Event("a"));
    EXPECT_TRUE(listeners.cleanTarget(target));
    EXPECT_FALSE(listeners.cleanTarget(target));
    target.dispatchEvent(Event("a"));
    EXPECT_EQ(counter.calls, 1);
}

}  // namespace
}  // namespace ostrel
