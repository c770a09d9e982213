/*
 * Keeps a layer of popups: addPopUp prints a top popup at once and queues the others, and the
 * queue advances, oldest first, when no popup counts as shown and the layer is unlocked. A popup
 * reports its end through the hook set in addPopUp; onClosePopUp then cleans it up and tries the
 * queue again. Launching may already end a popup, so the lists have to be up to date before it.
 */
#include "ostrel/gui/PopUpMgr.h"

#include <algorithm>

#include "platform/core/Error.h"
#include "platform/display/Display.h"

namespace ostrel {

PopUpMgr::PopUpMgr(Sprite& container, Point center) : _container(shared(&container)), _center(center) {}

void PopUpMgr::onCreated() {
    _container.lock()->addChild(shared(this));
}

void PopUpMgr::addPopUp(const PopUpPtr& popup, const PopUpOptions& options) {
    // Set before anything else, because a popup without this hook ignores failures of its own
    // work. The capture is a raw pointer, so the popup does not own itself through its callback.
    popup->setOnClosed({this, [this, popup = popup.get()] { onClosePopUp(shared(popup)); }});
    popup->setIsCut(options.isCut);
    popup->setIsTop(options.isTop);
    popup->setIsModal(options.isModal);
    popup->setMustBeCentered(options.center);
    // The new popup is in neither list yet, so it stays even when it belongs to the class being
    // removed.
    if (options.forceRemoveClass) removeAllPopupFromClass(options.forceRemoveClass);
    popup->taken();
    if (options.isTop) {
        printPopUp(popup);
    } else {
        _queue.push_back(popup);
        askUnstackPopUp();
    }
}

void PopUpMgr::removePopup(const PopUpPtr& popup) {
    const PopUpPtr leaving = shared(popup.get());  // The argument may be an element of one of the lists.
    std::erase(_queue, leaving);
    // Leaves the list before closing, so during its closing transition it neither holds back the
    // queue nor counts as modal. The hook stays set and cleans it up at the end.
    if (std::erase(_displayed, leaving) > 0) leaving->close();
}

void PopUpMgr::removeAllPopupFromClass(PopUpClass popupClass) {
    for (const PopUpPtr& popup : queuedThenShown()) {
        if (popupClass(*popup)) removePopup(popup);
    }
}

void PopUpMgr::removeAll() {
    // Goes by the children rather than _displayed, which also catches a popup still closing after
    // removePopup. The loop ends because cleanPopUp takes away the child it is given.
    while (numChildren() > 0) {
        const auto popup = std::dynamic_pointer_cast<PopUp>(children().back());
        if (!popup) throw Error("PopUpMgr::removeAll: the child \"{}\" is no popup", children().back()->name());
        if (popup->isModal()) dispatchEvent(PopUpMgrEvent(PopUpMgrEvent::MODAL_OFF));
        cleanPopUp(popup);
    }
}

bool PopUpMgr::currentPopUpIsCut() const {
    return std::ranges::any_of(_displayed, &PopUp::isCut);
}

bool PopUpMgr::hasPopUpofClass(PopUpClass popupClass) const {
    return std::ranges::any_of(queuedThenShown(), [&](const PopUpPtr& popup) { return popupClass(*popup); });
}

bool PopUpMgr::hasModalPopUp(PopUpClass popupClass) const {
    return std::ranges::any_of(queuedThenShown(),
                               [&](const PopUpPtr& popup) { return popup->isModal() && popupClass(*popup); });
}

void PopUpMgr::setGameLocked(bool locked) {
    _gameLocked = locked;
    if (!locked) askUnstackPopUp();
}

bool PopUpMgr::isDisplayed(const PopUpPtr& popup) const {
    return std::ranges::find(_displayed, popup) != _displayed.end();
}

bool PopUpMgr::isStacked(const PopUpPtr& popup) const {
    return std::ranges::find(_queue, popup) != _queue.end();
}

void PopUpMgr::askUnstackPopUp() {
    if (!_displayed.empty() || _queue.empty() || _gameLocked) return;
    const PopUpPtr oldest = _queue.front();
    // Taken off the queue before it is shown: a launch that ends at once comes back here, and must
    // find the next popup at the front.
    _queue.erase(_queue.begin());
    printPopUp(oldest);
}

void PopUpMgr::printPopUp(const PopUpPtr& popup) {
    _displayed.push_back(popup);
    if (popup->isModal()) {
        // A finger already down on what the popup covers would otherwise still tap it.
        if (Display* display = findSingleton<Display>()) display->takeFingers();
        dispatchEvent(PopUpMgrEvent(PopUpMgrEvent::MODAL_ON));
    }
    if (popup->isScalable()) {
        // Multiplies the popup's own scale: 0.5 under a layer scale of 2 becomes 1.
        popup->setScaleX(popup->scaleX() * _popUpScale.x);
        popup->setScaleY(popup->scaleY() * _popUpScale.y);
    }
    addChild(popup);
    if (popup->mustBeCentered()) center(*popup);
    popup->launch();
}

void PopUpMgr::onClosePopUp(const PopUpPtr& popup) {
    // Cleaned up first, so that the modal check no longer counts this popup. While another modal
    // one is shown or queued, MODAL_OFF is held back.
    cleanPopUp(popup);
    if (popup->isModal() && !hasModalPopUp(popUpClass<PopUp>)) dispatchEvent(PopUpMgrEvent(PopUpMgrEvent::MODAL_OFF));
    askUnstackPopUp();
}

void PopUpMgr::cleanPopUp(const PopUpPtr& popup) {
    const PopUpPtr leaving = shared(popup.get());  // The argument may be an element of one of the lists.
    std::erase(_queue, leaving);
    std::erase(_displayed, leaving);
    // Without the hook, a hide during the destruction cannot lead back into onClosePopUp.
    leaving->setOnClosed({});
    removeChild(*leaving);
    leaving->destroy();
}

void PopUpMgr::center(PopUp& popup) {
    popup.label();  // The size is the content's.
    const Rect box = popup.bounds();
    // With a centre x of 400 and a width of 200, the left edge lands at 300.
    popup.setPosition(_center.x - box.width / 2, _center.y - box.height / 2);
}

std::vector<PopUpPtr> PopUpMgr::queuedThenShown() const {
    // A copy that shares ownership, so removeAllPopupFromClass can change both lists while it
    // walks this one.
    std::vector<PopUpPtr> all = _queue;
    all.insert(all.end(), _displayed.begin(), _displayed.end());
    return all;
}

}  // namespace ostrel
