#include "support/Audio.h"
#include "support/WorldTest.h"

namespace platform {
namespace {

using support::listen;
using support::steadyWav;
using support::wavOf;
using testing::ElementsAre;

class MixerTest : public support::WorldTest {
public:
    MixerTest() { mixer.setOutputAttached(true); }

    std::shared_ptr<SoundChannel> play(const std::string& wav, double start = 0, int loops = 0,
                                       const SoundTransform& transform = {}) {
        auto channel = mixer.play(Sound::fromWav("test", wav), start, loops, transform);
        if (channel) channel->addEventListener(SoundChannel::SOUND_COMPLETE, this, [this] { ++completions; });
        return channel;
    }

    Mixer& mixer = Mixer::getInstance();
    int completions = 0;
};

TEST_F(MixerTest, RoutesAmplifiesAddsAndClips) {
    const auto channel = play(steadyWav(0.25, -0.125, 10));
    EXPECT_THAT(listen(), ElementsAre(0.25, -0.125));
    channel->setSoundTransform({.volume = 2, .leftToLeft = 0.5, .leftToRight = 1, .rightToLeft = 1, .rightToRight = 0});
    EXPECT_THAT(listen(), ElementsAre(0, 0.5));
    play(steadyWav(0.5, 0.75, 10));
    EXPECT_THAT(listen(), ElementsAre(0.5, 1));
}

TEST_F(MixerTest, LoopsWithoutAGapThenAnnouncesItsEndOnce) {
    play(wavOf({8192, 0, 16384, 0}), 0, 2);
    EXPECT_THAT(listen(5), ElementsAre(0.25, 0, 0.5, 0, 0.25, 0, 0.5, 0, 0, 0));
    EXPECT_EQ(completions, 0);
    listen();
    settle();
    EXPECT_EQ(completions, 1);
}

TEST_F(MixerTest, StartsPartWayAndResamples) {
    constexpr int RATE = Mixer::SAMPLE_RATE / 2;
    std::vector<std::int16_t> samples(2 * RATE);
    samples.insert(samples.end(), {8192, 0, 16384, 0});
    const auto channel = play(wavOf(samples, RATE), 1000);
    EXPECT_NEAR(channel->position(), 1000, 1e-6);
    EXPECT_THAT(listen(5), ElementsAre(0.25, 0, 0.375, 0, 0.5, 0, 0.5, 0, 0, 0));
}

TEST_F(MixerTest, AtItsOwnRateStartsBetweenTwoFramesAndWeighsThem) {
    // A millisecond is 44.1 frames: the first sample lies a tenth of the way from the 45th frame to the 46th.
    std::vector<std::int16_t> samples(2 * 44);
    samples.insert(samples.end(), {0, 0, 16384, -16384, 16384, -16384});
    play(wavOf(samples), 1);
    const auto near = [](double value) { return testing::FloatNear(static_cast<float>(value), 1e-6F); };
    EXPECT_THAT(listen(4), ElementsAre(near(0.05), near(-0.05), near(0.5), near(-0.5), near(0.5), near(-0.5), 0, 0));
}

TEST_F(MixerTest, AStoppedChannelIsSilentAndFreesItsPlaceWithoutANotice) {
    std::vector<std::shared_ptr<SoundChannel>> channels;
    while (const auto channel = play(steadyWav(0.5, 0.5, 10))) channels.push_back(channel);
    EXPECT_EQ(channels.size(), 32U);
    for (const auto& channel : channels) channel->stop();
    EXPECT_TRUE(play(steadyWav(0.25, 0, 10)));
    EXPECT_THAT(listen(), ElementsAre(0.25, 0));
    settle();
    EXPECT_EQ(completions, 0);
}

TEST_F(MixerTest, WithoutAnOutputChannelsFollowTheClock) {
    mixer.setOutputAttached(false);
    advance(5000);
    const auto channel = play(steadyWav(0, 0, 100), 0, 3);
    advance(299);
    EXPECT_EQ(channel->position(), 99);
    EXPECT_EQ(completions, 0);
    advance(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(MixerTest, FindsAssetsInThePackageAndNamesBrokenOnes) {
    const std::string wav = steadyWav(0, 0, 250);
    writePackageFile("sounds/Bell.wav", wav);
    writePackageFile("sounds/Cut.wav", wav.substr(0, 100));
    writePackageFile("Outside.wav", wav);
    EXPECT_EQ(Sound::findAsset("Bell")->length(), 250);
    EXPECT_FALSE(Sound::findAsset("Horn"));
    EXPECT_FALSE(Sound::findAsset("../Outside"));
    EXPECT_ERROR(Sound::findAsset("Cut"), "sounds/Cut.wav: sound Cut is not a whole WAV");
}

TEST_F(MixerTest, ALongSoundReadAsItPlaysSoundsLikeOneHeldInMemory) {
    constexpr int FRAMES = 300'000;
    std::vector<std::int16_t> samples(2 * FRAMES);
    for (std::size_t index = 0; index < samples.size(); ++index)
        samples[index] = static_cast<std::int16_t>(index % 9973);
    const std::string wav = wavOf(samples, 32'000);
    writePackageFile("sounds/Theme.wav", wav);
    // A chunk of odd length, and so padded, between the format and the samples.
    constexpr std::size_t AFTER_FORMAT = 36;
    using namespace std::string_literals;
    writePackageFile("sounds/Tagged.wav",
                     wav.substr(0, AFTER_FORMAT) + "LIST\3\0\0\0abc\0"s + wav.substr(AFTER_FORMAT));
    writePackageFile("sounds/Cut.wav", wav.substr(0, wav.size() - 2));

    // Two channels at different places, one of which goes round the loop.
    const auto heardOf = [this](const std::shared_ptr<const Sound>& sound) {
        const auto channels = {mixer.play(sound), mixer.play(sound, sound->length() - 500, 2)};
        std::vector<float> heard = listen(2 * Mixer::SAMPLE_RATE);
        for (const auto& channel : channels) channel->stop();
        return heard;
    };
    const std::vector<float> held = heardOf(Sound::fromWav("Theme", wav));
    EXPECT_TRUE(heardOf(Sound::findAsset("Theme")) == held);
    EXPECT_TRUE(heardOf(Sound::findAsset("Tagged")) == held);
    EXPECT_ERROR(Sound::findAsset("Cut"), "sounds/Cut.wav: sound Cut is not a whole WAV");
}

}  // namespace
}  // namespace platform
