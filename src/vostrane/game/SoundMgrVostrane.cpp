/*
 * Hands sound ids to the shared SoundManager. The mute flag lives in a singleton of its own, which
 * `setMute` writes together with the volume.
 */
#include "vostrane/game/SoundMgrVostrane.h"

#include "ostrel/sound/SoundManager.h"
#include "platform/core/Singleton.h"

namespace vostrane::SoundMgrVostrane {
namespace {

struct Mute {
    bool isOn = false;
};

}  // namespace

void play(std::string_view soundId) {
    SoundManager::getInstance().play(soundId);
}

void switchMusicInGame(bool /*inGame*/) {
    constexpr int FOR_EVER = 999'999;
    const SoundManager& sounds = SoundManager::getInstance();
    // The argument plays no part. Without the check, a repeated call would ask for the theme
    // again.
    if (!sounds.isPlaying(SND_MUSIC)) sounds.play(SND_MUSIC, 0, FOR_EVER);
}

bool isMute() {
    return singleton<Mute>().isOn;
}

void setMute(bool mute) {
    constexpr double FULL_VOLUME = 100;
    singleton<Mute>().isOn = mute;
    SoundManager::getInstance().setVolumeGen(mute ? 0 : FULL_VOLUME);
}

}  // namespace vostrane::SoundMgrVostrane
