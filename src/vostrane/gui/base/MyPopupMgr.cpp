#include "vostrane/gui/base/MyPopupMgr.h"

#include <algorithm>

namespace vostrane {

void MyPopupMgr::setModal(bool modal) {
    _isModal = modal;
    if (modal) {
        raiseShade();
    } else if (_modalQuad->parent()) {
        lowerShade();
    }
}

void MyPopupMgr::raiseShade() {
    if (_modalQuad->parent()) _depths.push_back(getChildIndex(*_modalQuad));
    getModalDrawContainer().addChild(_modalQuad);
}

void MyPopupMgr::lowerShade() {
    removeChild(*_modalQuad);
    if (_depths.empty()) return;
    // Popups beneath it may have closed since, so the old depth could lie above the newest modal popup.
    int newestModal = 0;
    for (int index = 0; index < numChildren(); ++index) {
        if (std::static_pointer_cast<PopUp>(getChildAt(index))->isModal()) newestModal = index;
    }
    addChildAt(_modalQuad, std::min(_depths.back(), newestModal));
    _depths.pop_back();
}

void MyPopupMgr::removeCurrent() {
    if (!currentPopUps().empty()) removePopup(currentPopUps().back());
}

void MyPopupMgr::removeAll() {
    removeChild(*_modalQuad);
    _depths.clear();
    PopUpMgr::removeAll();
}

void MyPopupMgr::resumeQueue() {
    askUnstackPopUp();
    if (_isModal && std::ranges::none_of(currentPopUps(), &PopUp::isModal)) {
        dispatchEvent(PopUpMgrEvent(PopUpMgrEvent::MODAL_OFF));
    }
}

void MyPopupMgr::onClosePopUp(const PopUpPtr& popup) {
    cleanPopUp(popup);
    if (popup->isModal()) dispatchEvent(PopUpMgrEvent(PopUpMgrEvent::MODAL_OFF));
    askUnstackPopUp();
}

}  // namespace vostrane
