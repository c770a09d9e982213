/*
 * Reads all the score files before performing any sound, so a sound can use an instrument that is
 * defined further down or in another file. Instrument names are shared by all files, and defining
 * one twice is an error.
 */
#include "packager/sound/SoundStep.h"

#include "packager/sound/Score.h"

namespace packager {

void packageSounds(const Path& content, Output& output) {
    Orchestra orchestra;
    Outline sounds;
    for (const Path& file : listSources(content / "sounds", ".score")) {
        for (SourceLine& line : readOutline(file)) {
            if (line.keyword == "sound" || line.keyword == "loop") {
                // The outline is a temporary of this loop, so its line can be moved out.
                sounds.push_back(std::move(line));
            } else if (line.keyword != "instrument") {
                throw line.error("expected \"instrument\", \"sound\" or \"loop\", not \"{}\"", line.keyword);
            } else if (!orchestra.emplace(line.word(0), Instrument(line)).second) {
                throw line.error("{} is already defined", line.word(0));
            }
        }
    }
    for (const SourceLine& sound : sounds) {
        output.writePackage("sounds/" + sound.word(0) + ".wav", perform(sound, orchestra));
    }
}

}  // namespace packager
