/*
 * Reads the command line, then runs a GameServer behind an HttpListener until SIGINT or SIGTERM
 * arrives. The listener works on its own threads while the main thread only waits for the signal.
 * Exceptions on the main thread end up in `main`, which prints them to standard error and returns
 * a failure code.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>

#include "server/HttpListener.h"

namespace {

using namespace server;

constexpr int DEFAULT_PORT = 8080;
constexpr int MAX_PORT = 65'535;

Path userDataFolder() {
    // A variable that is set but empty counts as unset. With only HOME=/root, the database
    // defaults to /root/.local/share/vostrane/server.sqlite.
    if (const char* folder = std::getenv("XDG_DATA_HOME"); folder && *folder) return folder;
    const char* home = std::getenv("HOME");
    return home ? Path(home) / ".local" / "share" : Path(".");
}

void serveUntilStopped(const ServerOptions& options, int port) {
    // Blocked before any thread starts, so that they all inherit the mask and only `sigwait` takes the signals.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // Declared before the listener and so destroyed after it: the listener's threads have ended by
    // the time the game they call goes away.
    GameServer game(options, std::make_shared<SystemClock>());
    const HttpListener listener(game, port);
    // The only line on standard output: scripts wait for it and read the address from it.
    fmt::print("{}\n", listener.address());
    // Standard output is fully buffered when it goes to a pipe, so without this a waiting script
    // would not see the address.
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // These are the defaults, which the options below overwrite in place. The data folder is
        // found beside the executable, not in the working directory.
        ServerOptions options{
            .dataFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "server-data",
            .databaseFile = userDataFolder() / "vostrane" / "server.sqlite"};
        int port = DEFAULT_PORT;
        CLI::App app("Vostrane's development server. It listens on loopback only, and prints its address when ready.");
        app.option_defaults()->always_capture_default();
        app.add_option("--port", port, "Port to listen on; 0 takes a free one")->check(CLI::Range(0, MAX_PORT));
        app.add_option("--db", options.databaseFile, "SQLite file of the accounts");
        app.add_option("--data", options.dataFolder, "Folder of the game's data and pictures");
        app.add_flag("--allow-cheats", options.allowCheats, "Answer CheatJumpTime");
        app.add_flag("--lite", options.lite, "Serve clients that run with lite=true");
        // Returns from `main` by itself on a bad argument or on --help, so the server starts only
        // after a successful parse.
        CLI11_PARSE(app, argc, argv);
        serveUntilStopped(options, port);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "vostrane-server: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
