/*
 * Passes each inventory operation on to the vehicles, the stock and the factories, which share the
 * player's game and catalogues.
 */
#include "vostrane/model/GameProfileMgr.h"

#include "vostrane/model/GameMgr.h"

namespace vostrane {

GameProfileMgr::GameProfileMgr(const SharedCatalogues& catalogues, GameMgr& game)
    : _game(game),
      _vehicles(catalogues, game.getField()),
      _stock(catalogues, game.profile()),
      _factories(catalogues, game) {}

// The factories element is required, while those of the vehicles and the stock are handed on as
// found.
void GameProfileMgr::initialize(const Xml& inventory) {
    _vehicles.initialize(inventory.child("vehicles"));
    _stock.initialize(inventory.child("stock"));
    _factories.initialize(inventory.requireChild("factories"));
}

// Leaves the vehicles as they are: only the stock and the factories are read again.
void GameProfileMgr::refresh(const Xml& inventory) {
    _stock.refresh(inventory.child("stock"));
    _factories.refresh(inventory.requireChild("factories"));
}

void GameProfileMgr::writeTo(Xml inventory) const {
    _stock.writeTo(inventory.append("stock"));
    _vehicles.writeTo(inventory.append("vehicles"));
    _factories.writeTo(inventory.append("factories"));
}

void GameProfileMgr::interpolate(ServerTime to) {
    // Mission state belongs to the game, so it is asked at each call rather than kept here.
    if (_game.getMissionMgr().hasActiveMission()) _factories.interpolate(to);
}

void GameProfileMgr::reset(ServerTime from) {
    _stock.resetProducts();
    _factories.reset(from);
}

}  // namespace vostrane
