// Hours of play leave nothing behind. scripts/soak makes the long run, through VOSTRANE_HOURS.
#include "support/Farmer.h"
#include "vostrane/player/MyProfile.h"

#if defined(__SANITIZE_ADDRESS__)
/// From the sanitizer's run-time library, whose allocator the C library's own figures do not see.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();  // NOLINT
#endif

namespace vostrane {
namespace {

constexpr Milliseconds MINUTE = 60'000;
constexpr Milliseconds HOUR = 60 * MINUTE;

struct Gauge {
    const char* name;
    std::size_t (*read)();
    /// What the traffic of the moment and the player's progress account for.
    std::size_t slack;
};

#if defined(__SANITIZE_ADDRESS__)
std::size_t heapKiB() {
    return __sanitizer_get_current_allocated_bytes() / 1024;
}
#else
/// Only the sanitizer's allocator tells; a build without it reads the other gauges.
std::size_t heapKiB() {
    return 0;
}
#endif

constexpr std::array GAUGES{
    Gauge{"nodes", [] { return static_cast<std::size_t>(DisplayObject::liveCount()); }, 100},
    Gauge{"listeners", EventDispatcher::liveListenerCount, 100},
    Gauge{"textures", support::Robot::liveTextureCount, 5},
    Gauge{"heap KiB", heapKiB, 1024},
};

using Readings = std::array<std::size_t, GAUGES.size()>;

class Endurance : public support::Farmer {
protected:
    /// Plays a mission to its end, looks at every screen, and reads the gauges on the open farm.
    Readings playRound() {
        workUntilMissionEnds();
        returnToFarm();
        visitScreens();
        setActive(false);
        setActive(true);
        loseContext();
        play(2000);
        returnToFarm();
        draw();

        forgetHistory();
        Readings readings;
        std::ranges::transform(GAUGES, readings.begin(), [](const Gauge& gauge) { return gauge.read(); });
        fmt::print("minute {:3}:", clock->now() / MINUTE);
        for (std::size_t each = 0; each < GAUGES.size(); ++each)
            fmt::print("  {} {}", GAUGES[each].name, readings[each]);
        fmt::print("\n");
        return readings;
    }

private:
    void workUntilMissionEnds() {
        constexpr int FIELDS = 6;
        constexpr int FRAMES_BETWEEN_LOOKS = 5;
        returnToFarm();
        while (hasMission()) {
            if (popUps().empty()) {
                tryOrder(FIELDS);
            } else {
                leaveTopPopUp();
            }
            // Slow frames, for the same game time at a part of the cost.
            for (int frame = 0; frame < FRAMES_BETWEEN_LOOKS; ++frame) {
                advance(1000);
                stepFrames();
            }
        }
    }

    void visitScreens() {
        visit([this] { tapBuilding("dalleDecorAgrishop"); },
              {"btnTracteur", "btnMachines", "btnSemences", "btnEngrais"});
        visit([this] { tapOn("btnProfile"); }, {"btnSuccess", "btnStat"});
        for (const char* button : {"btnCoins", "btnGift", "btnCredits", "mcMission/btnMore"}) {
            visit([&] { tapOn(button); });
        }
        visit([this] { tapBuilding("dalleDecorFactorySugar"); });
        visit([this] { drag({700, 300}, {100, 500}); });
    }

    void visit(const std::function<void()>& open, const std::vector<std::string>& tabs = {}) {
        open();
        play(500);
        for (const std::string& tab : tabs) tapOn(tab);
        draw();
        returnToFarm();
    }
};

TEST_F(Endurance, NodesListenersTexturesAndHeapStayLevel) {
    // Without the setting: two rounds to fill the caches, and two to watch.
    const int hours = support::settingOr("VOSTRANE_HOURS", 0);
    device = Device::Android;
    startGame();

    Readings highest{};
    for (int round = 0; round < 2 || (hours > 0 && clock->now() < HOUR); ++round) {
        std::ranges::transform(highest, playRound(), highest.begin(), std::ranges::max);
    }
    for (int round = 0; round < 2 || clock->now() < hours * HOUR; ++round) {
        const Readings now = playRound();
        for (std::size_t each = 0; each < GAUGES.size(); ++each) {
            EXPECT_LE(now[each], highest[each] + GAUGES[each].slack) << GAUGES[each].name;
        }
    }
    fmt::print("{} missions won\n", profile().gameMgr().getMissionMgr().getNbMissionWin());
}

}  // namespace
}  // namespace vostrane
