/// A robot that needs no script: it finds its way back to the farm from wherever the game stands, and works it.
#pragma once

#include <array>

#include "platform/core/Random.h"
#include "support/Robot.h"

namespace support {

/// The whole number in that environment variable, or `fallback`. It is how the long runs are asked for.
int settingOr(const char* variable, int fallback);

class Farmer : public Robot {
public:
    using Robot::Robot;

    /// Leaves dialogs and popups by their own buttons, starting a mission when the list asks for one, until the farm
    /// lies open. Throws when there is no such way.
    void returnToFarm();

    /// Orders the next step of an idle sub-field among the first `among`, choosing what the mission needs.
    /// False when none is idle, or when something came in between.
    bool tryOrder(int among);

    /// Forgets the rig's own records of what happened, which would grow for ever.
    void forgetHistory();

    static bool hasMission();

    /// Apart from the game's, so that the player's choices do not change the traffic.
    platform::Random chance{1};

protected:
    static constexpr std::array EXITS{"btnClose", "btnOk", "btnCancel", "btnNo"};

    /// The buttons and text inputs that are shown and enabled; something else may lie over them.
    static std::vector<const platform::DisplayObject*> buttonsBelow(const platform::DisplayObject& root);

    /// The middles of the buttons of the social network's dialog.
    static std::vector<platform::Point> socialButtons();
    static bool hasSocialDialog() { return !socialButtons().empty(); }

    /// One tap on the way out of the top popup, if it offers one now.
    void leaveTopPopUp();

    template <class Items>
    auto anyOf(const Items& items) {
        return *std::next(std::begin(items), chance.below(static_cast<int>(std::size(items))));
    }

private:
    bool isFarmOpen() const;

    /// Unlike `tapOn`, it does not wait: false when no button of that name below `root` takes a touch now.
    bool tryTap(const platform::DisplayObject& root, std::string_view name);
};

}  // namespace support
