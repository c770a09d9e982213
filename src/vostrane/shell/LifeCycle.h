/// Pauses the game while the application is inactive or its textures are away, and takes it up again.
#pragma once

#include "platform/core/Object.h"
#include "platform/core/Timer.h"
#include "vostrane/Namespace.h"

namespace vostrane {

class VostraneGameEngine;

class LifeCycle final : public Object {
public:
    /// Made with the engine, so that it hears of a reactivation before any popup does.
    explicit LifeCycle(VostraneGameEngine& engine);

    /// Starts to listen to the application and to the texture manager, for the rest of the run.
    void follow();

    /// A step of its own threw. Once the application is active and its textures are back, the game must not stay
    /// paused, or behind the restore popup: it is taken up as their return would have.
    void onOwnWorkFailed() override { takeUpIfStranded(); }

private:
    void onDeactivate();
    void onActivate();
    void onTexturesRestoring();
    void onTexturesRestored();
    void onAppReactivated();
    void takeUpIfStranded();

    VostraneGameEngine& _engine;
    bool _showsRestorePopup = false;
    bool _isPaused = false;
    /// Some time after the application's return, in case the step that was to take the game up failed.
    Timer _returnWatch;
};

}  // namespace vostrane
