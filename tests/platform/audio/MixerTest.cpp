/*
 * Plays short generated sounds through the shared Mixer and compares the samples it gives with
 * values worked out by hand or by a plain reference loop. The fixture attaches an output, so a
 * test hears the mix by calling listen(), which returns left and right samples in turn. Its play()
 * also counts completion notices, which tests read after settle() or after moving the clock.
 * Further tests cover the limit on channels, playing without an output, and sounds found in the
 * package, including long ones read while they play.
 */
#include <algorithm>
#include <cmath>
#include <cstring>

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
        // play() gives null once no channel is free, which a test below relies on, so the listener
        // is added only to a real channel.
        if (channel) channel->addEventListener(SoundChannel::SOUND_COMPLETE, this, [this] { ++completions; });
        return channel;
    }

    Mixer& mixer = Mixer::getInstance();
    int completions = 0;
};

TEST_F(MixerTest, RoutesAmplifiesAddsAndClips) {
    const auto channel = play(steadyWav(0.25, -0.125, 10));
    EXPECT_THAT(listen(), ElementsAre(0.25, -0.125));
    // Left becomes 2 * (0.25 * 0.5 - 0.125 * 1) = 0 and right 2 * (0.25 * 1) = 0.5, so volume
    // applies on top of the four shares.
    channel->setSoundTransform({.volume = 2, .leftToLeft = 0.5, .leftToRight = 1, .rightToLeft = 1, .rightToRight = 0});
    EXPECT_THAT(listen(), ElementsAre(0, 0.5));
    play(steadyWav(0.5, 0.75, 10));
    // The sums are 0 + 0.5 and 0.5 + 0.75. The second passes full scale and is cut to 1.
    EXPECT_THAT(listen(), ElementsAre(0.5, 1));
}

TEST_F(MixerTest, ClipsAndSilencesWhatIsNoNumberAnywhereInTheOutput) {
    // Three frames: the first four samples are clipped together, the last two one by one.
    const auto loud = play(wavOf({16384, -16384, 0, 8192, -8192, 4096}), 0, 0, {.volume = 1e30});
    EXPECT_THAT(listen(3), ElementsAre(1, -1, 0, 1, -1, 1));
    loud->stop();
    listen();
    // Comparisons with a NaN are false, so limiting by comparison alone would let it through to
    // the output. Silence is expected instead.
    play(steadyWav(0.25, -0.5, 10), 0, 0, {.volume = std::nan("")});
    EXPECT_THAT(listen(3), testing::Each(0));
}

TEST_F(MixerTest, LoopsWithoutAGapThenAnnouncesItsEndOnce) {
    play(wavOf({8192, 0, 16384, 0}), 0, 2);
    // Two frames played twice fill four of the five frames, and the last is silent.
    EXPECT_THAT(listen(5), ElementsAre(0.25, 0, 0.5, 0, 0.25, 0, 0.5, 0, 0, 0));
    // The sound has ended by now, but its notice does not come from inside listen(). It has
    // arrived once settle() returns, and the count of 1 shows that the further listen() added no
    // second one.
    EXPECT_EQ(completions, 0);
    listen();
    settle();
    EXPECT_EQ(completions, 1);
}

TEST_F(MixerTest, StartsPartWayAndResamples) {
    constexpr int RATE = Mixer::SAMPLE_RATE / 2;
    // One second of silence, so a start at 1000 ms falls exactly on the first of the two frames
    // added below.
    std::vector<std::int16_t> samples(2 * RATE);
    samples.insert(samples.end(), {8192, 0, 16384, 0});
    const auto channel = play(wavOf(samples, RATE), 1000);
    EXPECT_NEAR(channel->position(), 1000, 1e-6);
    // At half the output's rate a source frame lasts two output frames: 0.25, the midpoint 0.375,
    // then 0.5. The last frame has no successor and is held for its second half before silence.
    EXPECT_THAT(listen(5), ElementsAre(0.25, 0, 0.375, 0, 0.5, 0, 0.5, 0, 0, 0));
}

TEST_F(MixerTest, AtItsOwnRateStartsBetweenTwoFramesAndWeighsThem) {
    // A millisecond is 44.1 frames: the first sample lies a tenth of the way from the 45th frame to the 46th.
    std::vector<std::int16_t> samples(2 * 44);
    samples.insert(samples.end(), {0, 0, 16384, -16384, 16384, -16384});
    play(wavOf(samples), 1);
    const auto near = [](double value) { return testing::FloatNear(static_cast<float>(value), 1e-6F); };
    // The start at 44.1 gives a tenth of 0.5, which is 0.05. The next two positions, 45.1 and
    // 46.1, give the full 0.5, the latter by holding the last frame. The fourth, 47.1, lies past
    // the 47 frames and is silent.
    EXPECT_THAT(listen(4), ElementsAre(near(0.05), near(-0.05), near(0.5), near(-0.5), near(0.5), near(-0.5), 0, 0));
}

/// What the mixer gives for one channel, as a plain loop that weighs every output frame between two of the sound's.
std::vector<float> plainlyMixed(const Sound& sound, double start, int loops, const SoundTransform& shares,
                                std::size_t outputFrames) {
    const std::size_t frames = sound.frameCount();
    // Source frames per output frame: 0.5 for a sound at half the output's rate, above 1 for a
    // faster one.
    const double step = static_cast<double>(sound.sampleRate()) / Mixer::SAMPLE_RATE;
    double position = std::min(start * sound.sampleRate() / 1000.0, static_cast<double>(frames));
    // The position runs on through the rounds without wrapping, so the end is the length times the
    // rounds. Here loops must be at least 1, as 0 would give silence.
    const double end = static_cast<double>(frames) * loops;
    std::vector<float> output(2 * outputFrames);
    for (std::size_t index = 0; index < output.size() && position < end; index += 2, position += step) {
        const auto whole = static_cast<std::size_t>(position);
        const double fraction = position - static_cast<double>(whole);
        const Sound::Frame from = sound.frame(whole % frames);
        // Between rounds the last frame is weighed with the first, so the seam is smooth. At the
        // very end it is weighed with itself: with 2,000 frames and 3 rounds, 1999 blends into
        // frame 0 but 5999 is held.
        const Sound::Frame to = static_cast<double>(whole + 1) >= end ? from : sound.frame((whole + 1) % frames);
        const double left = (from.left + (to.left - from.left) * fraction) * shares.volume;
        const double right = (from.right + (to.right - from.right) * fraction) * shares.volume;
        // The sum is made in double and narrowed once, since the result is compared bit for bit.
        // Adding to the zeroed sample also turns a negative zero into a positive one, which memcmp
        // would tell apart.
        output[index] += static_cast<float>(left * shares.leftToLeft + right * shares.rightToLeft);
        output[index + 1] += static_cast<float>(left * shares.leftToRight + right * shares.rightToRight);
    }
    for (float& sample : output) sample = std::clamp(sample, -1.0F, 1.0F);
    return output;
}

TEST_F(MixerTest, ResamplesToTheVerySamplesOfAPlainLoop) {
    struct Case {
        std::size_t tracks;
        int rate;
        double start;
        int loops;
        SoundTransform shares;
    };
    const SoundTransform panned{.volume = 0.7, .leftToLeft = 0.3, .leftToRight = 0.9, .rightToLeft = 0.6};
    const SoundTransform loud{.volume = 3.1};
    // At the output's rate, below it, above it, above twice it; from the start, between two frames, near the end.
    const std::vector<Case> cases{
        {2, Mixer::SAMPLE_RATE, 0, 3, {}}, {2, Mixer::SAMPLE_RATE, 1.01, 2, panned},
        {1, 22'050, 0, 4, panned},         {2, 22'050, 3.3, 3, {}},
        {1, 32'000, 0.7, 5, loud},         {2, 11'025, 0, 2, panned},
        {2, 48'000, 9, 3, loud},           {1, 96'000, 1.3, 8, {}},
        {2, 32'000, 62, 2, panned},
    };
    constexpr std::size_t FRAMES = 2'000;
    // Long enough for some cases to end: 2,000 frames three times at the output's own rate stop
    // exactly here, and the sound at 48,000 stops earlier, so its trailing silence is compared as
    // well.
    constexpr std::size_t HEARD = 6'000;
    for (const Case& each : cases) {
        std::vector<std::int16_t> samples(FRAMES * each.tracks);
        for (std::size_t index = 0; index < samples.size(); ++index) {
            // The subtraction wraps in unsigned arithmetic, and the narrowing to 16 bits brings
            // the negative values back, giving -10,000 to 9,999.
            samples[index] = static_cast<std::int16_t>((index * 7919 + index * index * 31) % 20'000 - 10'000);
        }
        const auto sound = std::make_shared<const Sound>("noise", each.rate, static_cast<int>(each.tracks), samples);
        const auto channel = mixer.play(sound, each.start, each.loops, each.shares);
        const std::vector<float> heard = listen(HEARD);
        const std::vector<float> plain = plainlyMixed(*sound, each.start, each.loops, each.shares, HEARD);
        EXPECT_EQ(std::memcmp(heard.data(), plain.data(), heard.size() * sizeof(float)), 0)
            << each.tracks << " tracks at " << each.rate << " from " << each.start << " ms";
        // Longer cases are still sounding here and would otherwise be added to the next one.
        channel->stop();
        listen();
    }
}

TEST_F(MixerTest, AStoppedChannelIsSilentAndFreesItsPlaceWithoutANotice) {
    std::vector<std::shared_ptr<SoundChannel>> channels;
    while (const auto channel = play(steadyWav(0.5, 0.5, 10))) channels.push_back(channel);
    EXPECT_EQ(channels.size(), 32U);
    for (const auto& channel : channels) channel->stop();
    EXPECT_TRUE(play(steadyWav(0.25, 0, 10)));
    // Only the new sound is heard. Any stopped channel still mixed in would add its 0.5 to both
    // sides.
    EXPECT_THAT(listen(), ElementsAre(0.25, 0));
    settle();
    EXPECT_EQ(completions, 0);
}

TEST_F(MixerTest, WithoutAnOutputChannelsFollowTheClock) {
    mixer.setOutputAttached(false);
    // Moving the clock before playing shows that a position is counted from the channel's start
    // and not from time zero.
    advance(5000);
    const auto channel = play(steadyWav(0, 0, 100), 0, 3);
    advance(299);
    // After 299 ms two rounds of 100 are over, so the position is 99 within the third. One more
    // millisecond completes the 300.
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
    // This file does exist one folder above the sounds, so the empty result comes from the name
    // and not from a missing file.
    EXPECT_FALSE(Sound::findAsset("../Outside"));
    EXPECT_ERROR(Sound::findAsset("Cut"), "sounds/Cut.wav: sound Cut is not a whole WAV");
}

TEST_F(MixerTest, ALongSoundReadAsItPlaysSoundsLikeOneHeldInMemory) {
    constexpr int FRAMES = 300'000;
    std::vector<std::int16_t> samples(2 * FRAMES);
    for (std::size_t index = 0; index < samples.size(); ++index)
        samples[index] = static_cast<std::int16_t>(index % 9973);
    // At 32,000 frames a second this is over nine seconds of sound, and its rate differs from the
    // output's, so reading and resampling are tested together.
    const std::string wav = wavOf(samples, 32'000);
    writePackageFile("sounds/Theme.wav", wav);
    // A chunk of odd length, and so padded, between the format and the samples.
    constexpr std::size_t AFTER_FORMAT = 36;
    using namespace std::string_literals;
    // The chunk states a length of 3 and is followed by a padding byte that the length leaves out.
    // The s suffix keeps the zero bytes, at the first of which a plain literal would end.
    writePackageFile("sounds/Tagged.wav",
                     wav.substr(0, AFTER_FORMAT) + "LIST\3\0\0\0abc\0"s + wav.substr(AFTER_FORMAT));
    writePackageFile("sounds/Cut.wav", wav.substr(0, wav.size() - 2));

    // Two channels at different places, one of which goes round the loop.
    const auto heardOf = [this](const std::shared_ptr<const Sound>& sound) {
        // The second channel starts half a second before the end and has two rounds, so within the
        // two seconds heard it returns to the beginning while the first plays straight on.
        const auto channels = {mixer.play(sound), mixer.play(sound, sound->length() - 500, 2)};
        std::vector<float> heard = listen(2 * Mixer::SAMPLE_RATE);
        for (const auto& channel : channels) channel->stop();
        return heard;
    };
    const std::vector<float> held = heardOf(Sound::fromWav("Theme", wav));
    // Compared as a plain truth value, as a failure would otherwise print from vectors of 176,400
    // samples.
    EXPECT_TRUE(heardOf(Sound::findAsset("Theme")) == held);
    EXPECT_TRUE(heardOf(Sound::findAsset("Tagged")) == held);
    EXPECT_ERROR(Sound::findAsset("Cut"), "sounds/Cut.wav: sound Cut is not a whole WAV");
}

}  // namespace
}  // namespace platform
