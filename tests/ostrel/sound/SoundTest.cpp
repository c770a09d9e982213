/*
 * Checks the sound manager, its groups and its sounds by listening to the mixer's output. Every
 * sound asset holds a constant level, so the first output sample divided by that level is the sum
 * of the gains of all sounding channels. The fixture writes the files, loads the description and
 * records events by type in "heard"; each test starts with that list emptied. Fades advance by
 * passes of the scheduler and sounds end by samples drawn from the mixer, so the tests drive these
 * two separately.
 */
#include "ostrel/loader/VlemLoader.h"
#include "ostrel/sound/SoundGroup.h"
#include "ostrel/sound/SoundManager.h"
#include "ostrel/sound/VlemSoundDouble.h"
#include "ostrel/system/Config.h"
#include "support/Audio.h"
#include "support/WorldTest.h"

namespace ostrel {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

// Each entry covers a case. _BuySoftly and _DuetAlias are aliases that use the file of the sound
// around them, _Missing has no file, _Garbled has one that is no WAV, and _Duet keeps its two
// tracks apart. _Free lies under "nowhere", for which there is no group, so no group changes its
// level. A volume above 100 amplifies.
constexpr const char* DESCRIPTION = R"(
<sounds>
  <files>
    <main hifi="">
      <fxs>
        <_Buy volume="120"><_BuySoftly volume="30"/></_Buy>
        <_Missing volume="100"><_MissingToo/></_Missing>
        <_Garbled volume="100"/>
        <_Duet volume="100" double="true"><_DuetAlias/></_Duet>
      </fxs>
      <musics><_theme volume="75"/></musics>
      <nowhere><_Free volume="50"/></nowhere>
    </main>
  </files>
  <groups>
    <general volume="100"><main volume="100"><musics volume="95"/><fxs volume="100"/></main></general>
  </groups>
</sounds>)";

/// Every asset holds a steady level on each track, so an output sample tells the gain.
constexpr float LEFT = 0.5;
constexpr float RIGHT = 0.25;
// In milliseconds, as playToTheEnd() counts it.
constexpr int LENGTH = 100;
constexpr float PRECISION = 1e-5F;

class SoundTest : public support::WorldTest {
public:
    SoundTest() {
        // Only these four get a proper file; _Missing is left out on purpose of the tests below.
        for (const char* id : {"_Buy", "_Duet", "_theme", "_Free"}) {
            writePackageFile(fmt::format("sounds/Sound{}.wav", id), support::steadyWav(LEFT, RIGHT, LENGTH));
        }
        writePackageFile("sounds/Sound_Garbled.wav", "no sound");
        Config::set("dev", true);
        Mixer::getInstance().setOutputAttached(true);
        VlemLoader::setContent("sound.xml", std::string(DESCRIPTION));
        // Listens before initialize(), because both events have already arrived when the last line
        // of the constructor looks. The unknown file name has to be passed over without spoiling
        // completion.
        hear(sounds, {SoundManagerEvent::ON_READY, SoundManagerEvent::COMPLETE});
        sounds.initialize("sound.xml");
        sounds.addSoundFiles({"main", "unknown"});
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("ON_READY", "complete"));
    }

    void hear(EventDispatcher& sender, std::initializer_list<std::string_view> types) {
        for (const auto type : types)
            sender.addEventListener(type, this, [this](Event& e) { heard.push_back(e.type()); });
    }

    // Adds up whatever is sounding: with _theme at 0.7125 and _Free at 0.5 it gives 1.2125. A test
    // that wants one sound's gain has to stop the others first.
    static double gain() { return support::listen()[0] / LEFT; }

    /// The scheduler makes a pass at every second frame.
    void passes(int count) { stepFrames(2 * count); }

    // Draws 101 ms of output, one more than a sound lasts, so a channel played once runs out while
    // an endless one goes on.
    void playToTheEnd() {
        support::listen(Mixer::SAMPLE_RATE * (LENGTH + 1) / 1000);
        settle();
    }

    // Bound to the manager that exists when the fixture is built. A test that destroys it has to
    // ask getInstance() again.
    SoundManager& sounds = SoundManager::getInstance();
    std::vector<std::string> heard;
};

TEST_F(SoundTest, ALevelIsScaledByEveryGroupAboveIt) {
    // The gain is the sound's volume times that of each group above it: for _theme 0.75 * 0.95 * 1
    // * 1 = 0.7125. An alias without a volume, such as _DuetAlias, is silent rather than taking
    // the level of its parent.
    const std::pair<const char*, double> cases[] = {{"_Buy", 1.2},  {"_BuySoftly", 0.3}, {"_theme", 0.7125},
                                                    {"_Free", 0.5}, {"_DuetAlias", 0},   {"_Missing", 0}};
    for (const auto& [id, expected] : cases) {
        sounds.play(id);
        EXPECT_NEAR(gain(), expected, PRECISION) << id;
        sounds.stopAllSounds();
    }
    EXPECT_FALSE(sounds["_MissingToo"]);
    EXPECT_TRUE(wasLogged("no audio asset Sound_Missing"));
    EXPECT_FALSE(sounds["_Garbled"]);
    EXPECT_EQ(std::ranges::count_if(
                  logLines,
                  [](const std::string& line) {
                      return line.find("sounds/Sound_Garbled.wav: sound Sound_Garbled is not a whole WAV") != line.npos;
                  }),
              1);
    EXPECT_TRUE(std::dynamic_pointer_cast<VlemSoundDouble>(sounds["_DuetAlias"]));
}

TEST_F(SoundTest, TheGeneralGroupMutesAndStopsLiveChannelsOfTheTreeOnly) {
    sounds.play("_theme");
    sounds.play("_Free");
    sounds.setVolumeGen(0);
    // Set while the tree is muted, so nothing is heard of it until the general volume returns.
    // Then _theme adds 0.75 * 0.4 = 0.3 to the 0.5 of _Free, which no group touches.
    sounds.setVolume("musics", 40);
    EXPECT_NEAR(gain(), 0.5, PRECISION);
    sounds.setVolumeGen();
    EXPECT_NEAR(gain(), 0.5 + 0.75 * 0.4, PRECISION);
    sounds.getGroup("general")->stop();
    EXPECT_NEAR(gain(), 0.5, PRECISION);
    EXPECT_EQ(sounds.getNbSounds(), 1);
    EXPECT_ERROR(sounds.getVolume("voices"), "no sound group \"voices\"");
}

TEST_F(SoundTest, AFadeOutToSilenceStopsTheSoundAndRestoresItsLevel) {
    const auto sound = sounds["_Duet"];
    hear(*sound, {VlemSoundEvent::FADING_COMPLETE});
    // Refused with a log entry because nothing is playing, and it sends no event: only the two
    // real fades are in the list at the end.
    sound->fadeOut();
    EXPECT_TRUE(wasLogged("_Duet : fadeOut can't apply to a non playing sound."));
    sound->play();
    sound->fadeOut();
    // A fade takes 2 points off at each pass by default, so 49 passes leave 0.02 and the 50th
    // reaches silence, which stops the sound. Playing it again starts from the full level.
    passes(49);
    EXPECT_NEAR(gain(), 0.02, PRECISION);
    passes(1);
    EXPECT_FALSE(sound->isPlaying());
    sound->play();
    EXPECT_NEAR(gain(), 1, PRECISION);

    // Steps of 25 down to 30: 0.75, 0.5, then 0.3, as the last step is cut at the target. The
    // sound goes on at that level, however many passes follow.
    sound->fadeOut(25, 30);
    passes(10);
    EXPECT_NEAR(gain(), 0.3, PRECISION);
    EXPECT_THAT(heard, ElementsAre("fading_complete", "fading_complete"));
}

TEST_F(SoundTest, AFadeInStartsEndlessMusicAndAGroupFadeNeverStopsIt) {
    sounds["_theme"]->fadeIn(50);
    EXPECT_EQ(gain(), 0);
    passes(3);
    // Goes past the length of the file; _theme is still heard because the fade started it
    // endlessly.
    playToTheEnd();
    EXPECT_NEAR(gain(), 0.7125, PRECISION);

    const auto group = sounds.getGroup("main");
    group->fadeOut(60);
    // The group falls by 60 points a pass, to 0.4 and then to 0, where the second step is cut. The
    // channel lives on in silence, so the fade in brings it back without a new play().
    passes(1);
    EXPECT_NEAR(gain(), 0.7125 * 0.4, PRECISION);
    passes(1);
    EXPECT_EQ(gain(), 0);
    group->fadeIn(30);
    passes(2);
    // Freezes the group where two steps of 30 have taken it, at 0.6; the two passes after it
    // change nothing.
    group->stopEffects();
    passes(2);
    EXPECT_NEAR(gain(), 0.7125 * 0.6, PRECISION);
}

TEST_F(SoundTest, AChannelThatEndsIsAnnouncedAndHaltsTheFade) {
    const auto sound = sounds["_Duet"];
    sound->addEventListener(VlemSoundEvent::COMPLETE, this, [&](VlemSoundEvent& event) {
        // The count is read inside the listener, which shows that the ended channel has already
        // been taken off when the event arrives.
        heard.push_back(fmt::format("{} ended, {} left", event.channel->id(), sound->getNbChannels()));
    });
    sound->play(0, VlemSound::ENDLESS);
    sound->play();
    sound->fadeOut(10);
    passes(2);
    playToTheEnd();
    // Two passes have brought the level to 0.8. Five more would lower it to 0.3 if the end of the
    // second channel had not halted the fade.
    passes(5);
    EXPECT_THAT(heard, ElementsAre("2 ended, 1 left"));
    EXPECT_NEAR(gain(), 0.8, PRECISION);
    sound->stop();
    // Once all channels are stopped, their numbering starts again at 1.
    EXPECT_EQ(sound->playMgr()->id(), 1);
}

TEST_F(SoundTest, ChannelsAreLimitedBySoundAndByTheMixer) {
    const auto sound = sounds["_BuySoftly"];
    const auto oldest = sound->play();
    // Sets the two starting times apart, so that it is clear which channel is the oldest.
    advance(1);
    const auto newer = sound->play();
    // Neither this call nor the next starts or stops anything: the sound is already playing, and
    // on two channels. With the flag set, the call after that gives up the oldest channel for a
    // new one.
    sound->startOnce();
    sound->playOnNbChannels(2);
    EXPECT_TRUE(oldest->isPlaying());
    sound->playOnNbChannels(2, true);
    EXPECT_FALSE(oldest->isPlaying());
    EXPECT_TRUE(newer->isPlaying());
    EXPECT_EQ(sound->getNbChannels(), 2);

    while (sounds.hasFreeChannels()) ASSERT_TRUE(sound->play());
    EXPECT_FALSE(sound->play());
    EXPECT_TRUE(wasLogged("_BuySoftly : impossible de déclencher la lecture"));
}

TEST_F(SoundTest, OnlySoundsStartedByPlayAreMutedAsRegistered) {
    // The third argument stands in for the sound's own level, so _Buy is heard at 0.2 and the sum
    // is 0.7. When the mute is lifted, _Buy comes back at its described 1.2, which gives 1.7.
    sounds["_Buy"]->play(0, 0, 0.2);
    // Started by playMgr(), so it is not registered and the mute passes it by.
    sounds["_Free"]->playMgr();
    EXPECT_NEAR(gain(), 0.7, PRECISION);
    sounds.muteRegisteredSounds();
    EXPECT_NEAR(gain(), 0.5, PRECISION);
    sounds.muteRegisteredSounds(false);
    EXPECT_NEAR(gain(), 1.7, PRECISION);
}

TEST_F(SoundTest, ATwoTrackSoundSwitchesItsLatestChannelFromTrackToTrack) {
    const auto duet = std::dynamic_pointer_cast<VlemSoundDouble>(sounds["_Duet"]);
    hear(*duet, {VlemSoundEvent::SWITCHING_COMPLETE});
    duet->play();
    duet->switchSound(0, 25);
    // Each pass moves a quarter of the level from the first track to the second: at a share of
    // 0.75 the output is 0.5 * 0.75 + 0.25 * 0.25 = 0.4375. The event is due only with the last
    // step.
    for (const float share : {1.0F, 0.75F, 0.5F, 0.25F, 0.0F}) {
        EXPECT_EQ(heard.size(), share == 0 ? 1U : 0U);
        EXPECT_THAT(support::listen(), testing::Each(FloatNear(LEFT * share + RIGHT * (1 - share), PRECISION)));
        passes(1);
    }
    // A second channel starts on the first track. The earlier one keeps the track it was switched
    // to, so 0.25 and 0.5 add up.
    duet->play();
    duet->switchSound(1);
    EXPECT_THAT(support::listen(), testing::Each(FloatNear(RIGHT + LEFT, PRECISION)));
}

TEST_F(SoundTest, SoundsCanBeRebuiltUnloadedAndDestroyed) {
    sounds.play("_theme");
    // Loading the same files again replaces the sound objects. The new _theme is not playing, but
    // the old channel is still heard and still follows its group, at 0.75 * 1.
    sounds.addSoundFiles({"main"});
    EXPECT_FALSE(sounds.isPlaying("_theme"));
    sounds.setVolume("musics", 100);
    EXPECT_NEAR(gain(), 0.75, PRECISION);

    sounds.play("_BuySoftly");
    // Silences _BuySoftly, which the manager still lists, but not the channel left over from
    // before the rebuild.
    sounds.unloadAllSounds();
    EXPECT_NEAR(gain(), 0.75, PRECISION);
    EXPECT_THAT(sounds.getSoundsList(), testing::IsEmpty());

    sounds.destroy();
    SoundManager& next = SoundManager::getInstance();
    hear(next, {SoundManagerEvent::ON_READY});
    VlemLoader::setContent("broken.xml", std::string("<sounds>"));
    next.initialize("broken.xml");
    // This one entry comes from the second addSoundFiles() above. The broken description adds
    // nothing, as ON_READY is withheld.
    EXPECT_THAT(heard, ElementsAre("complete"));
    EXPECT_FALSE(next.getGroup("general"));
    EXPECT_TRUE(wasLogged("SoundManager : description xml not well-formed"));
}

TEST_F(SoundTest, ADescriptionOfAnotherShapeIsRefusedByName) {
    allowUncaughtErrors();
    // Each case is well-formed XML that lacks one required part, and the message has to name the
    // file, the line and the element.
    const std::pair<const char*, const char*> cases[] = {
        {"<sounds><groups><general/></groups></sounds>", "other.xml:1: <sounds> has no <files>"},
        {"<sounds><files/></sounds>", "other.xml:1: <sounds> has no <groups>"},
        {"<sounds><files/><groups/></sounds>", "other.xml:1: <groups> holds no element"},
    };
    for (const auto& [description, message] : cases) {
        SoundManager::getInstance().destroy();
        SoundManager& next = SoundManager::getInstance();
        hear(next, {SoundManagerEvent::ON_READY});
        VlemLoader::setContent("other.xml", std::string(description), true);
        next.initialize("other.xml");
        EXPECT_THAT(uncaughtErrors, ElementsAre(testing::HasSubstr(message)));
        // Emptied in each round, since ElementsAre expects exactly one error.
        uncaughtErrors.clear();
    }
    EXPECT_THAT(heard, testing::IsEmpty());

    // A manager whose description was refused still takes the call and logs that it knows no such
    // file.
    SoundManager::getInstance().addSoundFiles({"main"});
    EXPECT_TRUE(wasLogged("other.xml: no sound file <main>"));
}

}  // namespace
}  // namespace ostrel
