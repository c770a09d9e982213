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
    addChildAt(_modalQuad, std::min(_depths.back(), newestModalIndex()));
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
    if (std::ranges::any_of(currentPopUps(), &PopUp::isModal)) return keepShadeBelowNewestModal();
    // A failed listener of an earlier MODAL_OFF also leaves a level of the shade behind, which the next modal popup's
    // closing would lower to, not remove.
    if (_isModal || _modalQuad->parent()) {
        _depths.clear();
        dispatchEvent(PopUpMgrEvent(PopUpMgrEvent::MODAL_OFF));
    }
}

// Where a modal popup's opening put it. A failed listener of a later popup's closing can leave it above the popup that
// is now the newest modal one, which no touch then reaches.
void MyPopupMgr::keepShadeBelowNewestModal() {
    _isModal = true;
    if (_modalQuad->parent() && getChildIndex(*_modalQuad) == newestModalIndex() - 1) return;
    if (_modalQuad->parent()) removeChild(*_modalQuad);
    addChildAt(_modalQuad, newestModalIndex());
}

int MyPopupMgr::newestModalIndex() const {
    int newest = 0;
    for (int index = 0; index < numChildren(); ++index) {
        const auto popup = std::dynamic_pointer_cast<PopUp>(getChildAt(index));
        if (popup && popup->isModal()) newest = index;
    }
    return newest;
}

void MyPopupMgr::onClosePopUp(const PopUpPtr& popup) {
    cleanPopUp(popup);
    if (popup->isModal()) dispatchEvent(PopUpMgrEvent(PopUpMgrEvent::MODAL_OFF));
    askUnstackPopUp();
}

}  // namespace vostrane
