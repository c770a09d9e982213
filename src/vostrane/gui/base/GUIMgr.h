/// The root of the game's GUI: the head-up display, the friends bar and the button that brings that bar back.
#pragma once

#include <vector>

#include "ostrel/gui/VlemButton.h"
#include "vostrane/gui/base/AFriendsBar.h"
#include "vostrane/gui/base/AGUIMgr.h"
#include "vostrane/gui/base/AHUD.h"

namespace vostrane {

class GUIMgr final : public AGUIMgr {
public:
    using AGUIMgr::AGUIMgr;

    /// At each launch of the game, once the map has been built.
    void initialize() override;

    /// Once a second.
    void update();
    void refreshFriendsNav();
    void restoreFriendsNav();
    void showFriendsButton() { btnMore->setVisible(true); }

    /// Fades everything but the screen container.
    void hide();

    /// Where the head-up display and the friends bar now lie over the map, in the coordinates of the game's root.
    std::vector<Rect> coveredAreas() const;

    /// The map's layers; none before `initialize`.
    std::shared_ptr<Sprite> getMenuContainer() const { return _menuContainer.lock(); }
    std::shared_ptr<Sprite> getXpGUIContainer() const { return _xpGUIContainer.lock(); }

private:
    void bindSlots(Slots& slots) override;
    void onOpenFriends();

    Slot<GUIContainer> screenContainer;
    Slot<AFriendsBar> mcFriendsInvitationModule;
    Slot<AHUD> hudContainer;
    Slot<VlemButton> btnMore;
    std::weak_ptr<Sprite> _xpGUIContainer;
    std::weak_ptr<Sprite> _menuContainer;
};

}  // namespace vostrane
