/// The friends bar: five friends at a time along the bottom of the screen, those who play first.
#pragma once

#include "ostrel/gui/VlemButton.h"
#include "ostrel/viral/FacebookGraphUser.h"
#include "platform/tween/Playable.h"
#include "vostrane/gui/base/AFriendsBar.h"

namespace vostrane {

class FriendsInvitationModule final : public AFriendsBar {
public:
    static constexpr std::size_t MAX_NB_BTNS = 5;
    /// The vertical position of the bar when it has slid out of view.
    static constexpr double CLOSED_POSITION = 1600;

    using AFriendsBar::AFriendsBar;

    void initialize() override;

    /// Reads the friends again and stays on the same page.
    void refresh() override;
    void restore() override;

    void showMenu() override;
    void hideMenu();
    void destroy() override;

private:
    void bindSlots(Slots& slots) override;
    void onBuilt() override;

    void turnTo(std::size_t firstIndex);
    void loadPage();
    void askLevels(const FacebookUserMap& users);
    void showPage(const FacebookUserMap& users, const Value& experience);
    void addPlace(const std::shared_ptr<GUIContainer>& place);
    void slideTo(double position, Callback<> onArrived);

    Slot<VlemButton> btnPrev;
    Slot<VlemButton> btnNext;
    Slot<VlemButton> btnAll;
    Slot<VlemButton> btnLess;
    /// These two only tell where the places go.
    Slot<GUIContainer> mcPos0;
    Slot<GUIContainer> mcPos1;

    Point _firstPlace;
    int _spacing = 0;
    double _openPosition = 0;
    std::shared_ptr<Playable> _slide;

    std::vector<FacebookUserPtr> _friends;
    std::size_t _firstIndex = 0;
    std::vector<std::shared_ptr<GUIContainer>> _places;
    /// Owns the callbacks of the page being loaded, so that an answer for an earlier page is never heard.
    Object _pageRequest;
    /// A server that keeps failing this call must not bring alert upon alert.
    bool _isSecondTry = false;
};

}  // namespace vostrane
