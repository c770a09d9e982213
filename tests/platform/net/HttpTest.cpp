/*
 * Checks HttpClient against a real server on the loopback interface, and time limits and remoting
 * calls against a FakeWeb that takes the place of the network. An answer comes through a callback
 * run by the event loop after the request was sent, so a test first waits with waitForIo(), or
 * with settle() and advance() where the network is fake, and then looks at what was heard. Each
 * callback names an owner beside the function to run.
 */
#include "platform/net/RemotingConnection.h"
#include "support/FakeWeb.h"
#include "support/LoopbackServer.h"
#include "support/WorldTest.h"

namespace platform {
namespace {

using Failure = HttpResponse::Failure;

/// Far more than one poll reads.
constexpr std::size_t LONG_BODY_SIZE = std::size_t{32} << 20;

class HttpTest : public support::WorldTest {
public:
    // Turns the asynchronous send() into a plain call. The first expectation holds that the
    // callback does not run inside send() itself; the wait then runs until it has. When no answer
    // comes, a default response is returned, so the test fails on its expectations and an empty
    // optional is never read.
    HttpResponse fetch(const HttpRequest& request) {
        std::optional<HttpResponse> answer;
        HttpClient::getInstance().send(request, {this, [&](const HttpResponse& response) { answer = response; }});
        EXPECT_FALSE(answer);
        EXPECT_TRUE(waitForIo([&] { return answer.has_value(); }));
        return answer.value_or(HttpResponse{});
    }

    // The server's whole behaviour, chosen by path. For the two 302 answers the second field is
    // the place to go to, not a page, and a path that is not listed ends as 404.
    static HttpResponse serve(const HttpRequest& request) {
        if (request.url == "/echo") return {200, request.contentType + ":" + *request.body};
        if (request.url == "/long") return {200, std::string(LONG_BODY_SIZE, 'x')};
        if (request.url == "/moved") return {302, "/echo"};
        if (request.url == "/escape") return {302, "file:///etc/passwd"};
        return {404};
    }

    support::LoopbackServer server{serve};
};

TEST_F(HttpTest, CarriesBinaryBodiesAndStatuses) {
    // The length is given because a string made from the pointer alone would end at the zero byte
    // and hold just "a".
    const std::string body("a\0b", 3);
    EXPECT_EQ(fetch({server.address() + "/echo", body, "text/x"}).body, "text/x:" + body);
    // The 302 names the bare path "/echo", so the client has to complete it with the address of
    // the server that sent it.
    EXPECT_TRUE(fetch({server.address() + "/moved"}).ok());
    EXPECT_EQ(fetch({server.address() + "/nothing"}).problem(), "HTTP 404");
}

TEST_F(HttpTest, SpeaksOnlyHttpAndHttps) {
    EXPECT_EQ(fetch({"file:///etc/passwd"}).failure, Failure::Security);
    // The first address is plain http and passes; only the redirect leads to a file. The rule on
    // schemes therefore has to be applied again to the target of a redirect.
    EXPECT_EQ(fetch({server.address() + "/escape"}).failure, Failure::Security);
}

TEST_F(HttpTest, TellsHowMuchOfAnAnswerHasArrived) {
    auto& http = HttpClient::getInstance();
    // The empty callback is allowed: this test asks for the progress by number and never waits for
    // the answer.
    const HttpRequestId id = http.get(server.address() + "/long", {});
    // The body is 32 * 1048576 = 33554432 bytes, so the wait ends with a part of it read and
    // cancel() meets a request that is still running.
    ASSERT_TRUE(waitForIo([&] { return http.progress(id).loaded > 0; }));
    EXPECT_EQ(http.progress(id).total, LONG_BODY_SIZE);
    http.cancel(id);
    EXPECT_EQ(http.progress(id).loaded, 0);
}

TEST_F(HttpTest, ACancelledRequestAndAGoneOwnerHearNothing) {
    auto& http = HttpClient::getInstance();
    const auto complain = [] { ADD_FAILURE(); };
    http.cancel(http.get(server.address() + "/echo", {this, complain}));
    // No variable keeps this owner, so it is gone before the loop can deliver the answer.
    http.get(server.address() + "/echo", {create<Object>(), complain});
    // Waits until no transfer is left, since an answer delivered by mistake would otherwise come
    // after the test had ended and go unseen.
    EXPECT_TRUE(waitForIo([] { return !EventLoop::getInstance().isIoBusy(); }));
}

// While the web holds its answers, only the test's clock moves. At 999 ms nothing may be heard,
// and 1 ms more reaches the limit of 1000. After the release the request without a limit still
// gets its answer, while the one that timed out must not be heard a second time.
TEST_F(HttpTest, ARequestThatRunsOutOfItsTimeIsCancelledAndFails) {
    const auto web = support::FakeWeb::install();
    web->serve("http://server/", "answer");
    web->hold();
    std::vector<std::string> heard;
    const HttpCallback keep{this, [&](const HttpResponse& response) {
                                heard.push_back(response.ok() ? response.body : response.problem());
                            }};
    auto& http = HttpClient::getInstance();
    http.send({.url = "http://server/slow", .timeout = 1000}, keep);
    http.send({.url = "http://server/unbounded"}, keep);
    advance(999);
    EXPECT_THAT(heard, testing::IsEmpty());
    advance(1);
    EXPECT_THAT(heard, testing::ElementsAre("no answer within 1000 ms"));
    web->release();
    settle();
    EXPECT_THAT(heard, testing::ElementsAre("no answer within 1000 ms", "answer"));

    // The reverse order: the answer comes first, and passing the time limit afterwards must not
    // add a failure.
    http.send({.url = "http://server/quick", .timeout = 1000}, keep);
    settle();
    advance(1000);
    EXPECT_THAT(heard, testing::ElementsAre("no answer within 1000 ms", "answer", "answer"));
}

using RemotingTest = support::WorldTest;

TEST_F(RemotingTest, EveryCallEndsInExactlyOneWay) {
    const RemotingMessage call{"", "/1"};
    const auto answer = [](const RemotingMessage& message) {
        return HttpResponse{200, RemotingPacket{.messages = {message}}.encode()};
    };
    // The number 15464 is the start of "<html>" read as a two-byte version, high byte first: "<"
    // is 60 and "h" is 104, and 60 * 256 + 104 = 15464.
    const std::pair<HttpResponse, std::string> cases[] = {
        {answer(call.result(12)), "result 12"},
        {answer(call.fault("X", "no such method")), "fault no such method"},
        {answer(RemotingMessage{"", "/2"}.result(12)), "status error"},
        {{200, "<html>"}, "asyncError not an AMF packet: version 15464"},
        {{503}, "netStatus HTTP 503"},
        {support::FakeWeb::refused(), "ioError 7"},
        {{.failure = Failure::Security, .errorId = 60}, "securityError 60"},
    };
    const auto web = support::FakeWeb::install();
    // A new connection for each case numbers its first call 1, which is what "/1" answers and "/2"
    // does not. All five events and both responders write to one list, so a call that ended in two
    // ways would fail as surely as one that ended in none.
    for (const auto& [response, expected] : cases) {
        std::vector<std::string> heard;
        RemotingConnection connection;
        for (const char* type : {"status", "asyncError", "netStatus", "ioError", "securityError"}) {
            connection.addEventListener(
                type, this, [&](RemotingErrorEvent& event) { heard.push_back(event.type() + " " + event.detail); });
        }
        web->failNext(response);
        connection.connect("http://server/gateway");
        connection.call("farm.Count", {},
                        {{this, [&](const Value& result) { heard.push_back("result " + result.toText()); }},
                         {this, [&](const std::string& text) { heard.push_back("fault " + text); }}});
        settle();
        EXPECT_THAT(heard, testing::ElementsAre(expected));
    }
}

TEST_F(RemotingTest, ACancelledCallEndsInNoWayAndLeavesTheOthersAlone) {
    const auto web = support::FakeWeb::install();
    web->hold();
    std::vector<std::string> heard;
    RemotingConnection connection;
    for (const char* type : {"status", "asyncError", "netStatus", "ioError", "securityError"}) {
        connection.addEventListener(type, this, [&](RemotingErrorEvent& event) {
            heard.push_back(std::to_string(event.callNumber) + " " + event.type());
        });
    }
    connection.connect("http://server/gateway");
    const RemotingConnection::Responder responder{{this, [&](const Value&) { heard.emplace_back("result"); }},
                                                  {this, [&](const std::string&) { heard.emplace_back("fault"); }}};
    // Both calls are made while answers are held back, so the first is still open when it is
    // cancelled. The second cancel() of the same number has to do nothing. No answer was set up
    // for the gateway, so the call that is kept ends as an ioError, and the number in the text
    // shows which call it was.
    const int cancelled = connection.call("farm.Count", {}, responder);
    const int kept = connection.call("farm.Count", {}, responder);
    connection.cancel(cancelled);
    connection.cancel(cancelled);
    web->release();
    settle();
    EXPECT_THAT(heard, testing::ElementsAre(std::to_string(kept) + " ioError"));
}

}  // namespace
}  // namespace platform
