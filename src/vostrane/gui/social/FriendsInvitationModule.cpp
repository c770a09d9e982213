/*
 * Shows the friends page by page in a bar that slides in and out of view. A page takes three
 * steps: loadPage clears the places and looks up the users, askLevels asks the server for their
 * experience, and showPage builds the places and wires the arrows. _firstIndex is where the page
 * starts in _friends. The callbacks of these steps belong to _pageRequest, so dropping them
 * abandons a page that is still loading.
 */
#include "vostrane/gui/social/FriendsInvitationModule.h"

#include <algorithm>
#include <cmath>

#include "ostrel/display/UtilsMovieClip.h"
#include "platform/core/Log.h"
#include "platform/tween/Tween.h"
#include "vostrane/game/PopupHost.h"
#include "vostrane/game/SocialHost.h"
#include "vostrane/gui/base/Buttons.h"
#include "vostrane/gui/social/FriendsInvitationModuleBtn.h"
#include "vostrane/model/GameMgr.h"
#include "vostrane/net/RemoteClient.h"
#include "vostrane/protocol/RemoteClientMethods.h"
#include "vostrane/viral/FacebookMgrVostrane.h"
#include "vostrane/viral/UserLookup.h"

namespace vostrane {
namespace {

constexpr double SLIDE_SECONDS = 0.5;

// Both kinds share one initialize, so showPage need not tell them apart.
std::shared_ptr<FriendsInvitationModuleBtn> createPlaceFor(const FacebookGraphUser& user) {
    if (user.registered) return create<FriendsInvitationModuleBtnRegistered>();
    return create<FriendsInvitationModuleBtnNew>();
}

}  // namespace

void FriendsInvitationModule::bindSlots(Slots& slots) {
    AFriendsBar::bindSlots(slots);
    slots.bind("btnPrev", btnPrev);
    slots.bind("btnNext", btnNext);
    slots.bind("btnAll", btnAll);
    slots.bind("btnLess", btnLess);
    slots.bind("mcPos0", mcPos0);
    slots.bind("mcPos1", mcPos1);
}

// Here and not in `initialize`, which runs again after a retried login.
void FriendsInvitationModule::onBuilt() {
    AFriendsBar::onBuilt();
    // The markers are measured once and then taken off the bar. With mcPos0 at x 20 and mcPos1 at
    // x 170 the spacing is 150, and the third place stands at 20 + 150 * 2 = 320.
    _firstPlace = {std::trunc(mcPos0->x()), std::trunc(mcPos0->y())};
    _spacing = toInt32(mcPos1->x() - mcPos0->x());
    mcPos0->removeFromParent();
    mcPos1->removeFromParent();
}

void FriendsInvitationModule::initialize() {
    // showMenu slides the bar back to this position.
    _openPosition = y();
    btnAll->addTappedListener({this, [] { SocialHost::getInstance().inviteFriends(); }});
    refresh();
    btnLess->setVisible(false);
}

void FriendsInvitationModule::destroy() {
    // An answer that came later would otherwise add places to a destroyed bar.
    _pageRequest.dropCallbacks();
    AFriendsBar::destroy();
}

void FriendsInvitationModule::refresh() {
    const FacebookMgr& network = FacebookMgrVostrane::getInstance();
    // The assignment replaces the old list, so a repeated refresh does not add the same friends
    // twice.
    _friends = network.getFriendsGame().users();
    std::ranges::copy(network.getFriendsNoGame().users(), std::back_inserter(_friends));
    loadPage();
}

void FriendsInvitationModule::restore() {
    // Loads again only if no place is shown, and only once until showPage succeeds and resets the
    // flag. With places on show the flag is not touched.
    if (_places.empty() && !std::exchange(_isSecondTry, true)) loadPage();
}

void FriendsInvitationModule::turnTo(std::size_t firstIndex) {
    // The arrows do nothing until showPage wires them again, so quick taps cannot skip a page that
    // has not been shown.
    btnPrev->removeTappedListener();
    btnNext->removeTappedListener();
    _firstIndex = firstIndex;
    loadPage();
}

// _places is emptied before anything is loaded, because addPlace works out each position from its
// size.
void FriendsInvitationModule::loadPage() {
    // Off the stage as well: their pictures stop loading.
    for (const auto& place : std::exchange(_places, {})) {
        place->destroy();
        UtilsMovieClip::clearFromParent(place);
    }
    _pageRequest.dropCallbacks();

    std::vector<FacebookMgr::UserOrId> page;
    // The last page may be short: with 12 friends and a start of 10, only 10 and 11 are taken.
    for (std::size_t index = _firstIndex; index < std::min(_firstIndex + MAX_NB_BTNS, _friends.size()); ++index) {
        page.emplace_back(_friends[index]);
    }
    lookUpUsers(page, {&_pageRequest, [this](const FacebookUserMap& users) { askLevels(users); }});
}

void FriendsInvitationModule::askLevels(const FacebookUserMap& users) {
    Value ids = Value::list();
    for (const std::string& uid : users.uids()) ids.push(uid);
    // The callback holds its own copy of the users, since the answer comes after the reference is
    // gone.
    RemoteClient::getInstance().call(
        RemoteClientMethods::GET_XP_FRIENDS_BY_ID, std::move(ids),
        {&_pageRequest, [this, users](const Value& experience) { showPage(users, experience); }});
}

void FriendsInvitationModule::showPage(const FacebookUserMap& users, const Value& experience) {
    // A server may write an empty record as an empty list.
    if (!experience.isMap() && experience != Value::list()) {
        log::warning("FriendsInvitationModule::showPage::the friends' experience is not a record");
        // The bar stays without places and _isSecondTry keeps its value, so restore can still make
        // its one new attempt.
        return PopupHost::getInstance().addPopUpNetworkError();
    }
    _isSecondTry = false;
    const std::size_t end = _firstIndex + MAX_NB_BTNS;
    for (std::size_t index = _firstIndex; index < std::min(end, _friends.size()); ++index) {
        const FacebookUserPtr user = users.find(_friends[index]->uid);
        const auto place = createPlaceFor(*user);
        addPlace(place);
        place->initialize({user, GameMgr::getLevel(experience[user->uid].toInt())});
    }
    while (_places.size() < MAX_NB_BTNS) addPlace(create<FriendsInvitationModuleNoFriendSprite>());

    enableIf(*btnPrev, _firstIndex > 0);
    // With 12 friends the page that starts at 5 ends at 10, and there is a next one; the page that
    // starts at 10 ends at 15, and there is none.
    enableIf(*btnNext, end < _friends.size());
    // The index is unsigned, so a plain subtraction could wrap round to a huge number. Starting
    // from 3, min(3, 5) takes off 3 and gives 0.
    btnPrev->addTappedListener({this, [this] { turnTo(_firstIndex - std::min(_firstIndex, MAX_NB_BTNS)); }});
    btnNext->addTappedListener({this, [this] { turnTo(_firstIndex + MAX_NB_BTNS); }});
}

void FriendsInvitationModule::addPlace(const std::shared_ptr<GUIContainer>& place) {
    // The size is read before the place is added, so the first one gets offset 0.
    place->setPosition(_firstPlace.x + _spacing * static_cast<double>(_places.size()), _firstPlace.y);
    addChild(place);
    _places.push_back(place);
}

void FriendsInvitationModule::showMenu() {
    // The close button is wired only when the bar has arrived, so it cannot be used halfway up.
    slideTo(_openPosition, {this, [this] { btnLess->addTappedListener({this, &FriendsInvitationModule::hideMenu}); }});
}

void FriendsInvitationModule::hideMenu() {
    slideTo(CLOSED_POSITION, {this, [this] {
                                  // The friends button comes back only after the bar has slid
                                  // away.
                                  btnLess->removeTappedListener();
                                  SocialHost::getInstance().showFriendsButton();
                              }});
}

void FriendsInvitationModule::slideTo(double position, Callback<> onArrived) {
    // Two slides at once would both set the vertical position and pull the bar two ways.
    if (_slide) _slide->stop();
    _slide = Tween::to(this, SLIDE_SECONDS, {.onComplete = std::move(onArrived)}, tween::y(position));
}

}  // namespace vostrane
