/*
 * Maps the name of each step to the function that runs it, in one table built at the first call
 * and shared afterwards.
 */
#include "packager/app/Steps.h"

#include "packager/app/PlainFiles.h"
#include "packager/gui/GUIStep.h"
#include "packager/sound/SoundStep.h"
#include "packager/world/WorldStep.h"

namespace packager {

const std::map<std::string, Step>& steps() {
    static const std::map<std::string, Step> STEPS{
        {"files", copyPlainFiles},
        {"gui", packageGUI},
        {"sound", packageSounds},
        {"world", packageWorld},
    };
    return STEPS;
}

}  // namespace packager
