/// The base of every test that needs singletons or time: a fresh world with a manual clock and no window.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Error.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Files.h"

/// Expects `statement` to throw an Error whose message holds `text`.
#define EXPECT_ERROR(statement, text) \
    EXPECT_THAT(::support::errorOf([&] { statement; }), ::testing::HasSubstr(std::string(text)))

namespace support {

/// The message of the Error that `work` throws; empty when it throws none.
std::string errorOf(const std::function<void()>& work);

/// A new empty folder, removed with its content at the end.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const platform::Path& path() const { return _path; }

private:
    platform::Path _path;
};

/// The application and storage folders are empty temporary ones, chance is seeded, the time zone is UTC, and an
/// uncaught error fails the test. The fixture is an Object, so `this` can own listeners and callbacks.
class WorldTest : public testing::Test, public platform::Object {
public:
    WorldTest();
    ~WorldTest() override;

    /// Ends every singleton and opens a new world on the same folders and clock, as a restart of the program does.
    void restartWorld();

    /// Runs what is due without moving the clock.
    void settle();

    /// Moves the clock, stopping at every timer on the way. No frames.
    void advance(platform::Milliseconds duration);

    /// Moves the clock frame by frame, with the timers in between.
    void stepFrames(int count = 1);

    /// Steps frames until `done` holds; false when `maxFrames` were not enough.
    bool stepUntil(const std::function<bool()>& done, int maxFrames = 600);

    /// Lets real input and output go on, the clock standing still, until `done` holds; false after 20 real seconds.
    bool waitForIo(const std::function<bool()>& done);

    /// From now on uncaught errors are only collected in `uncaughtErrors`.
    void allowUncaughtErrors() { _uncaughtErrorsAllowed = true; }

    /// Whether a line of the log holds `text`.
    bool wasLogged(std::string_view text) const;

    void writePackageFile(const platform::Path& relative, std::string_view content) const;

    TemporaryFolder folder;
    std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
    std::vector<std::string> logLines;
    std::vector<std::string> uncaughtErrors;

protected:
    /// One frame's work; a rig with a screen also animates and draws here.
    virtual void runFrame();

private:
    std::unique_ptr<platform::SingletonScope> _scope;
    platform::Object _errorWatcher;
    std::int64_t _frameCount = 0;
    bool _uncaughtErrorsAllowed = false;
};

}  // namespace support
