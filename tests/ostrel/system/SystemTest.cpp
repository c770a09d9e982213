/*
 * Checks device detection, version comparison, the stage's release-outside listener, analytics
 * hits and the reporting of uncaught errors. The analytics tests start from `trackerOn`, which
 * prepares the tracker for a device, act on it, and then use `hits` to read back what the
 * file-backed service wrote. Uncaught errors take the same path, since `ExceptionControl` sends
 * them out through the tracker as hits.
 */
#include "ostrel/system/Config.h"
#include "ostrel/system/Constants.h"
#include "ostrel/system/ExceptionControl.h"
#include "ostrel/system/UtilsDevice.h"
#include "ostrel/system/UtilsSystem.h"
#include "ostrel/system/VlemTracker.h"
#include "platform/core/Environment.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "platform/services/LocalAnalytics.h"
#include "support/WorldTest.h"

namespace ostrel {
namespace {

class SystemTest : public support::WorldTest {
protected:
    // The profile and the analytics service are in place before `initialize` runs, so the tracker
    // starts with both. A second call in one test sets up the same singleton again with another
    // device or account.
    static VlemTracker& trackerOn(Device device, std::string_view account = "account") {
        Environment::getInstance().useProfile(device);
        installSingleton<Analytics>(std::make_shared<LocalAnalytics>());
        VlemTracker::getInstance().initialize(account);
        return VlemTracker::getInstance();
    }

    // A missing file counts as no hits, so a test can assert that nothing was sent. The text is
    // trimmed before the split so that no empty last piece reaches `parseJson`.
    static std::vector<Value> hits() {
        std::vector<Value> all;
        if (!std::filesystem::exists(LocalAnalytics::file())) return all;
        for (const auto& line : split(trim(readFile(LocalAnalytics::file())), "\n")) all.push_back(parseJson(line));
        return all;
    }
};

TEST_F(SystemTest, TellsTheDeviceType) {
    using namespace UtilsDevice;
    EXPECT_TRUE(isDestktop());
    EXPECT_FALSE(isAndroid());
    // On the desktop profile the type follows from `GameWidth`: 640 gives 0, and a width without a
    // type, such as 1280, gives -1.
    for (const auto& [width, type] : {std::pair(640, 0), {960, 1}, {1136, 3}, {1024, 5}, {2048, 6}, {1280, -1}}) {
        Constants::getInstance().GameWidth = width;
        EXPECT_EQ(getDeviceType(), type) << width;
    }
    Environment::getInstance().useProfile(Device::Android);
    EXPECT_TRUE(isAndroid());
    // `GameWidth` is still 1280 from the loop above, which gave -1, so types 2, 6 and 1 here must
    // come from the `os` string.
    for (const auto& [os, type] :
         {std::pair("iPhone OS 6 iPhone4,1", 2), {"iPhone OS 7 iPad3,4", 6}, {"Linux 3.4.0", 1}, {"OS iPod5,1", -1}}) {
        Environment::getInstance().os = os;
        EXPECT_EQ(getDeviceType(), type) << os;
    }
}

TEST_F(SystemTest, ComparesVersionsPartByPart) {
    // Parts compare as numbers: 9 is below 10, although "1.9.9" sorts after "1.10.0" as text.
    EXPECT_TRUE(UtilsSystem::isVersionLowerTo("1.9.9", "1.10.0"));
    // The first differing part decides, so the lower middle part (0 against 5) does not matter.
    EXPECT_FALSE(UtilsSystem::isVersionLowerTo("2.0.0", "1.5.0"));
    EXPECT_FALSE(UtilsSystem::isVersionLowerTo("1.0.0", "1.0.0"));
    EXPECT_FALSE(UtilsSystem::isVersionLowerTo("1.0", "2.0.0"));
}

TEST_F(SystemTest, TheReleaseOutsideListenerIsCalledOnceAndOustsTheLast) {
    const auto stage = create<EventDispatcher>();
    Config::setStage(stage);
    std::string calls;
    const Object first;
    Config::addReleaseOutsideListener({&first, [&] { calls += "first"; }});
    Config::addReleaseOutsideListener({this, [&] { calls += "second"; }});
    // `first` was already replaced by the second registration, so removing it must leave the new
    // listener alone. The leave event then uses that listener up, and the pointer-up event finds
    // none to call.
    Config::removeReleaseOutsideListener(&first);
    stage->dispatchEvent(Event(Config::POINTER_LEAVE));
    stage->dispatchEvent(Event(Config::POINTER_UP));
    EXPECT_EQ(calls, "second");
}

TEST_F(SystemTest, AnalyticsOnlyTraceOnADesktopOrWithoutAnAccount) {
    trackerOn(Device::Desktop).trackPage("Home");
    // An empty account turns tracking off even on a device that supports it. The label left out
    // here shows up as `null` in the trace.
    trackerOn(Device::Ios, "").trackEvent("Game", "Connect");
    EXPECT_THAT(hits(), testing::IsEmpty());
    EXPECT_TRUE(wasLogged("VlemTracker::trackEvent::Game::Connect::null"));
    EXPECT_TRUE(wasLogged("VlemTracker::trackPage::not supported by your device or the game configuration"));
}

TEST_F(SystemTest, HitsCarryOnlyWhatWasGivenAndWhatWasSetBefore) {
    VlemTracker& tracker = trackerOn(Device::Android);
    tracker.trackEvent("Game", "Start");
    // Values set here apply to later hits: the first event must lack them, the second must carry
    // both.
    tracker.setDimension(1, "female");
    tracker.setMetric(2, 7);
    tracker.trackEvent("Social", "Invit", "one", 1);
    // The description is cut to 100 characters, not bytes: the 250 two-byte letters come back as
    // 100 whole ones.
    tracker.trackError(false, replaceAll(std::string(250, 'e'), "e", "é"));

    const auto all = hits();
    ASSERT_EQ(all.size(), 3U);
    EXPECT_EQ(toJson(all[0]),
              R"({"hit":"event","category":"Game","action":"Start","account":"account","appVersion":"0.0.0"})");
    EXPECT_EQ(Value::list({all[1]["label"], all[1]["value"], all[1]["dimension1"], all[1]["metric2"]}),
              Value::list({"one", 1, "female", 7}));
    EXPECT_EQ(decodeUtf8(all[2]["description"].asText()), std::u32string(100, U'é'));
}

TEST_F(SystemTest, UncaughtErrorsAreLoggedAndReported) {
    allowUncaughtErrors();
    trackerOn(Device::Ios);
    EventLoop& loop = EventLoop::getInstance();
    ExceptionControl control(loop);
    control.init();
    guard([] { throw Error("no beets\nin the field"); });
    // A message with stack frames is reduced to frames without their package, joined by bars,
    // whereas the one above, which has no frames, is reported whole with its line break.
    guard([] { throw Error("boom\n at a::C/d()[C:3]\n at b::F/g()\n at c::I/j()"); });
    guard([] { throw 3; });  // NOLINT(hicpp-exception-baseclass)

    std::vector<std::string> descriptions;
    for (const Value& hit : hits()) descriptions.push_back(hit["description"].asText());
    EXPECT_THAT(descriptions, testing::ElementsAre("UE::ERROR::0::no beets\nin the field", "UE::ERROR::0::C/d()|I/j()|",
                                                   "UE::NONERROR|NONEVENT::thrown by: int"));
    EXPECT_TRUE(wasLogged("uncaught error: no beets"));
}

}  // namespace
}  // namespace ostrel
