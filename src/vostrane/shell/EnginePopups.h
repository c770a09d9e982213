/// The engine's popup layer: the queue, the alerts, the network alert and the wait notices.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Object.h"
#include "vostrane/game/PopupHost.h"
#include "vostrane/gui/base/MyPopupMgr.h"

namespace vostrane {

class VostraneGameEngine;

class EnginePopups final : public PopupHost, public Object {
public:
    explicit EnginePopups(VostraneGameEngine& engine) : _engine(engine) {}

    /// Makes the queue on its layer. Nothing may be queued before.
    void build(Sprite& layer);

    void addPopUp(const PopUpPtr& popup, bool isTop = false, bool isModal = false,
                  PopUpClass singletonClass = nullptr) override;
    void closeCurrentPopUp() override { _popupMgr->removeCurrent(); }
    MyPopupMgr& getPopupMgr() override { return *_popupMgr; }
    PopUpPtr openAlertChoice(const std::string& message, bool isModal = true) override;
    void addPopUpNetworkError(const std::optional<std::string>& message = {}, bool isWarning = false) override;
    void recoverFromError() override;

    /// Opens the network alert at each failed call that the bus tells of.
    void followFailedCalls();

    /// Whether a popup is queued or shown.
    bool hasAnyPopUp() const;

    /// A modal popup has come or gone: the queue shows its veil, and the traffic stops or goes on.
    void setModal(bool isModal);

    /// Opens the wait notice; what it answers closes that very notice.
    Callback<> addPopupWaitForServer();
    /// Each wait notice leaves with its call; should its closing have failed, it goes once no call is left.
    void closeIdleWaitNotices();

    /// The queue of calls is full.
    void showNetworkBusy();
    /// The player has reached a new level.
    void showLevelUp();

private:
    /// The owner of the listener of failed calls, and of nothing else. Should the listener throw before the alert is
    /// up, it is told so and opens the alert in its turn, which when it cannot be shown takes the server's state
    /// again: else what waited on the call, an order or a popup, would wait for ever.
    class FailedCalls final : public Object {
    public:
        explicit FailedCalls(EnginePopups& popups) : _popups(popups) {}
        void onOwnWorkFailed() override { _popups.addPopUpNetworkError(); }

    private:
        EnginePopups& _popups;
    };

    VostraneGameEngine& _engine;
    std::shared_ptr<MyPopupMgr> _popupMgr;
    /// The last alert of a failed call, while it may still be waiting or shown.
    std::weak_ptr<PopUp> _networkAlert;
    FailedCalls _failedCalls{*this};
};

}  // namespace vostrane
