// The real game, played by the robot with a stopwatch. Each case writes what it read to bench-<case>.json in the build
// folder; report.py runs each several times, in a process of its own, and works out the figures.

#include <cmath>
#include <numbers>

#include "BareFrame.h"
#include "PeakMemory.h"
#include "PopUpTour.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Json.h"
#include "platform/display/Gpu.h"
#include "platform/display/GpuPicture.h"
#include "support/Paths.h"
#include "support/Robot.h"
#include "vostrane/gui/social/FriendsInvitationModule.h"
#include "vostrane/map/LvlDParser.h"
#include "vostrane/map/MobileMgr.h"
#include "vostrane/player/MyProfile.h"
#include "vostrane/shell/EngineMap.h"
#include "vostrane/shell/EnginePopups.h"
#include "vostrane/shell/EngineStage.h"
#include "vostrane/shell/VostraneGameEngine.h"

namespace vostrane {
namespace {

using bench::BareFrame;
using bench::millisecondsToFinish;

/// A resident of the local network who is past the tutorial and has a quiz to answer.
constexpr const char* FARMER = "1005";
constexpr int FARM_SIDE = 6;
constexpr int MOST_START_FRAMES = 60 * EventLoop::FRAMES_PER_SECOND;
constexpr int SCROLL_FRAMES = 10 * EventLoop::FRAMES_PER_SECOND;
/// A popup has grown to its size, and has its answer from the server, in half of these.
constexpr int OPENING_FRAMES = EventLoop::FRAMES_PER_SECOND / 2;

void report(std::string_view name, const Value& readings) {
    writeFile(support::buildFolder() / fmt::format("bench-{}.json", name), toJson(readings));
}

class Game : public support::Robot {
protected:
    /// On a tablet, because a desktop has no friends.
    void startBusyFarm() {
        device = Device::Android;
        launch();
        tapOn("btnFacebook");
        tapSocial(fmt::format("user_{}", FARMER));
        waitUntil([] { return engine().stage().isInGame(); }, "the town");
        startMission("mission_2");
        forEachField([this](int i, int j) { orderStep(i, j); });
        closePopUps();
        for (std::size_t car = 0; car < MobileMgr::MAX_CAR_COUNT; ++car) {
            traffic().spawnCar();
            play(300);
        }
        Mixer::getInstance().setOutputAttached(true);
        // A player's screen has been drawn long before the first drag. The robot's frames draw nothing, and the first
        // drawing fills the texts' pictures, the overlay and the driver's shaders, which every later frame and the
        // twins, drawn after their frames, find ready: it is paid at the start, not by a scrolling frame.
        draw();
    }

    /// A finger drags the town round a figure of eight. Every frame is followed by its bare twin.
    Value scroll() {
        const Point middle{stage().stageWidth() / 2.0, stage().stageHeight() / 2.0};
        Value frames;
        press(middle);
        for (int frame = 1; frame <= SCROLL_FRAMES; ++frame) {
            fillTheRoads();
            const double turn = 2 * std::numbers::pi * frame / SCROLL_FRAMES;
            const double ours = timeFrame([&] {
                moveTo(middle + Point{std::sin(turn) * SCROLL_REACH.x, std::sin(2 * turn) * SCROLL_REACH.y});
                // A drag stops the traffic, which would make these frames cheaper than those between two drags.
                engine().stage().switchPause(false);
            });
            const BareFrame twin;
            const double bare = millisecondsToFinish([&] { twin.draw(); });
            frames.push(Value::map({{"ours", ours}, {"bare", bare}, {"draw_calls", twin.drawCalls()}}));
        }
        release(middle);
        return frames;
    }

    /// Guards the figures against a scene that has become lighter than they claim.
    void expectTheWholeScene() {
        int atWork = 0;
        forEachField([&](int i, int j) { atWork += field(i, j).inProgress() || field(i, j).isWaiting() ? 1 : 0; });
        EXPECT_GE(atWork, FARM_SIDE * FARM_SIDE / 2);
        EXPECT_TRUE(sees("coinCounter"));
        EXPECT_EQ(findAll("mcFriendsInvitationModule/mcFirstName").size(), FriendsInvitationModule::MAX_NB_BTNS);
        EXPECT_THAT(popUps(), testing::IsEmpty());
    }

    /// From the frame that asks for the popup on.
    void timeOpening(const bench::PopUpVisit& visit) {
        Value frames = Value::list({timeFrame(visit.open)});
        // Checked at once: a wait notice with no call in flight is closed by the next second's tick.
        EXPECT_THAT(popUps(), testing::Contains(visit.popup));
        while (frames.size() < OPENING_FRAMES) frames.push(timeFrame([] {}));
        openings.set(visit.popup + visit.variant, std::move(frames));
    }

    /// Everything that the loop does for a frame: input, timers, answers from the server, animation, drawing, sound.
    /// The server runs in this process but on no device: it answers the requests of a frame after the frame, and the
    /// game takes the answers in the next one, as over a network.
    double timeFrame(const std::function<void()>& input) {
        web->hold();
        const double duration = millisecondsToFinish([&] {
            input();
            stepFrames();
            draw();
            Mixer::getInstance().mix(_samples);
        });
        web->release();
        noteTextures();
        return duration;
    }

    Value openings;
    /// The sizes of the textures at the moment when they took the most room.
    Value textures;

private:
    /// In pixels. Wider than the screen: a player would lift the finger on the way.
    static constexpr Point SCROLL_REACH{1600, 600};

    static MobileMgr& traffic() { return engine().map().LvlD()->getSpMgr().mobileMgr(); }

    static void forEachField(const std::function<void(int i, int j)>& visit) {
        for (int index = 0; index < FARM_SIDE * FARM_SIDE; ++index) visit(index / FARM_SIDE, index % FARM_SIDE);
    }

    /// By itself the game replaces a car that has left the town only after ten seconds.
    static void fillTheRoads() {
        for (auto count = traffic().mobiles().size(); count < MobileMgr::MAX_CAR_COUNT; ++count) traffic().spawnCar();
        EXPECT_GE(traffic().mobiles().size(), MobileMgr::MAX_CAR_COUNT);
    }

    void noteTextures() {
        const Gpu& gpu = Gpu::getInstance();
        if (gpu.pictureBytes() <= _mostTextureBytes) return;
        _mostTextureBytes = gpu.pictureBytes();
        textures = Value::list();
        for (const GpuPicture* each : gpu.pictures()) textures.push(Value::list({each->width(), each->height()}));
    }

    std::size_t _mostTextureBytes = 0;
    /// A frame's worth of stereo.
    std::vector<float> _samples = std::vector<float>(Mixer::SAMPLE_RATE / EventLoop::FRAMES_PER_SECOND * 2);
};

TEST_F(Game, start) {
    int frames = 0;
    const double duration = millisecondsToFinish([&] {
        drawsEveryFrame = true;
        launch();
        for (; popUps().empty() && frames < MOST_START_FRAMES; ++frames) stepFrames();
    });
    EXPECT_THAT(popUps(), testing::ElementsAre("WelcomePopUp"));
    report("start", Value::map({{"frames", frames}, {"milliseconds", duration}}));
}

TEST_F(Game, play) {
    startBusyFarm();
    expectTheWholeScene();
    const Value frames = scroll();
    expectTheWholeScene();

    for (const bench::PopUpVisit& visit : bench::popUpTour()) {
        if (!visit.followsOn) {
            engine().popups().getPopupMgr().removeAll();
            timeFrame([] {});
        }
        timeOpening(visit);
    }
    report("play", Value::map({{"scroll", frames},
                               {"popups", openings},
                               {"screen", Value::list({stage().stageWidth(), stage().stageHeight()})},
                               {"textures", textures},
                               {"peak_bytes", bench::peakResidentBytes()}}));

    // Last, because copies of the screen would count as the game's memory.
    engine().popups().getPopupMgr().removeAll();
    EXPECT_TRUE(BareFrame().looksTheSame());
    shoot("bench");
}

}  // namespace
}  // namespace vostrane
