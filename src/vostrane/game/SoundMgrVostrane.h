/// The game's sounds: their ids, the theme music and the global mute.
#pragma once

#include <string_view>

#include "vostrane/Namespace.h"

namespace vostrane::SoundMgrVostrane {

inline constexpr std::string_view SND_MUSIC = "_theme_main";
inline constexpr std::string_view SND_ACTION = "_Action";
inline constexpr std::string_view SND_BUY = "_Buy";
inline constexpr std::string_view SND_GAIN_GIFT = "_gainCadeau";
inline constexpr std::string_view SND_GAIN_COINS = "_gainCoins";
inline constexpr std::string_view SND_GAIN_XP = "_gainXP";
inline constexpr std::string_view SND_SHARE = "_Share";
inline constexpr std::string_view SND_WARNING = "_Warning";

void play(std::string_view soundId);

/// Starts the theme unless it is playing.
void switchMusicInGame(bool inGame = true);

bool isMute();
void setMute(bool mute);

}  // namespace vostrane::SoundMgrVostrane
