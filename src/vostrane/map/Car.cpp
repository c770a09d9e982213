/*
 * Drives a car through a chain of actions: fade in, follow the route, turn where needed, fade out,
 * be destroyed. Each stage installs the next one with `setAction`. The route is a queue of cells
 * still to reach, in diagonal coordinates, and the car consumes it from the front as it moves. The
 * heading ties the rest together: it sets the velocity, the lane, the picture's label and the
 * drawing depth.
 */
#include "vostrane/map/Car.h"

#include <fmt/format.h>

#include "platform/core/Random.h"
#include "vostrane/map/SpritesMgr.h"

namespace vostrane {
namespace {

constexpr double FADE_STEP = 0.1;
constexpr double HALF_CELL = 0.5;

/// Of two vehicles side by side, the one in the lane nearer to the viewer is drawn over the other.
constexpr double NEAR_LANE_DEPTH = 5;

/// Out of a hundred cars, those of model 1, and those of models 1 and 2.
constexpr int SHARE_OF_MODEL_1 = 35;
constexpr int SHARE_UP_TO_MODEL_2 = 70;

}  // namespace

void Car::initStartAndGoal(Point start, Point goal) {
    _origine = start;
    _goal = goal;
    setDiagonalPosition(start);
}

void Car::initialize(SpritesMgr& view) {
    Mobile::initialize(view);
    // The heading comes first, since the picture is built with its label; the picture must exist
    // before `setModeAppear`, which turns the car and so switches that label.
    _state = firstHeading();
    buildAsset();
    setAlpha(0);
    setModeAppear();
    setMoveAccelerate();
}

void Car::destroy() {
    leaveCell();
    _path.clear();
    if (_labelAsset) _labelAsset->destroy();
    Mobile::destroy();
}

void Car::leaveCell() {
    if (const auto cell = currentCell()) cell->remMobile(*this);
}

const Grid& Car::getMap() const {
    return spritesMgr().mobileMgr().getMapCar();
}

// The picture.

int Car::chooseModel() const {
    // A draw of 34 gives model 1, 35 gives model 2 and 70 gives model 3.
    const int draw = Random::getInstance().below(100);
    if (draw < SHARE_OF_MODEL_1) return 1;
    return draw < SHARE_UP_TO_MODEL_2 ? 2 : 3;
}

// The edge on which the car starts decides that it faces inwards. The x edges are tested first, so
// a start at (0, 0) faces right, not down.
Heading Car::firstHeading() const {
    if (_origine.x == 0) return Heading::Right;
    if (_origine.x == spritesMgr().diagMapWidth() - 1) return Heading::Left;
    return _origine.y == 0 ? Heading::Down : Heading::Up;
}

void Car::buildAsset() {
    if (_labelAsset) _labelAsset->destroy();
    _numCar = chooseModel();
    const std::string radix = fmt::format("{}{}", carType(), _numCar);
    _labelAsset = create<LabelAsset>(spritesMgr().assets(), *this, radix, labelOf(_state));
    _labelAsset->play();
}

void Car::turn(Heading heading) {
    _state = heading;
    setVelocity(stepOf(heading));
    _labelAsset->switchAsset(labelOf(heading));
}

void Car::updateDepth() {
    spritesMgr().setMobileDepth(*this, _state == Heading::Down || _state == Heading::Right ? NEAR_LANE_DEPTH : 0);
}

bool Car::fadeIn() {
    setAlpha(alpha() + FADE_STEP);
    return alpha() >= 1;
}

bool Car::fadeOut() {
    setAlpha(alpha() - FADE_STEP);
    return alpha() <= 0;
}

// Driving.

void Car::move() {
    Mobile::move();
    updateDepth();
}

Point Car::planRoute(Point from, Point goal) {
    _path = spritesMgr().mobileMgr().findRoute(getMap(), from, goal);
    if (_path.empty()) return from;
    const Point start = _path.front();
    _path.pop_front();
    return start;
}

void Car::enterLane(Point cell) {
    // Turning comes before placing, because the lane offset and the depth both follow the new
    // `_state`. With no route yet, as on appearing, the heading stays.
    turn(_path.empty() ? _state : headingBetween(cell, _path.front()).value_or(_state));
    setDiagonalPosition(cell + laneOf(_state));
    updateDepth();
}

void Car::setModeAppear() {
    enterLane(_origine);
    setAction({this, [this] {
                   if (fadeIn()) setModeGoToGoal();
               }});
}

void Car::setModeGoToGoal() {
    // The car has been driving inwards from the edge; a road that starts otherwise puts it right.
    const Point start = planRoute(_origine, _goal);
    if (!_path.empty() && _path.front() != _origine + stepOf(_state)) enterLane(start);
    setAction({this, &Car::doActionGoToGoal});
}

void Car::doActionGoToGoal() {
    if (_path.empty()) {
        haveReachGoal();
        return;
    }
    const Point cell = _path.front();
    const Point offset = diagonalPosition() - cell;
    // A cell counts as reached when the car is less than half a cell away on both axes, which
    // leaves room for the lane offset. For cell (4, 7), a car at (3.4, 7.2) waits, and one at
    // (3.6, 7.2) takes the cell off the route.
    if (std::abs(offset.x) >= HALF_CELL || std::abs(offset.y) >= HALF_CELL) return;
    _path.pop_front();
    if (!_path.empty()) planTurn(cell);
}

void Car::planTurn(Point cell) {
    const Heading heading = headingBetween(cell, _path.front()).value_or(_state);
    if (heading == _state) return;
    _prevState = _state;
    _nextState = heading;
    _ijDiagTurn = cell + laneOf(_state) + laneOf(heading);
    setAction({this, &Car::doActionTurn});
}

void Car::doActionTurn() {
    const Point past = diagonalPosition() - _ijDiagTurn;
    // The dot product with the velocity is positive once the car has passed the turning point,
    // whichever way it drives. It is then set back onto that point, so that the overshoot does not
    // carry it out of its new lane.
    if (past.x * velocity().x + past.y * velocity().y <= 0) return;
    setDiagonalPosition(_ijDiagTurn);
    turn(std::exchange(_nextState, std::nullopt).value());
    setAction({this, &Car::doActionGoToGoal});
}

void Car::haveReachGoal() {
    setAction({this, [this] {
                   if (fadeOut()) setModeDestroy();
               }});
}

}  // namespace vostrane
