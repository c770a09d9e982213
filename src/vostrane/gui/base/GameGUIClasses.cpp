/*
 * Registers the base nodes under the game's package and their own class names, so renaming a class
 * also changes the name layouts must use.
 */
#include "vostrane/gui/base/GameGUIClasses.h"

#include "vostrane/gui/base/ArrowLoadAnim.h"
#include "vostrane/gui/base/GUIMgr.h"
#include "vostrane/gui/base/PerDevice.h"
#include "vostrane/gui/base/SocialButton.h"
#include "vostrane/gui/base/ThumbnailHolder.h"

namespace vostrane {

void registerBaseGUIClasses() {
    registerGameGUIClasses<ArrowLoadAnim, GUIMgr, PerDevice, SocialButton, ThumbnailHolder>();
}

}  // namespace vostrane
