/*
 * Turns one sound entry into WAV bytes: each child line becomes a Voice, whose instrument plays
 * its notes into one shared Recording. Every voice starts its own clock at 0, so the voices sound
 * together. Echoes, looping and scaling follow once all voices are mixed.
 */
#include "packager/sound/Score.h"

#include <cmath>

#include "packager/sound/Recording.h"
#include "platform/core/Convert.h"
#include "platform/core/Text.h"

namespace packager {
namespace {

constexpr double LONGEST_SECONDS = 300;

/// "A4", "F#5", "Bb3".
double hertzOf(const std::string& pitch, const SourceLine& line) {
    // The place in this string is the number of semitones above C: D is 2, F is 5, A is 9.
    constexpr std::string_view SCALE = "C D EF G A B";
    constexpr int CONCERT_PITCH = 4 * 12 + 9;
    const bool altered = pitch.size() == 3 && (pitch[1] == '#' || pitch[1] == 'b');
    // The size is compared first, so an empty pitch is refused before its characters are read.
    if (pitch.size() != (altered ? 3U : 2U) || SCALE.find(pitch[0]) == std::string_view::npos || pitch.back() < '0' ||
        pitch.back() > '8') {
        throw line.error("\"{}\" is not a pitch", pitch);
    }
    const int alteration = !altered ? 0 : pitch[1] == '#' ? 1 : -1;
    // Bb3 is 3 * 12 + 11 - 1 = 46, which is 11 semitones below A4 at 57 and gives about 233 Hz.
    const int semitone = (pitch.back() - '0') * 12 + static_cast<int>(SCALE.find(pitch[0])) + alteration;
    return 440 * std::exp2((semitone - CONCERT_PITCH) / 12.);
}

/// One instrument's line of notes.
class Voice {
public:
    Voice(const SourceLine& line, const Orchestra& orchestra, double beat, Recording& recording)
        : _beat(beat), _volume(line.number("volume", 1)), _pan(line.number("pan", 0)), _recording(recording) {
        if (line.keyword != "voice") throw line.error("expected \"voice\", not \"{}\"", line.keyword);
        line.allowOptions({"volume", "pan"});
        const auto found = orchestra.find(line.word(0));
        if (found == orchestra.end()) throw line.error("unknown instrument \"{}\"", line.word(0));
        // Points into the orchestra, which must outlive the voice.
        _instrument = &found->second;
    }

    double seconds() const { return _seconds; }

    void play(const SourceLine& line) {
        if (line.keyword != "notes") throw line.error("expected \"notes\", not \"{}\"", line.keyword);
        for (const std::string& word : line.words) {
            if (word == "|") continue;
            const auto pieces = platform::split(word, ":");
            // Counted in beats, one if none is given: at tempo 120, "A4:2" lasts 1 second.
            const double length = _beat * (pieces.size() > 1 ? platform::toNumber(pieces[1]) : 1);
            // Put as a negation so that a length that is not a number fails too.
            if (!(length > 0 && _seconds + length < LONGEST_SECONDS)) throw line.error("\"{}\" has a bad length", word);
            // A "-" only moves the clock on, while the notes of "C4+E4" start at the same moment.
            if (pieces[0] != "-") {
                for (const std::string& note : platform::split(pieces[0], "+")) strike(note, length, line);
            }
            _seconds += length;
        }
    }

private:
    void strike(const std::string& note, double length, const SourceLine& line) {
        const auto glide = platform::split(note, ">");
        // A note repeated with the same length is synthesised once per voice. The key can leave
        // out the instrument because a voice has just one.
        std::vector<float>& samples = _played[{note, length}];
        // Without a ">" the front and the back are the same pitch, so nothing glides.
        if (samples.empty())
            samples = _instrument->play(hertzOf(glide.front(), line), hertzOf(glide.back(), line), length);
        _recording.add(samples, _seconds, _volume, _pan);
    }

    const Instrument* _instrument = nullptr;
    double _beat;
    double _volume;
    double _pan;
    Recording& _recording;
    double _seconds = 0;
    std::map<std::pair<std::string, double>, std::vector<float>> _played;
};

}  // namespace

std::string perform(const SourceLine& sound, const Orchestra& orchestra) {
    sound.allowOptions({"tempo", "peak", "room"});
    const double peak = sound.number("peak", 0.6);
    if (peak <= 0 || peak > 1) throw sound.error("the peak must be above 0 and at most 1");
    const bool loops = sound.keyword == "loop";

    Recording recording;
    double length = 0;
    for (const SourceLine& line : sound.children) {
        Voice voice(line, orchestra, 60 / sound.number("tempo", 120), recording);
        for (const SourceLine& notes : line.children) voice.play(notes);
        // The first voice has nothing to match. The tolerance absorbs the rounding of summed
        // lengths, such as thirds of a beat.
        if (loops && length > 0 && std::abs(voice.seconds() - length) > 1e-6) {
            throw line.error("this voice lasts {:.2f} s, but the one before {:.2f} s", voice.seconds(), length);
        }
        length = voice.seconds();
    }
    recording.addEchoes(sound.number("room", 0));
    // Must come after the echoes, so that their tail is also carried round to the beginning.
    if (loops) recording.loopAt(length);
    return recording.toWav(peak);
}

}  // namespace packager
