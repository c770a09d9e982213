/// The base of the game's popups. Each has a content class, named after it with "_inter", that holds the controls.
#pragma once

#include "ostrel/gui/PopUp.h"
#include "vostrane/Namespace.h"

namespace vostrane {

/// Whoever opens a popup gives it its data first. The popup only keeps them: the opening transition replaces the
/// content, so they are handed on in `initializeContent`.
class MyPopup : public PopUp {
public:
    void ready() override;

protected:
    void onBuilt() override;

    /// Runs once the content is in place. An override passes the data: `labelAs<Shop_inter>()->initialize(_sector)`.
    virtual void initializeContent() { label()->initialize(); }

    /// Sends the popup's page view, if it has one. Besides the popup's own call, it runs at every reactivation.
    virtual void tracking() {}
    virtual void onAppReactivated() { tracking(); }

    std::shared_ptr<Tween> getOpenTween() override;
    std::shared_ptr<Tween> getCloseTween() override;
};

}  // namespace vostrane
