/// Brings the profile and the gifts up to date with the server, at moments when no popup is in the way.
#pragma once

#include <functional>

#include "platform/core/Object.h"
#include "platform/core/Value.h"
#include "vostrane/Namespace.h"

namespace vostrane {

class VostraneGameEngine;

/// Both calls show the wait notice. When one fails, the network-error alert opens, and closing it removes the notice.
class ProfileRefresh final : public Object {
public:
    explicit ProfileRefresh(VostraneGameEngine& engine) : _engine(engine) {}

    void updateProfile();
    void askGifts();

    /// A modal popup has gone.
    void onCloseDialog();

    /// Gifts may have come while the application was inactive.
    void onReactivated();

private:
    void refreshIfDue(bool giftsAreDue);
    void onUpdate(const Value& answer);
    void onGifts(const Value& answer);

    /// Runs `read` and clears the screen; false, and the network-error alert, when the answer is malformed.
    bool take(const std::function<void()>& read);

    VostraneGameEngine& _engine;
};

}  // namespace vostrane
