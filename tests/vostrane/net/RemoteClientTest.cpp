/*
 * Drives the client's queue from the call to the callback or bus event that ends it, over real
 * HTTP to a loopback server or, where requests must be held or made to fail, over a web inside the
 * process. Answers, failures and queue events all go into the one list "heard", so the tests check
 * their order as well as their content. Most tests queue calls and then take the list through
 * outcome(), which first waits until the network is quiet. Those about time-outs keep a request
 * unanswered and move the clock with advance().
 */
#include "vostrane/net/RemoteClient.h"

#include <atomic>
#include <functional>
#include <mutex>

#include "ostrel/system/Config.h"
#include "ostrel/system/GUIDispatcher.h"
#include "platform/core/Json.h"
#include "platform/net/RemotingPacket.h"
#include "support/FakeWeb.h"
#include "support/LoopbackServer.h"
#include "support/WorldTest.h"
#include "vostrane/net/RemoteClientEvent.h"

namespace vostrane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Runs over real HTTP. The server answers with the record that a call gives as its arguments, or misbehaves as the
/// method's name tells it to.
class RemoteClientTest : public support::WorldTest {
public:
    RemoteClientTest() {
        Config::set("gateway", _server.address() + "/gateway");
        // The source is asked through a callback, so a test can change the player between two
        // calls by assigning the member.
        client.setPlayerIdSource({this, [this] { return player; }});
        for (const auto type :
             {RemoteClientEvent::FULL_STACK, RemoteClientEvent::EMPTY_STACK, RemoteClientEvent::FAILED}) {
            // Keeps what follows the first dot of the event's type. Without a dot, find() gives
            // npos, which plus 1 wraps round to 0, and the whole type is kept.
            const std::string name(type.substr(type.find('.') + 1));
            GUIDispatcher::getInstance().addEventListener(type, this, [this, name] { heard.push_back(name); });
        }
    }

    // A request still parked in "Hang" has to be let go before the members it uses are destroyed.
    ~RemoteClientTest() override { wakeServer(); }

    // Returns the call's id, for cancelCall() and whenDone(). With handlesFailure false the client
    // gets no failure handler at all, which changes where a failure is reported, not just whether
    // this fixture hears it.
    int call(const char* method, const char* answer = "{}", bool handlesFailure = true) {
        const RemoteClient::Failed failed{
            this, [this](const RemoteClientError& error) { heard.push_back(error.getTrackingMessage()); }};
        return client.call(method, parseJson(answer),
                           {this, [this](const Value& response) { heard.push_back(toJson(response)); }},
                           handlesFailure ? failed : nullptr);
    }

    /// A web in this process, which can hold requests, answering as the fixture's server does: with the call's
    /// arguments.
    static std::shared_ptr<support::FakeWeb> installEchoingWeb() {
        const auto web = support::FakeWeb::install();
        web->route(Config::gateway(), [](const HttpRequest& request) {
            const RemotingMessage call = RemotingPacket::decode(request.body.value()).messages.at(0);
            Value answer = call.body[0]["args"];
            answer.set("id", call.body[0]["id"]);
            return HttpResponse{200, RemotingPacket{.messages = {call.result(answer)}}.encode()};
        });
        return web;
    }

    /// Everything heard since the last time, once the network is quiet.
    std::vector<std::string> outcome() {
        EXPECT_TRUE(waitForIo([] { return !EventLoop::getInstance().isIoBusy(); }));
        return std::exchange(heard, {});
    }

    // The flag is not lowered again, so a "Hang" that arrives after this is answered at once.
    void wakeServer() {
        _awake = true;
        _awake.notify_all();
    }

    /// The envelopes received, each with the address that it was sent to.
    Value::List received() {
        const std::scoped_lock lock(_mutex);
        return _received;
    }

    RemoteClient& client = RemoteClient::getInstance();
    std::string player = "1001";
    std::vector<std::string> heard;

private:
    // Runs beside the test, hence the lock around the list and the atomic flag. The envelope is
    // noted before the method is looked at, so calls that then hang or fail are found in
    // received() too.
    HttpResponse serve(const HttpRequest& request) {
        const RemotingMessage call = RemotingPacket::decode(request.body.value()).messages.at(0);
        Value envelope = call.body.asList().at(0);
        envelope.set("to", request.url + " " + call.target);
        {
            const std::scoped_lock lock(_mutex);
            _received.push_back(envelope);
        }
        const std::string& method = envelope["method"].asText();
        if (method == "Hang") _awake.wait(false);
        if (method == "Crash") return {500};
        if (method == "Garbage") return {200, "<html>"};
        // A well-formed packet without a message in it, unlike "Garbage", which cannot be decoded.
        if (method == "Mute") return {200, RemotingPacket().encode()};
        Value answer = envelope["args"];
        answer.set("id", envelope["id"]);
        const RemotingMessage reply = method == "Fault" ? call.fault("X", "boom") : call.result(answer);
        return {200, RemotingPacket{.messages = {reply}}.encode()};
    }

    std::mutex _mutex;
    Value::List _received;
    std::atomic<bool> _awake = false;
    // Declared last on purpose: members are built in order and destroyed in reverse, so the mutex,
    // the list and the flag exist before the first request can come in and outlast the server.
    support::LoopbackServer _server{[this](const HttpRequest& request) { return serve(request); }};
};

constexpr const char* TIMED_OUT = "RemoteClientError.CONNECTION_ERROR::GameRemotingMgr::onTimeoutError";

TEST_F(RemoteClientTest, EnvelopesFollowThePlayerAndTheServerVersion) {
    int gamingActions = 0;
    client.setGamingActionHandler({this, [&] { ++gamingActions; }});
    Config::set("version", "2.1");
    advance(120);
    call("Init", R"({"version_server": "7"})");
    call("Update");
    // The player changes before the network has had a turn. Update, called earlier, still goes to
    // player 1001, so the address is fixed at the call. The server's version is filled in later:
    // BuyItem is called before the answer to Init arrives and yet carries the 7 from it.
    player = "a&b c";
    client.call("BuyItem", {}, {}, {}, true);
    outcome();

    const Value::List envelopes = received();
    ASSERT_EQ(envelopes.size(), 3U);
    EXPECT_EQ(toJson(envelopes[0]),
              R"({"method":"Init","sending":false,"args":{"version_server":"7"},"id":0,"tick":0,"os":"Desktop",)"
              R"("version_client":"2.1","duration":120,"to":"/gateway?uid=1001 vostrane.Proxy"})");
    EXPECT_EQ(envelopes[1]["to"], envelopes[0]["to"]);
    EXPECT_EQ(envelopes[2]["to"], "/gateway?uid=a%26b%20c vostrane.Proxy");
    EXPECT_EQ(envelopes[2]["version_server"], "7");
    // Only the call whose last argument is true counts as a gaming action.
    EXPECT_EQ(gamingActions, 1);
}

TEST_F(RemoteClientTest, TheFirstFailingCheckDecides) {
    // A check that is absent or null passes, while false, 0 and an empty string fail it. Each of
    // the last five rows fails two checks at once and expects the earlier, which pins the order:
    // critical issue, security, client version, server version, time, and then the error in the
    // response.
    const std::pair<const char*, const char*> cases[] = {
        {"{}", "null"},
        {R"({"response": 0, "secure_check": 1, "time_check": null, "critical_issue_status": 2})", "0"},
        {R"({"response": {"warning": "won"}})", R"({"warning":"won"})"},
        {R"({"response": {"warning": "won", "error": "no"}})", "RemoteClientError.VERIFY_ERROR::no"},
        {R"({"critical_issue_status": 1, "critical_issue_message": "down", "secure_check": false})",
         "RemoteClientError.CRITICAL_ISSUE_ERROR::down"},
        {R"({"secure_check": 0, "version_client_check": false})",
         "RemoteClientError.SECURITY_ERROR::check security failed"},
        {R"({"version_client_check": "", "version_server_check": false})", "RemoteClientError.VERSION_CLIENT_ERROR"},
        {R"({"version_server_check": false, "time_check": false})", "RemoteClientError.VERSION_SERVER_ERROR"},
        {R"({"time_check": false, "response": {"error": "no"}})", "RemoteClientError.TIME_ERROR::check time failed"},
    };
    for (const auto& [answer, expected] : cases) {
        call("Ask", answer);
        // No FAILED appears on the bus here, because a refusal that its caller handles is left to
        // that caller.
        EXPECT_THAT(outcome(), ElementsAre(expected, "EMPTY_STACK")) << answer;
    }
}

TEST_F(RemoteClientTest, TransportFailuresReachTheCallerAndTheBusAndTheQueueGoesOn) {
    const std::pair<const char*, const char*> cases[] = {
        {"Crash", "CONNECTION_ERROR::RemoteClient::onNetStatusError::HTTP 500"},
        {"Garbage", "CONNECTION_ERROR::RemoteClient::onAsyncError::not an AMF packet"},
        {"Mute", "CONNECTION_ERROR::RemoteClient::onStatusError::error"},
        {"Fault", "VERIFY_ERROR::GameRemotingMgr::AMFPhp error::boom"},
    };
    for (const auto& [method, expected] : cases) {
        call(method);
        call("Ask", R"({"response": 1})");
        // The second call is still queued when the first fails, so FAILED comes without
        // EMPTY_STACK before it, and the "1" shows that the queue went on.
        EXPECT_THAT(outcome(), ElementsAre(testing::HasSubstr(expected), "FAILED", "1", "EMPTY_STACK"));
    }

    // The temporary server is destroyed at the end of this statement, so nothing listens at the
    // address it leaves behind.
    const std::string closedPort = support::LoopbackServer({}).address();
    for (const auto& [gateway, expected] : {std::pair{closedPort, "onIOError::7"}, {"ftp://x", "onSecurityError::"}}) {
        Config::set("gateway", gateway);
        call("Ask");
        // Here the failed call was the only one. It leaves the queue before the failure is
        // announced, so EMPTY_STACK precedes FAILED.
        EXPECT_THAT(outcome(), ElementsAre(testing::HasSubstr(expected), "EMPTY_STACK", "FAILED"));
    }
}

// The first call has no failure handler, so the second one's handler hears the refusal, and the
// second call still gets its own answer, 1, afterwards. A failure handler must therefore not
// assume that its own call has ended.
TEST_F(RemoteClientTest, ARefusalThatItsCallerDoesNotHandleGoesToTheOldestCallThatDoes) {
    call("Ask", R"({"response": {"error": "no"}})", false);
    call("Ask", R"({"response": 1})");
    call("Ask", R"({"response": 2})");
    EXPECT_THAT(outcome(), ElementsAre("RemoteClientError.VERIFY_ERROR::no", "FAILED", "1", "2", "EMPTY_STACK"));
}

TEST_F(RemoteClientTest, AQuietCallKeepsItsFailureToItselfAndHearsOfNoOther) {
    call("Fault", "{}", false);
    client.callQuietly("Crash", {}, {this, [this](const RemoteClientError& error) { heard.push_back(error.type); }});
    // FAILED belongs to the first call, whose fault does not go to the quiet call's handler
    // although that is the only one waiting. The quiet call then reports its own crash there,
    // without a second FAILED.
    EXPECT_THAT(outcome(), ElementsAre("FAILED", "RemoteClientError.CONNECTION_ERROR", "EMPTY_STACK"));
}

TEST_F(RemoteClientTest, AFullQueueRefusesNothingAndACancelledCallIsNeverSent) {
    for (int index = 0; index < 7; ++index) call("Ask", fmt::format(R"({{"response": {}}})", index).c_str());
    // Ids count from 0 in the order of the calls, so this removes the one that would have answered
    // 3.
    client.cancelCall(3);
    EXPECT_THAT(outcome(), ElementsAre("FULL_STACK", "FULL_STACK", "0", "1", "2", "4", "5", "6", "EMPTY_STACK"));
    EXPECT_EQ(received().size(), 6U);
}

TEST_F(RemoteClientTest, ACallbackMayCallAgainOrThrow) {
    allowUncaughtErrors();
    // The new call is queued before the exception leaves the callback. The queue is therefore not
    // empty when the first call fails, and EMPTY_STACK comes only after the second answer.
    const auto callAgain = [this] {
        call("Ask", R"({"response": 1})");
        throw Error("bad answer");
    };
    client.call("Ask", {}, {this, callAgain});
    EXPECT_THAT(outcome(), ElementsAre("FAILED", "1", "EMPTY_STACK"));
    EXPECT_THAT(uncaughtErrors, ElementsAre("bad answer"));
}

// A handler that throws may have taken half of the answer, or left a popup waiting for it; the alert's closing takes
// the server's state again. A quiet call hears of it through its own failure handler alone.
TEST_F(RemoteClientTest, AnAnswerThatItsHandlerCannotTakeFailsTheCall) {
    allowUncaughtErrors();
    const auto throwing = [](const auto&) { throw Error("cannot take it"); };
    const RemoteClient::Failed noted{this, [this](const RemoteClientError&) { heard.push_back("failed"); }};
    const RemoteClient::Failed throwingFailed{this, throwing};
    const struct {
        const char* name;
        std::function<void()> start;
        std::vector<std::string> expected;
    } cases[] = {
        {"answered",
         [&] {
             client.call("Ask", {}, {this, throwing}, noted);
         },
         {"EMPTY_STACK", "FAILED"}},
        {"refused",
         [&] { client.call("Ask", parseJson(R"({"response": {"error": "no"}})"), {}, throwingFailed); },
         {"EMPTY_STACK", "FAILED"}},
        {"answered quietly",
         [&] {
             client.callQuietly("Ask", {this, throwing}, noted);
         },
         {"failed", "EMPTY_STACK"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        each.start();
        EXPECT_EQ(outcome(), each.expected);
        // A handler that throws must not leave its call in the queue, where it would block those
        // behind it.
        EXPECT_TRUE(client.isIdle());
    }
}

TEST_F(RemoteClientTest, ACallGivenUpIsCancelledSoThatNothingOfItComesBack) {
    call("Hang", R"({"response": 1, "version_server": "8"})");
    advance(15'000);
    EXPECT_THAT(heard, IsEmpty());
    advance(500);
    // The server replies only now, after the call has been given up. Its late answer must not be
    // heard, nor may the version 8 in it be learnt, which the envelope of the next call shows.
    wakeServer();
    EXPECT_THAT(outcome(), ElementsAre(TIMED_OUT, "EMPTY_STACK", "FAILED"));
    call("Ask");
    outcome();
    EXPECT_FALSE(received().back().has("version_server"));
}

// The client has already reported the time-out when the request itself fails. With no call left in
// the queue to pin that failure on, it must be dropped and not announced again.
TEST_F(RemoteClientTest, TheLateFailureOfACallGivenUpRaisesNoSecondAlertEvenWithAnEmptyQueue) {
    const auto web = support::FakeWeb::install();
    web->hold();
    call("Ask", "{}", false);
    advance(15'500);
    EXPECT_THAT(heard, ElementsAre("EMPTY_STACK", "FAILED"));
    // The transport's own connect time-out, which comes after the client's.
    web->failNext();
    web->release();
    settle();
    EXPECT_THAT(heard, ElementsAre("EMPTY_STACK", "FAILED"));
}

TEST_F(RemoteClientTest, TheServersTimeOutIsKeptWithinBounds) {
    const auto web = installEchoingWeb();
    // The first value is the largest 32-bit signed integer. The second is 2 to the power 32 plus
    // 2000, which would become a harmless-looking 2000 if it were cut to 32 bits. 1e300 fits no
    // integer type, so the bound has to be applied before the conversion. 30000.9 loses its
    // fraction.
    const std::pair<const char*, Milliseconds> cases[] = {
        {R"({"timeout": 2147483647})", RemoteClient::MAX_TIMEOUT},
        {R"({"timeout": 4294969296})", RemoteClient::MAX_TIMEOUT},
        {R"({"timeout": 1e300})", RemoteClient::MAX_TIMEOUT},
        {R"({"timeout": 1})", RemoteClient::MIN_TIMEOUT},
        {R"({"timeout": -30000})", RemoteClient::MIN_TIMEOUT},
        {R"({"timeout": 30000.9})", 30'000},
    };
    for (const auto& [answer, expected] : cases) {
        call("Ask", answer);
        settle();
        heard.clear();
        // The hold starts only after the answer carrying the time-out has been taken, so it is the
        // second call that is timed with it.
        web->hold();
        call("Ask");
        advance(expected);
        EXPECT_THAT(heard, IsEmpty()) << answer;
        advance(500);
        EXPECT_THAT(heard, ElementsAre(TIMED_OUT, "EMPTY_STACK", "FAILED")) << answer;
        web->release();
        heard.clear();
    }
}

TEST_F(RemoteClientTest, OnlyAnAcceptedAnswerSetsTheTimeOutWhichCountsFromTheSend) {
    // The last answer fails its time check, so its 9 must not count; the timing below still
    // follows the 2000 ms of the first.
    for (const char* answer : {R"({"timeout": 2000.5})", R"({"timeout": 0})", R"({"timeout": 9, "time_check": 0})"}) {
        call("Ask", answer);
    }
    outcome();
    call("Hang");
    call("Hang");
    // The first call is given up by 2500 ms and only then is the second sent. Its own 2000 ms are
    // not over at 4500 but are by 5000. Counted from the moment of the call, both would have gone
    // together.
    advance(4500);
    EXPECT_THAT(heard, ElementsAre(TIMED_OUT, "FAILED"));
    advance(500);
    EXPECT_TRUE(client.isIdle());
}

TEST_F(RemoteClientTest, TheLateFailureOfAnAbandonedCallSparesTheNextOne) {
    const std::string gateway = Config::gateway();
    Config::set("gateway", "ftp://fails-in-the-next-turn");
    // This call goes out at once to the bad gateway, but its failure is reported only in a later
    // turn. By then it has been cancelled and the next call has taken its place, which must not be
    // charged with the failure.
    const int abandoned = call("Ask");
    Config::set("gateway", gateway);
    call("Ask", R"({"response": 1})");
    client.cancelCall(abandoned);
    EXPECT_THAT(outcome(), ElementsAre("1", "EMPTY_STACK"));
}

TEST_F(RemoteClientTest, WhatWaitsOnACallRunsOnceItLeavesTheQueueHoweverItLeaves) {
    allowUncaughtErrors();
    const auto web = installEchoingWeb();
    const auto queueOne = [&] {
        web->hold();
        return call("Ask");
    };
    const struct {
        const char* name;
        std::function<int()> start;
        std::function<void(int)> end;
        std::vector<std::string> expected;
    } cases[] = {
        {"answered, by a callback that throws",
         [this] {
             return client.call("Ask", {}, {this, [](const Value&) { throw Error("bad answer"); }});
         },
         {},
         {"EMPTY_STACK", "FAILED", "done"}},
        {"refused",
         [this] { return call("Ask", R"({"response": {"error": "no"}})"); },
         {},
         {"RemoteClientError.VERIFY_ERROR::no", "EMPTY_STACK", "done"}},
        // The alert comes first, so that nothing that waited behind a notice shows in between.
        {"failed",
         [&] {
             web->failNext();
             return call("Ask", "{}", false);
         },
         {},
         {"EMPTY_STACK", "FAILED", "done"}},
        {"timed out", queueOne, {}, {TIMED_OUT, "EMPTY_STACK", "FAILED", "done"}},
        {"cancelled in flight", queueOne, [this](int id) { client.cancelCall(id); }, {"EMPTY_STACK", "done"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const int id = each.start();
        // Registered before the network has had a turn, so the call is still in the queue. In
        // every case "done" comes last, after the callbacks, EMPTY_STACK and any alert.
        client.whenDone(id, {this, [this] { heard.push_back("done"); }});
        if (each.end) each.end(id);
        // Long enough to time out a call that is held; the others have ended by then, so no
        // time-out is expected of them.
        advance(15'500);
        web->release();
        settle();
        EXPECT_EQ(std::exchange(heard, {}), each.expected);
    }
    EXPECT_THAT(uncaughtErrors, ElementsAre("bad answer"));

    // Waiting behind another, and cancelled there; or already gone.
    web->hold();
    // The held call occupies the network, so the next one waits in the queue unsent. Cancelling
    // that one runs its "done" at once, and without EMPTY_STACK, since the first call is still
    // there.
    call("Ask");
    const int queued = call("Ask");
    client.whenDone(queued, {this, [this] { heard.push_back("done"); }});
    client.cancelCall(queued);
    EXPECT_THAT(heard, ElementsAre("done"));
    // An id that has already left the queue is not an error: the callback runs immediately.
    client.whenDone(queued, {this, [this] { heard.push_back("done again"); }});
    EXPECT_THAT(heard, ElementsAre("done", "done again"));
    web->release();
}

}  // namespace
}  // namespace vostrane
