/// A sprite that moves over the map in diagonal coordinates, and acts once a frame through three exchangeable slots.
#pragma once

#include "ostrel/display/StaticSprite.h"
#include "vostrane/Namespace.h"

namespace vostrane {

class SpritesMgr;
class VostraneGameEngineEvent;

/// Speeds are in cells a frame.
class Mobile : public StaticSprite {
public:
    static constexpr double MAX_SPEED = 0.03;
    static constexpr double MIN_SPEED = 0.015;
    static constexpr double ACCEL = 0.0005;
    static constexpr double DECEL = 0.0005;
    /// A mobile keeps its whole velocity from one frame to the next.
    static constexpr double INERTIA = 1;

    /// Joins the view's decor and its traffic.
    virtual void initialize(SpritesMgr& view);

    /// Leaves them at once. It may run twice.
    virtual void destroy();
    bool isDestroyed() const { return _spritesMgr == nullptr; }

    /// (a, b).
    Point diagonalPosition() const { return _diagonalPosition; }
    void setDiagonalPosition(Point position);

    /// The direction of the moves, which the speed multiplies.
    Point velocity() const { return _velocity; }
    void setVelocity(Point velocity) { _velocity = velocity; }

    double maxSpeed() const { return _maxSpeed; }
    void setMaxSpeed(double speed) { _maxSpeed = speed; }
    double actualSpeed() const { return _actualSpeed; }

    /// Takes only a speed below the maximum.
    void setActualSpeed(double speed);

    bool isMoving() const { return !_stopMove; }
    void stopMove() { _stopMove = true; }
    void goMove() { _stopMove = false; }

    /// Frames spent standing since `resetTimer`.
    int timeStopped() const { return _stoppedTimer; }
    void resetTimer() { _stoppedTimer = 0; }

    virtual double getHintDepth() const { return y(); }

    /// One frame: the action, the interaction, then the move.
    void runAction();

    void setModeNormal() { _doAction = {}; }

    /// The mobile is destroyed at its next frame.
    void setModeDestroy();
    void setInteractionNothing() { _doInteraction = {}; }
    void setMoveNormal() { _doMove = {this, &Mobile::move}; }
    void setMoveAccelerate() { _doMove = {this, &Mobile::accelerate}; }
    void setMoveDecelerate() { _doMove = {this, &Mobile::decelerate}; }

protected:
    SpritesMgr& spritesMgr() const { return *_spritesMgr; }
    void setAction(Callback<> action) { _doAction = std::move(action); }
    virtual void move();

    /// Comes first in each frame, for a mobile that finds its own cell. Cars are given theirs by the traffic manager.
    virtual bool updateCell() { return false; }

private:
    void accelerate();
    void decelerate();
    void switchPause(VostraneGameEngineEvent& event);

    double _maxSpeed = MAX_SPEED;
    double _actualSpeed = 0;
    Point _velocity;
    Point _diagonalPosition;
    Callback<> _doAction;
    Callback<> _doInteraction;
    Callback<> _doMove;
    SpritesMgr* _spritesMgr = nullptr;
    bool _isUpdating = true;
    bool _isPause = false;
    bool _stopMove = false;
    int _stoppedTimer = 0;
};

}  // namespace vostrane
