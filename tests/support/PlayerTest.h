/// The player's profile on the small game, with no screen, talking through RemoteClient to a server in this process.
#pragma once

#include "support/FakeWeb.h"
#include "support/SmallGame.h"
#include "support/WorldTest.h"
#include "vostrane/player/MyProfile.h"

namespace support {

/// The server runs the rules on a profile of its own, `account`, which starts with 80 coins and 9 of each first supply.
class PlayerTest : public WorldTest {
public:
    PlayerTest();

    /// The answer of "Init" for the account as it is now.
    platform::Value profileAnswer();
    void logIn() { player.initialize(profileAnswer()); }

    /// Ticks, and lets the answers arrive, at each second.
    void play(int seconds);

    /// Lets every queued call be answered.
    void exchange();

    /// The names of the methods called, and of the bus events heard, since the last time.
    std::vector<std::string> takeCalls() { return std::exchange(_calls, {}); }
    std::vector<std::string> takeEvents() { return std::exchange(_events, {}); }

    static void setText(std::string_view id, std::string text);

    vostrane::ServerTime now() const { return static_cast<vostrane::ServerTime>(clock->epoch() / 1000); }
    vostrane::GameMgr& game() const { return player.gameMgr(); }
    vostrane::StockMgr& stock() const { return game().getGame().getStock(); }

    vostrane::MyProfile& player = vostrane::MyProfile::getInstance();
    vostrane::Profile account;
    std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
    std::shared_ptr<FakeWeb> web = FakeWeb::install();

    /// By method: the payload to answer in place of the rules', and the last arguments received.
    std::map<std::string, platform::Value> scripted;
    std::map<std::string, platform::Value> arguments;

private:
    platform::HttpResponse serve(const platform::HttpRequest& request);
    platform::Value answer(const std::string& method, const platform::Value& args);
    void catchUp();

    std::vector<std::string> _calls;
    std::vector<std::string> _events;
    vostrane::ServerTime _advancedTo = now();
    platform::Value _lastResult;
};

}  // namespace support
