/*
 * Runs the social login against a local server, with a scripted person answering the dialogs.
 * Successes are heard from the manager itself and failures from the GUI dispatcher; both land in
 * one list, so the tests can check their order once the calls have settled.
 */
#include "vostrane/viral/FacebookMgrVostrane.h"

#include "ostrel/system/Config.h"
#include "ostrel/system/GUIDispatcher.h"
#include "platform/core/Environment.h"
#include "platform/services/LocalNetwork.h"
#include "support/LocalServer.h"
#include "support/Paths.h"
#include "support/ScriptedDialogs.h"
#include "support/WorldTest.h"

namespace vostrane {
namespace {

using testing::ElementsAre;

struct FacebookMgrVostraneTest : support::WorldTest {
    FacebookMgrVostraneTest() {
        Environment::getInstance().useProfile(Device::Android);
        Config::set("gateway", support::LocalServer::GATEWAY);
        LocalNetwork::install(support::sourceFolder() / "content/social/users.json", {}, person);
        manager().initMobile("77", "");
        manager().addEventListener(FacebookMgrEvent::READY, this, [this] { heard.push_back("ready"); });
        GUIDispatcher::getInstance().addEventListener(FacebookMgrEvent::ERROR, this,
                                                      [this] { heard.push_back("error"); });
    }

    static FacebookMgrVostrane& manager() { return FacebookMgrVostrane::getInstance(); }

    // Members are built in this order before the constructor's body runs: the web comes from the
    // server, and the person must exist when the local network is installed with it.
    support::LocalServer server{clock};
    std::shared_ptr<support::FakeWeb> web = server.connect();
    std::shared_ptr<support::ScriptedDialogs> person = std::make_shared<support::ScriptedDialogs>();
    std::vector<std::string> heard;
};

TEST_F(FacebookMgrVostraneTest, OnlyFriendsWhomTheServerKnowsArePlayers) {
    manager().login();
    settle();
    EXPECT_THAT(heard, ElementsAre("ready"));
    EXPECT_THAT(manager().getFriendsGame().uids(), ElementsAre("1002", "1003", "1004", "1005", "1006"));
    EXPECT_TRUE(manager().getFriendsNoGame().contains("1007"));
}

TEST_F(FacebookMgrVostraneTest, AFailedCallStopsTheLoginAndTheRetryCarriesTheNewPlayersId) {
    web->failNext();
    manager().login();
    settle();
    EXPECT_THAT(heard, ElementsAre("error"));

    // The next login is answered as another player. It starts from the logout's callback, so the
    // first player's session has ended by then.
    person->reply.uids = {"1002"};
    manager().logout({this, [] { manager().login(); }}, true);
    settle();
    EXPECT_THAT(heard, ElementsAre("error", "ready"));
    // The failed call is recorded too, hence two requests: 1001 from the first login, then 1002.
    // An id kept across the logout would show 1001 twice.
    EXPECT_THAT(web->requested, ElementsAre(testing::EndsWith("?uid=1001"), testing::EndsWith("?uid=1002")));
}

}  // namespace
}  // namespace vostrane
