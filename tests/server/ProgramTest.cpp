// The server as a program of its own, over real HTTP.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/core/Convert.h"
#include "platform/core/Xml.h"
#include "platform/net/RemotingConnection.h"
#include "server/GameServer.h"
#include "support/Paths.h"
#include "support/WorldTest.h"

namespace server {
namespace {

// Runs the server as a child process. The constructor blocks until the child has printed its first
// line, which becomes `address`, or has closed its output. The destructor kills a child that still
// runs.
class ServerProcess {
public:
    explicit ServerProcess(const Path& database) {
        std::vector<std::string> words = {
            support::buildFolder() / "vostrane-server", "--port=0", "--db", database, "--data",
            support::sourceFolder() / "content/server"};
        std::vector<char*> arguments;
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);

        int output[2];
        if (pipe(output) != 0) throw Error("cannot make a pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        const int failure = posix_spawn(&_pid, arguments[0], &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // The parent gives up its copy of the write end before it reads. Otherwise a child that
        // dies without printing a line would leave the loop below waiting for ever.
        close(output[1]);
        for (char letter = 0; read(output[0], &letter, 1) == 1 && letter != '\n';) address += letter;
        close(output[0]);
        if (failure != 0) throw Error("cannot start {}", words[0]);
    }

    ~ServerProcess() { stop(SIGKILL); }

    /// Answers the wait status.
    int stop(int signal) {
        int status = -1;
        // The pid becomes 0 once the child is signalled, so that a later stop, such as the
        // destructor's after a test's own, cannot hit another process that was given the same pid.
        // That later stop returns -1.
        if (_pid > 0 && kill(_pid, signal) == 0) waitpid(std::exchange(_pid, 0), &status, 0);
        return status;
    }

    std::string address;

private:
    pid_t _pid = 0;
};

class ProgramTest : public support::WorldTest {
public:
    void send(const char* method, Value args, Callback<void(const Value&)> onAnswer) {
        // Connected anew for each call, since a restarted server may have another address.
        connection.connect(process->address + "/gateway?uid=1001");
        connection.call("vostrane.Proxy", {Value::map({{"method", method}, {"args", std::move(args)}, {"id", 0}})},
                        {.onResult = std::move(onAnswer)});
    }

    Value logIn() {
        Value response;
        send("Init", {}, {this, [&](const Value& answer) { response = answer["response"]; }});
        EXPECT_TRUE(waitForIo([&] { return response.isMap(); }));
        return response;
    }

    static int seedsOf(const Value& session) {
        const Xml document = Xml::parse(session["profile"]["profile"].asText());
        return toInt32(document.select("profile/inventory/stock/*[@id='semence_0']").at(0).text());
    }

    const Path database = folder.path() / "server.sqlite";
    std::optional<ServerProcess> process{database};
    RemotingConnection connection;
};

TEST_F(ProgramTest, KilledAmidPurchasesItLosesNoneThatItAcknowledged) {
    constexpr int BUYERS = 4;
    const Value before = logIn();
    int acknowledged = 0;
    // Several buyers at once keep the server inside a transaction when the signal comes.
    std::function<void()> buy = [&] {
        const auto onAnswer = [&](const Value& answer) {
            ASSERT_EQ(answer["response"], true);
            // The signal goes out from inside an answer, while other buyers' calls may still be
            // under way. A purchase sent after it gets no result, so each chain of purchases ends
            // and the wait for idle I/O can finish.
            if (++acknowledged == 25) process->stop(SIGKILL);
            buy();
        };
        send("BuyItem", Value::map({{"id", "semence_0"}, {"time", before["tick"]}}), {this, onAnswer});
    };
    for (int buyer = 0; buyer < BUYERS; ++buyer) buy();
    ASSERT_TRUE(waitForIo([] { return !EventLoop::getInstance().isIoBusy(); }));
    ASSERT_GE(acknowledged, 25);

    process.emplace(database);
    const int kept = seedsOf(logIn()) - seedsOf(before);
    EXPECT_GE(kept, acknowledged);
    // A purchase can be stored although its answer was lost, at most one for each buyer: with 25
    // acknowledged, the profile must have gained 25 to 29 seeds.
    EXPECT_LE(kept, acknowledged + BUYERS);
}

TEST_F(ProgramTest, ListensOnLoopbackRefusesHugeBodiesAndEndsCleanly) {
    EXPECT_THAT(process->address, testing::StartsWith("http://127.0.0.1:"));
    std::optional<int> status;
    const HttpRequest huge{process->address + "/gateway?uid=1", std::string(2 * GameServer::MAX_BODY_SIZE, 'x'),
                           std::string(RemotingPacket::CONTENT_TYPE)};
    HttpClient::getInstance().send(huge, {this, [&](const HttpResponse& response) { status = response.status; }});
    waitForIo([&] { return status.has_value(); });
    EXPECT_EQ(status, 413);
    // A wait status of 0 means that the process exited by itself with code 0. Death by the signal
    // would give another value.
    EXPECT_EQ(process->stop(SIGTERM), 0);
}

}  // namespace
}  // namespace server
