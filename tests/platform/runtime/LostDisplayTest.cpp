// A window whose X display goes away, in a program of its own on an X server of the test's own.
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Files.h"
#include "platform/runtime/LostDisplay.h"
#include "support/Paths.h"
#include "support/WorldTest.h"

namespace platform {
namespace {

/// Long enough for a loaded machine, short enough that a program that spins for ever fails the test soon.
constexpr int PATIENCE_MS = 10'000;
constexpr int POLL_MS = 20;

/// A child process whose standard input and output are pipes and whose standard error goes to a file.
class Process {
public:
    Process(std::vector<std::string> words, const std::vector<std::string>& variables, const Path& errors) {
        std::vector<char*> arguments;
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        std::vector<std::string> environment = variables;
        const auto isGiven = [&](std::string_view variable) {
            const auto name = variable.substr(0, variable.find('=') + 1);
            return std::ranges::any_of(variables, [&](const std::string& given) { return given.starts_with(name); });
        };
        for (char** variable = environ; *variable; ++variable) {
            if (!isGiven(*variable)) environment.emplace_back(*variable);
        }
        std::vector<char*> pointers;
        for (std::string& variable : environment) pointers.push_back(variable.data());
        pointers.push_back(nullptr);

        std::array<int, 2> input{};
        std::array<int, 2> output{};
        if (pipe2(input.data(), O_CLOEXEC) != 0 || pipe2(output.data(), O_CLOEXEC) != 0) throw Error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        _failure = posix_spawnp(&_pid, arguments[0], &actions, nullptr, arguments.data(), pointers.data());
        if (_failure != 0) _pid = 0;
        posix_spawn_file_actions_destroy(&actions);
        close(input[0]);
        close(output[1]);
        _input = input[1];
        _output = output[0];
    }

    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    ~Process() {
        if (_pid > 0 && kill(_pid, SIGKILL) == 0) waitpid(_pid, nullptr, 0);
        close(_input);
        close(_output);
    }

    bool started() const { return _failure == 0; }

    /// The next line of standard output, without its end; none when none comes in time.
    std::optional<std::string> readLine() {
        std::string line;
        for (char letter = 0; letter != '\n';) {
            pollfd ready{.fd = _output, .events = POLLIN};
            if (poll(&ready, 1, PATIENCE_MS) != 1 || read(_output, &letter, 1) != 1) return std::nullopt;
            if (letter != '\n') line += letter;
        }
        return line;
    }

    void writeLine() const { EXPECT_EQ(write(_input, "\n", 1), 1); }

    void signal(int number) const { kill(_pid, number); }

    /// The wait status; none when the process has not ended in time.
    std::optional<int> end() {
        for (int waited = 0; waited < PATIENCE_MS; waited += POLL_MS) {
            int status = 0;
            if (waitpid(_pid, &status, WNOHANG) == _pid) {
                _pid = 0;
                return status;
            }
            usleep(POLL_MS * 1000);
        }
        return std::nullopt;
    }

private:
    pid_t _pid = 0;
    int _failure = 0;
    int _input = -1;
    int _output = -1;
};

class LostDisplayTest : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directory(package);
        // The server writes the number of the display that it found free.
        server.emplace(
            std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0", "320x240x24", "-nolisten", "tcp"},
            std::vector<std::string>{}, folder.path() / "server.txt");
        if (!server->started()) GTEST_SKIP() << "Xvfb is not installed";
        const auto display = server->readLine();
        ASSERT_TRUE(display) << readFile(folder.path() / "server.txt");
        window.emplace(std::vector<std::string>{support::buildFolder() / "tests/window_program", "--size", "320x240",
                                                "--package", package, "--storage", folder.path(), "holdEnd=1"},
                       std::vector<std::string>{"DISPLAY=:" + *display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"},
                       errors);
        ASSERT_EQ(window->readLine(), "open") << readFile(errors);
    }

    void stopServer() {
        server->signal(SIGTERM);
        ASSERT_TRUE(server->end());
    }

    /// The exit status of the window's program; 128 and the number of the signal that ended it; or -1 when it did not
    /// end by itself in time.
    int exitStatus() {
        const std::optional<int> status = window->end();
        if (!status) return -1;
        return WIFEXITED(*status) ? WEXITSTATUS(*status) : 128 + WTERMSIG(*status);
    }

    support::TemporaryFolder folder;
    const Path package = folder.path() / "package";
    const Path errors = folder.path() / "errors.txt";
    std::optional<Process> server;
    std::optional<Process> window;
};

TEST_F(LostDisplayTest, ADisplayLostWhileTheProgramRunsEndsItAsAFailure) {
    stopServer();
    EXPECT_EQ(exitStatus(), LostDisplay::EXIT_STATUS);
    EXPECT_THAT(readFile(errors), testing::HasSubstr("the connection to the display"));
}

TEST_F(LostDisplayTest, ADisplayLostWhileTheProgramEndsLeavesItsStatus) {
    window->signal(SIGTERM);
    ASSERT_EQ(window->readLine(), "ended");
    stopServer();
    window->writeLine();
    EXPECT_EQ(exitStatus(), EXIT_SUCCESS);
    EXPECT_THAT(readFile(errors), testing::HasSubstr("the connection to the display"));
}

}  // namespace
}  // namespace platform
