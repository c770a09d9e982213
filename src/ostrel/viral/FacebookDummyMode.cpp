/*
 * Login fills the manager with a dummy player from DEV_FB_ID, then friends and their game list,
 * and calls ready last.
 */
#include "ostrel/viral/FacebookDummyMode.h"

#include "ostrel/system/Config.h"
#include "ostrel/viral/FacebookMgr.h"

namespace ostrel {

void FacebookDummyMode::login() {
    FacebookMgr& social = manager();
    social.buildDummyProfile(Config::text("DEV_FB_ID"));
    social.buildDummyFriendProfiles();
    social.buildDummyFriendGameList();
    social.ready();
}

}  // namespace ostrel
