/*
 * Keeps a truck going between two points by chaining modes: it appears with its load flipped,
 * drives the planned route, fades out at the goal and appears again. `_isLoaded` decides both the
 * next goal and the trailer's picture. The trailer hangs in a container of its own, which is set
 * on a marker of the truck's body again at each turn and each new trip.
 */
#include "vostrane/map/Truck.h"

#include "ostrel/assets/AssetsMgr.h"
#include "platform/core/Error.h"
#include "vostrane/map/PlayerGame.h"
#include "vostrane/map/SpritesMgr.h"

namespace vostrane {

// Both points are kept because every later trip is planned towards one of them.
void Truck::setFieldAndFactory(Point park, Point factory) {
    _subfield = park;
    _factory = factory;
    initStartAndGoal(park, factory);
}

const Grid& Truck::getMap() const {
    return spritesMgr().mobileMgr().getMapTruck();
}

// Upgrades count from 0 and models from 1, so upgrade 2 shows model 3.
int Truck::chooseModel() const {
    return playerVehicles().getTractorUpgrade() + 1;
}

void Truck::askDestroy() {
    if (isDestroyed()) return;
    leaveCell();
    setModeDestroy();
}

// The marker belongs to the body, so the trailer is placed again once the body is rebuilt.
void Truck::askUpdateAsset() {
    if (isDestroyed()) return;
    buildAsset();
    addRemorque();
}

void Truck::destroy() {
    freeRemorque();
    Car::destroy();
}

// Trips.

void Truck::setModeAppear() {
    // The flag is flipped before the route is planned, because it picks the goal. It starts false,
    // so the first trip is loaded and goes to the factory, and the second returns empty.
    _isLoaded = !_isLoaded;
    enterLane(planRoute(CellDalle::roundPoint(diagonalPosition()), _isLoaded ? _factory : _subfield));
    // Forced, since the load has changed even if the heading has not.
    addRemorque(true);
    stopMove();
    setAction({this, [this] {
                   if (fadeIn()) setModeGoToGoal();
               }});
}

void Truck::setModeGoToGoal() {
    // An empty route, or a first point without a cell, registers the truck nowhere, but it still
    // sets off.
    const auto cell =
        currentPath().empty() ? nullptr : spritesMgr().getCellAtIJ(CellDalle::ijDiag2ij(currentPath().front()));
    if (cell) {
        cell->addMobile(*this);
        setNewCell(cell);
    }
    goMove();
    setAction({this, &Truck::doActionGoToGoal});
}

void Truck::haveReachGoal() {
    stopMove();
    leaveCell();
    setAction({this, [this] {
                   if (fadeOut()) setModeAppear();
               }});
}

// The trailer.

void Truck::turn(Heading heading) {
    Car::turn(heading);
    addRemorque();
}

void Truck::addRemorque(bool force) {
    const Heading heading = currentState();
    const auto hitch = body().templateLayer() ? body().templateLayer()->marker("mcPosTools") : nullptr;
    if (!hitch) {
        throw Error("{}: the asset \"{}\" lacks the marker mcPosTools", spritesMgr().assets().source(),
                    body().desc().id());
    }
    _remorqueContainer->setPosition(globalToLocal(hitch->localToGlobal({})));

    if (force || heading != _lastDir) {
        freeRemorque();
        const int model = playerVehicles().getToolUpgrade(StepsMgr::STEP_TRANSPORT) + 1;
        // With tool upgrade 0 and a load, the name is "Remorque1", the heading's label, then
        // "_full".
        _remorque = spritesMgr().assets().getAssetInstance(
            fmt::format("Remorque{}{}_{}", model, labelOf(heading), _isLoaded ? "full" : "empty"));
        _remorqueContainer->addChild(_remorque);
        _lastDir = heading;
    }

    // Driving away from the viewer, the trailer is the nearer of the two.
    addChild(_remorqueContainer);
    if (heading == Heading::Down || heading == Heading::Left) setChildIndex(*_remorqueContainer, 0);
}

void Truck::freeRemorque() {
    if (const auto trailer = std::exchange(_remorque, nullptr)) {
        trailer->removeFromParent();
        trailer->free();
    }
}

}  // namespace vostrane
