#include "vostrane/gui/base/MyPopupMgr.h"

#include <algorithm>

#include "ostrel/gui/GUIAssetsMgr.h"
#include "ostrel/system/Constants.h"

namespace vostrane {
namespace {

/// How far below the screen's top edge the HUD's counters end, shadows included (hud.layout), and a gap under them.
constexpr double HUD_COUNTERS_BOTTOM = 108;
constexpr double GAP = 8;

}  // namespace

void MyPopupMgr::printPopUp(const PopUpPtr& popup) {
    keepClearOfTheCounters(*popup);
    PopUpMgr::printPopUp(popup);
}

// A popup taller than the room left under the counters is made smaller to fit it, about its own middle.
void MyPopupMgr::keepClearOfTheCounters(PopUp& popup) const {
    if (holdsAnchors(popup)) return;
    const Constants& screen = Constants::getInstance();
    const double top = screen.SCREEN_TOP_LEFT.y + HUD_COUNTERS_BOTTOM + GAP;
    const double room = screen.SCREEN_BOTTOM_RIGHT.y - top;
    // The size is the content's, which is built for it ahead of the opening.
    const Rect box = popup.boundsWithFirstLabel();
    if (box.top() >= top) return;
    if (box.height > room) {
        const double fit = room / box.height;
        popup.setScaleX(popup.scaleX() * fit);
        popup.setScaleY(popup.scaleY() * fit);
        popup.setX(popup.x() + box.center().x - popup.boundsWithFirstLabel().center().x);
    }
    popup.setY(popup.y() + top - popup.boundsWithFirstLabel().top());
}

// From the structure, where the anchors come from: walking the built content cost a popup's first frame a million
// instructions. The content's states that are not shown yet count too; the popup's transitions do not.
bool MyPopupMgr::holdsAnchors(PopUp& popup) {
    const ScreenAnchors& own = popup.css();
    if (own.top || own.bottom || own.left || own.right) return true;
    const GUIAssetsMgr& assets = GUIAssetsMgr::getInstance();
    return std::ranges::any_of(assets.childrenList(popup.getAssetId()), [&](const GUIEntry& entry) {
        const std::string state = entry.state();
        const bool isTransition = !state.empty() && state != Module::LABEL_INTER;
        return !isTransition && (GUIAssetsMgr::keepsToAnEdge(entry) || assets.holdsAnchors(entry.id));
    });
}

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
