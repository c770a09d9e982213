#include "vostrane/gui/all/AllGUIClasses.h"

#include "ostrel/viral/FacebookPicture.h"
#include "vostrane/gui/base/GameGUIClasses.h"
#include "vostrane/gui/notices/NoticeClasses.h"

namespace vostrane {

void registerAllGUIClasses() {
    GUIClasses::getInstance().add(FacebookPicture::CLASS_NAME, createGUINode<FacebookPicture>);
    registerBaseGUIClasses();
    registerNoticeClasses();
}

}  // namespace vostrane
