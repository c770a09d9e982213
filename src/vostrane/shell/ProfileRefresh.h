/// Brings the profile and the gifts up to date with the server, at moments when no popup is in the way.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/core/Object.h"
#include "platform/core/Value.h"
#include "vostrane/Namespace.h"
#include "vostrane/model/ServerTime.h"

namespace vostrane {

class VostraneGameEngine;

/// Every call shows the wait notice, whose closing lets the popups come that were queued meanwhile.
class ProfileRefresh final : public Object {
public:
    explicit ProfileRefresh(VostraneGameEngine& engine) : _engine(engine) {}

    /// When one of these fails, the network-error alert opens, and closing it removes the notice.
    void updateProfile();
    void askGifts();

    /// After a failed call, takes the game as the server has it. Left apart, the two would refuse each other's moves
    /// until the next login. If this fails too, the player has just been told, and the next refresh or alert does it.
    void resynchronise();

    /// A modal popup has gone.
    void onCloseDialog();

    /// Gifts may have come while the application was inactive.
    void onReactivated();

private:
    void refreshIfDue(bool giftsAreDue);
    /// A day's "Update" whose files were refused would bring the same files again: until the next day the game goes
    /// on with those it has.
    bool mustUpdate() const;
    void refuse(std::string_view method, const std::string& error);
    void onUpdate(const Value& answer);
    void onGifts(const Value& answer);
    void takeGifts(const Value& answer);
    void takeServerGame(const Value& answer);

    /// Calls `method` behind the wait notice. `take` throws for a malformed answer, which counts as a failure.
    void ask(std::string_view method, void (ProfileRefresh::*take)(const Value&));

    VostraneGameEngine& _engine;
    bool _isOutOfStep = false;
    /// When the last "Update" brought what could not be taken.
    std::optional<ServerTime> _refusedUpdate;
};

}  // namespace vostrane
