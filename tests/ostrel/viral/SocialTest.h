/// A social manager on the local network with the shipped cast.
#pragma once

#include "ostrel/viral/FacebookMgr.h"
#include "platform/core/Environment.h"
#include "platform/services/LocalNetwork.h"
#include "support/Paths.h"
#include "support/ScriptedDialogs.h"
#include "support/WorldTest.h"

namespace ostrel {

// Ties the three sides of a social test together: the local network, the scripted person who
// answers its questions, and the manager under test. Call install, start or logIn before using
// network or manager, and again after a restart of the world.
class SocialTest : public support::WorldTest {
public:
    using Behaviour = LocalNetwork::Behaviour;

    void install(Device device) {
        Environment::getInstance().useProfile(device);
        network =
            &LocalNetwork::install(support::sourceFolder() / "content/social/users.json", "http://pictures/", person);
        manager = &singleton<FacebookMgr>();
        for (const auto type : {FacebookMgrEvent::CONNECTED, FacebookMgrEvent::CONNECTION_ERROR,
                                FacebookMgrEvent::ERROR, FacebookMgrEvent::READY, FacebookMgrEvent::DIALOG_CLOSE}) {
            manager->addEventListener(type, this, [this](FacebookMgrEvent& event) {
                // Keeps what follows the first dot of the type. Without a dot, find gives npos,
                // which wraps to 0 when 1 is added, so the whole type is kept.
                heard.push_back(event.type().substr(event.type().find('.') + 1));
                lastDatas = event.datas;
            });
        }
    }

    void start(Device device) {
        install(device);
        manager->initMobile("77", "user_likes,email");
    }

    void logIn(Device device = Device::Ios) {
        start(device);
        manager->login();
        settle();
        ASSERT_EQ(heard.back(), "READY");
        // Drops the events of the login, so that a test sees only those that it causes itself.
        heard.clear();
    }

    // Stores the callback's value and ignores its text. A failed call adds a null, so the size of
    // results counts the answers.
    SocialCallback keepResult() {
        return {this, [this](const Value& result, const std::string&) { results.push_back(result); }};
    }

    std::shared_ptr<support::ScriptedDialogs> person = std::make_shared<support::ScriptedDialogs>();
    LocalNetwork* network = nullptr;
    FacebookMgr* manager = nullptr;
    std::vector<std::string> heard;
    FacebookMgrEvent::Datas lastDatas;
    std::vector<Value> results;
};

}  // namespace ostrel
