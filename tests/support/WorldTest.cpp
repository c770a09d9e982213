/*
 * Builds and ends the world of a test, and drives its time by hand. Time moves only through the
 * manual clock: advance jumps from timer to timer and lets settle run what has become due, while
 * stepFrames adds a frame's work after each such move. The clock and folders belong to the
 * fixture, so they outlive a restart of the singletons. Log lines and uncaught errors are
 * collected in the fixture for the test to read.
 */
#include "support/WorldTest.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <limits>

#include "platform/core/Environment.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace support {

using namespace platform;

std::string errorOf(const std::function<void()>& work) {
    try {
        // Only an Error is turned into text; another exception passes through to the test
        // framework.
        work();
    } catch (const Error& error) {
        return error.what();
    }
    return {};
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "vostrane-XXXXXX";
    // mkdtemp writes the real name over the X's in place, so the pattern is the folder's path only
    // after this call.
    if (!mkdtemp(pattern.data())) throw Error("cannot make the folder {}", pattern);
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // The overload with an error code does not throw for a file that cannot be removed, which
    // matters in a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

WorldTest::WorldTest() {
    setenv("TZ", "UTC", 1);
    tzset();
    log::setSink([this](log::Level, std::string_view line) { logLines.emplace_back(line); });
    restartWorld();
}

WorldTest::~WorldTest() {
    dropCallbacks();
    // The scope ends while the sink is still set, so lines logged by ending singletons are kept.
    // The sink captures this fixture and has to go before logLines does.
    _scope.reset();
    log::setSink({});
    if (HasFailure()) {
        for (const std::string& line : logLines) fmt::print("log: {}\n", line);
    }
}

void WorldTest::restartWorld() {
    // Assigning the new scope directly would build it while the old one still lived, so the old
    // one is ended first.
    _scope.reset();
    _scope = std::make_unique<SingletonScope>();
    Random::getInstance().seed(1);

    auto& environment = Environment::getInstance();
    environment.applicationFolder = folder.path() / "package";
    environment.storageFolder = folder.path() / "storage";
    std::filesystem::create_directories(environment.applicationFolder);
    std::filesystem::create_directories(environment.storageFolder);

    auto& loop = EventLoop::getInstance();
    loop.setClock(clock);
    const auto onUncaught = [this](UncaughtErrorEvent& event) {
        uncaughtErrors.push_back(event.message);
        if (!_uncaughtErrorsAllowed) ADD_FAILURE() << "uncaught error: " << event.message;
    };
    loop.addEventListener(UncaughtErrorEvent::UNCAUGHT_ERROR, &_errorWatcher, onUncaught,
                          std::numeric_limits<int>::max());
}

void WorldTest::settle() {
    constexpr int MAX_TURNS = 100'000;
    auto& loop = EventLoop::getInstance();
    for (int turn = 0; turn < MAX_TURNS; ++turn) {
        // Input and output come first, since they may post tasks. The loop ends when no task is
        // due at or before the present time; tasks that keep reposting themselves hit the limit
        // and throw.
        loop.pollIo(0);
        const auto due = loop.nextDueTime();
        if (!due || *due > clock->now()) return;
        loop.runDueTasks();
    }
    throw Error("tasks keep posting tasks without end");
}

void WorldTest::advance(Milliseconds duration) {
    const Milliseconds end = clock->now() + duration;
    settle();
    while (clock->now() < end) {
        // With timers at 30 and 70, advance(100) from 0 stops at 30, 70 and 100. A timer set on
        // the way is honoured too, because the next due time is asked anew each round.
        clock->advance(std::min(EventLoop::getInstance().nextDueTime().value_or(end), end) - clock->now());
        settle();
    }
}

void WorldTest::stepFrames(int count) {
    const auto timeOf = [](std::int64_t frame) { return frame * 1000 / EventLoop::FRAMES_PER_SECOND; };
    for (int frame = 0; frame < count; ++frame, ++_frameCount) {
        // Taking the difference of two rounded times keeps the rounding from adding up: at 30
        // frames a second the steps are 33, 33 and 34 ms, exactly 100 for three frames.
        advance(timeOf(_frameCount + 1) - timeOf(_frameCount));
        runFrame();
    }
}

bool WorldTest::stepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (done()) return true;
        stepFrames();
    }
    return done();
}

bool WorldTest::waitForIo(const std::function<bool()>& done) {
    constexpr Milliseconds PATIENCE = 20'000;
    constexpr Milliseconds SLICE = 5;
    const SystemClock real;
    // The manual clock stays put, so patience is measured on a real one. Each slice waits for
    // input and output, and settle then runs what that made due.
    for (settle(); !done(); settle()) {
        if (real.now() > PATIENCE) return false;
        EventLoop::getInstance().pollIo(SLICE);
    }
    return true;
}

bool WorldTest::wasLogged(std::string_view text) const {
    return std::ranges::any_of(logLines, [&](const std::string& line) { return line.find(text) != line.npos; });
}

void WorldTest::writePackageFile(const Path& relative, std::string_view content) const {
    writeFile(Environment::getInstance().applicationFolder / relative, content);
}

void WorldTest::runFrame() {
    EventLoop::getInstance().runFrame();
}

}  // namespace support
