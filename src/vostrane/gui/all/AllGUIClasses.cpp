/*
 * Fills the shared GUIClasses registry by calling one registration function for each family of
 * nodes. A new family needs its call here before a layout can name its classes.
 */
#include "vostrane/gui/all/AllGUIClasses.h"

#include "ostrel/viral/FacebookPicture.h"
#include "vostrane/gui/base/GameGUIClasses.h"
#include "vostrane/gui/hud/HUDClasses.h"
#include "vostrane/gui/menu/MenuClasses.h"
#include "vostrane/gui/missions/MissionClasses.h"
#include "vostrane/gui/notices/NoticeClasses.h"
#include "vostrane/gui/profile/ProfileClasses.h"
#include "vostrane/gui/quiz/QuizClasses.h"
#include "vostrane/gui/session/SessionClasses.h"
#include "vostrane/gui/shop/ShopClasses.h"
#include "vostrane/gui/social/SocialClasses.h"

namespace vostrane {

void registerAllGUIClasses() {
    // Added by hand because it is registered under its own CLASS_NAME; `registerGameGUIClasses`
    // would put it under GAME_GUI_PACKAGE instead.
    GUIClasses::getInstance().add(FacebookPicture::CLASS_NAME, createGUINode<FacebookPicture>);
    registerBaseGUIClasses();
    registerNoticeClasses();
    registerProfileClasses();
    registerSocialClasses();
    registerHUDClasses();
    registerMenuClasses();
    registerQuizClasses();
    registerShopClasses();
    registerSessionClasses();
    registerMissionClasses();
}

}  // namespace vostrane
