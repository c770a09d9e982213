/// The base of the game's popups. Each has a content class, named after it with "_inter", that holds the controls.
#pragma once

#include <functional>
#include <vector>

#include "ostrel/gui/PopUp.h"
#include "vostrane/Namespace.h"

namespace vostrane {

/// Whoever opens a popup gives it its data first. The popup only keeps them: the opening transition replaces the
/// content, so they are handed on in `initializeContent`.
///
/// A popup may be built long before the player has it, as the quiz builds its next question ahead. Until the popup
/// manager takes it, it hears nothing from outside its own nodes, so it says nothing either: its subscriptions go
/// through `onceTaken`, and its content gets its data and its listeners only at `ready`.
class MyPopup : public PopUp {
public:
    void ready() override;
    void taken() override;

protected:
    void onBuilt() override;

    /// Makes a subscription to anything but the popup's own nodes: at once when the manager has the popup, otherwise
    /// as soon as it takes it, queued or shown. Dropped with the popup either way, as its listeners name it.
    void onceTaken(std::function<void()> subscribe);

    /// Runs once the content is in place. An override passes the data: `labelAs<Shop_inter>()->initialize(_sector)`.
    virtual void initializeContent() { label()->initialize(); }

    /// Sends the popup's page view, if it has one. Besides the popup's own call, it runs at every reactivation.
    virtual void tracking() {}
    virtual void onAppReactivated() { tracking(); }

    std::shared_ptr<Tween> getOpenTween() override;
    std::shared_ptr<Tween> getCloseTween() override;

private:
    /// Those that wait for the manager.
    std::vector<std::function<void()>> _heldSubscriptions;
    bool _isTaken = false;
};

}  // namespace vostrane
