/// Switches and checks for developers. No control of the shipped game reaches them.
#pragma once

#include <memory>

#include "platform/core/Timer.h"
#include "vostrane/Namespace.h"

namespace ostrel {
class VlemLoader;
}

namespace vostrane {

class PopupHost;

class DebugTools final : public Object {
public:
    /// The usual arguments of `jumpTime`.
    static constexpr int SHORT_JUMP = 1000;
    static constexpr int LONG_JUMP = 10'000;

    explicit DebugTools(PopupHost& popups) : _popups(popups) {}

    bool isAutoPilotActivated() const { return _autoPilot; }
    bool isNoInterpolationActivated() const { return _noInterpolation; }
    bool isVisualDebuggingActivated() const { return false; }
    void setAutoPilot(bool on) { _autoPilot = on; }
    void setNoInterpolation(bool on) { _noInterpolation = on; }

    /// Has the server, and then the model, act as if so many seconds had passed.
    void jumpTime(int seconds);

    /// Every ten seconds, reads config.xml again; the network-error alert opens once its versions have changed.
    void startVersionCheck();

private:
    void checkVersion();

    PopupHost& _popups;
    bool _autoPilot = false;
    bool _noInterpolation = false;
    Timer _versionTimer;
    std::shared_ptr<VlemLoader> _versionLoader;
};

}  // namespace vostrane
