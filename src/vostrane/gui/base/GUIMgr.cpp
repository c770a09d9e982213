/*
 * Binds the layout's slots, wires the friends button and passes refreshes on to the head-up
 * display and the friends bar. The slots must be bound before the other methods run, as these use
 * them unchecked. `initialize` also tells the map which areas the interface covers.
 */
#include "vostrane/gui/base/GUIMgr.h"

#include "vostrane/game/MapHost.h"
#include "vostrane/map/LvlDParser.h"
#include "vostrane/map/TownHost.h"

namespace vostrane {
namespace {

constexpr double FADED_ALPHA = 0.2;

}  // namespace

void GUIMgr::bindSlots(Slots& slots) {
    AGUIMgr::bindSlots(slots);
    slots.bind("screenContainer", screenContainer);
    slots.bind("mcFriendsInvitationModule", mcFriendsInvitationModule);
    slots.bind("hudContainer", hudContainer);
    slots.bind("btnMore", btnMore);
}

void GUIMgr::initialize() {
    mcFriendsInvitationModule->initialize();
    hudContainer->initialize();
    _xpGUIContainer = MapHost::getInstance().getXPContainer();
    _menuContainer = MapHost::getInstance().getMenuContainer();
    // Hidden before `coveredAreas` runs below, so that the friends bar is counted and not this
    // button.
    btnMore->setVisible(false);
    btnMore->addTappedListener({this, &GUIMgr::onOpenFriends});
    if (LvlDParser* map = TownHost::getInstance().LvlD(); map && stage()) {
        std::vector<Rect> covered;
        // The areas are in this node's coordinates; the global matrix takes them to those of the
        // stage, hence the check that there is one.
        for (const Rect& area : coveredAreas()) covered.push_back(globalMatrix().transformBounds(area));
        map->getSpMgr().keepStartClearOf(covered);
    }
}

void GUIMgr::update() {
    hudContainer->updateMissionProgress();
}

void GUIMgr::refreshFriendsNav() {
    mcFriendsInvitationModule->refresh();
}

void GUIMgr::restoreFriendsNav() {
    mcFriendsInvitationModule->restore();
}

void GUIMgr::hide() {
    for (const DisplayObjectPtr& node : children()) {
        // The screen container must be a direct child to be spared; the others stay in place at
        // 0.2 alpha.
        if (node != screenContainer.get()) node->setAlpha(FADED_ALPHA);
    }
}

std::vector<Rect> GUIMgr::coveredAreas() const {
    // The button shows only while the bar is out of view, so one of the two is counted. The
    // display's parts are added one by one, which leaves the gaps between them uncovered.
    std::vector<Rect> areas{btnMore->visible() ? btnMore->bounds() : mcFriendsInvitationModule->bounds()};
    for (const DisplayObjectPtr& part : hudContainer->children()) areas.push_back(part->boundsIn(*this));
    return areas;
}

void GUIMgr::onOpenFriends() {
    btnMore->setVisible(false);
    mcFriendsInvitationModule->showMenu();
}

}  // namespace vostrane
