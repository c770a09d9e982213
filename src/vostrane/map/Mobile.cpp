/*
 * Runs a mobile's frame each time the traffic manager sends DO_ACTION, from initialize until
 * destroy. The action, interaction and move slots can be exchanged between frames, while a pause
 * skips the whole frame, timer included.
 */
#include "vostrane/map/Mobile.h"

#include "vostrane/game/StageHost.h"
#include "vostrane/map/MobileMgr.h"
#include "vostrane/map/SpritesMgr.h"

namespace vostrane {

void Mobile::initialize(SpritesMgr& view) {
    _spritesMgr = &view;
    _actualSpeed = _maxSpeed;
    setModeNormal();
    setInteractionNothing();
    setMoveNormal();
    StageHost::getInstance().root().addEventListener(VostraneGameEngineEvent::SWITCH_PAUSE, this, &Mobile::switchPause);
    view.mobileMgr().addEventListener(MobileMgr::DO_ACTION, this, &Mobile::runAction);
    view.addMobileChild(*this);
}

void Mobile::destroy() {
    if (isDestroyed()) return;
    // Leaving the view may drop the last other handle, so this one keeps the object alive to the
    // end of the method.
    const auto keepAlive = shared(this);
    dropCallbacks();
    // The pointer is cleared before the call, so a nested destroy returns at once.
    std::exchange(_spritesMgr, nullptr)->removeMobileChild(*this);
}

void Mobile::setDiagonalPosition(Point position) {
    _diagonalPosition = position;
    setPosition(CellDalle::ijDiag2xy(position));
}

void Mobile::setActualSpeed(double speed) {
    // A speed at or above the maximum is ignored, not clamped.
    if (speed < _maxSpeed) _actualSpeed = speed;
}

void Mobile::runAction() {
    if (_isPause) return;
    if (_isUpdating) updateCell();
    _doAction();
    _doInteraction();
    if (isMoving()) {
        _doMove();
    } else {
        ++_stoppedTimer;
    }
}

void Mobile::setModeDestroy() {
    _isUpdating = false;
    _doAction = {this, &Mobile::destroy};
}

void Mobile::move() {
    setDiagonalPosition(_diagonalPosition + _velocity * _actualSpeed);
}

void Mobile::accelerate() {
    // At the default maximum, going from 0.015 to 0.03 takes 30 frames.
    _actualSpeed = std::min(_actualSpeed + ACCEL, _maxSpeed);
    move();
}

void Mobile::decelerate() {
    _actualSpeed = std::max(_actualSpeed - DECEL, MIN_SPEED);
    move();
}

void Mobile::switchPause(VostraneGameEngineEvent& event) {
    _isPause = event.datas;
}

}  // namespace vostrane
