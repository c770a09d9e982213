/*
 * Keeps the state of one map cell: tile ids that last, sprites that come and go with scrolling,
 * and the vehicles and weather that concern it. Ids are checked against sprite classes when set,
 * and the class is looked up again only after an id changes. Vehicles are held weakly, so a listed
 * one may have died, and readers skip such entries. Entry to a cell is decided from the listed
 * vehicles' headings and from four flags, one per heading, that reserve the ways out.
 */
#include "vostrane/map/CellDalle.h"

#include "ostrel/assets/AssetsMgr.h"
#include "platform/core/Convert.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "vostrane/map/Car.h"
#include "vostrane/map/DalleBase.h"
#include "vostrane/map/DalleDecor.h"
#include "vostrane/map/Meteo.h"
#include "vostrane/map/SpriteClass.h"
#include "vostrane/map/SpritesMgr.h"
#include "vostrane/map/TileIds.h"

namespace vostrane {

Point CellDalle::xy2ijDiag(Point xy) {
    return {xy.x / DALLE_WIDTH - xy.y / DALLE_HEIGHT, xy.x / DALLE_WIDTH + xy.y / DALLE_HEIGHT};
}

// Since a + b equals 2x / width, a follows from the rounded b. For the centre (140, 67.5), b is
// 0.5 + 0.5 = 1 and a is 1 - 1 = 0.
Point CellDalle::xy2ijDiagRound(Point xy) {
    const double b = roundHalfUp(xy2ijDiag(xy).y);
    return {roundHalfUp(2 * xy.x / DALLE_WIDTH - b), b};
}

Point CellDalle::roundPoint(Point point) {
    return {roundHalfUp(point.x), roundHalfUp(point.y)};
}

std::string CellDalle::stringTraceIJ(Point ij) {
    const Point xy = ij2xy(ij);
    return fmt::format("i={} j={} x={} y={}", toText(ij.x), toText(ij.y), toText(xy.x), toText(xy.y));
}

CellDalle::CellDalle(int i, int j, SpritesMgr& view) : _i(i), _j(j), _spMgr(view) {}

CellDalle::~CellDalle() = default;

std::string CellDalle::id() const {
    return fmt::format("{}_{}", _i, _j);
}

// Tile ids.

const SpriteClass& CellDalle::getDalleClassFromAssetId(const std::string& id) const {
    return SpriteClass::ofAsset(_spMgr.assets(), id);
}

template <class Kind>
void CellDalle::setId(TileId& slot, const std::string& id, std::string_view operation) {
    if (!getDalleClassFromAssetId(id).derivesFrom<Kind>()) {
        log::warning("ERROR : CellDalle::{}:{}:n'est pas une {}, on ignore {}", operation, stringTraceIJ(ij()),
                     className(typeid(Kind)), id);
    } else if (!slot.text.empty()) {
        log::warning("ERROR : CellDalle::{}:{}:id de {} déjà défini:{}:on ignore le nouvel id:{}", operation,
                     stringTraceIJ(ij()), className(typeid(Kind)), slot.text, id);
    } else {
        slot.assign(id);
    }
}

void CellDalle::setBaseId(const std::string& id) {
    setId<DalleBase>(_baseAssetId, id, "setBaseId");
}

void CellDalle::setDecorId(const std::string& id, bool /*parsing*/) {
    setId<DalleDecor>(_decorAssetId, id, "setDecorId");
}

// An empty slot is refused before its id is looked up. Only the id changes here: a sprite already
// built stays until the cell is clipped out and in again.
void CellDalle::setVariant(TileId& slot, const std::string& id, std::string_view operation) {
    if (!slot.text.empty() && getDalleClassFromAssetId(id).derivesFrom(getDalleClassFromAssetId(slot.text))) {
        slot.assign(id);
    } else {
        log::warning("ERROR : CellDalle::{} : variation impossible en {} : incompatibilité de {} à {}", operation,
                     stringTraceIJ(ij()), slot.text, id);
    }
}

void CellDalle::setBaseVar(const std::string& id) {
    setVariant(_baseAssetId, id, "setBaseVar");
}

void CellDalle::setDecorVar(const std::string& id) {
    setVariant(_decorAssetId, id, "setDecorVar");
}

std::string CellDalle::toXMLString() const {
    Xml cell = Xml::create("cell");
    cell.append("i").setText(std::to_string(_i));
    cell.append("j").setText(std::to_string(_j));
    if (!baseAssetId().empty()) cell.append("base").setText(baseAssetId());
    if (!decorAssetId().empty()) cell.append("decor").setText(decorAssetId());
    return cell.toString(false);
}

// Sprites.

template <class Kind>
std::shared_ptr<Kind> CellDalle::buildSprite(std::string_view prefix, TileId& tile, Point position) {
    if (!tile.kind) tile.kind = &getDalleClassFromAssetId(tile.text);
    auto sprite = std::dynamic_pointer_cast<Kind>(tile.kind->create());
    // The class is found from the id alone, so the kind is checked on the created sprite, before
    // `init` runs.
    if (!sprite) throw Error("the asset \"{}\" is no {}", tile.text, className(typeid(Kind)));
    sprite->init(std::string(prefix) + id(), *this, tile.text, position, _spMgr);
    return sprite;
}

void CellDalle::clipIn(Point offset) {
    const Point position = ij2xy(ij()) + offset;
    _isClipIn = true;
    if (baseAssetId().empty() && decorAssetId().empty()) {
        // The chosen ice is stored as the decor id, so the cell shows the same variant each time
        // it is clipped in again. From then on the id also appears in `toXMLString`.
        _decorAssetId.assign(fmt::format("dalleIce_{}", Random::getInstance().below(DalleIce::VARIANTS)));
        _decor = buildSprite<DalleIce>("ice", _decorAssetId, position);
    }
    // Only missing sprites are built: one that already exists keeps its place, even if `offset`
    // differs this time.
    if (!_base && !baseAssetId().empty()) _base = buildSprite<DalleBase>("base", _baseAssetId, position);
    if (!_decor && !decorAssetId().empty()) _decor = buildSprite<DalleDecor>("decor", _decorAssetId, position);
}

void CellDalle::clipOut() {
    _isClipIn = false;
    // The member is emptied before the sprite is destroyed, so the cell no longer offers it
    // meanwhile. The ids stay, ready for the next `clipIn`.
    if (const auto sprite = std::exchange(_base, nullptr)) sprite->destroy();
    if (const auto sprite = std::exchange(_decor, nullptr)) sprite->destroy();
}

Point CellDalle::XY() const {
    const double width = _spMgr.diagMapWidth();
    const double distance = xy2ijDiag({_spMgr.midX(), _spMgr.midY()}).x - ij2ijDiag(ij()).x;
    // The level repeats along the a axis, so the shift is a whole number of widths. With a width
    // of 40, a cell at a = 3 and the middle at a = 45, 42 / 40 rounds to 1 and the cell is placed
    // at a = 43.
    return ij2xy(ij()) + ijDiag2xy({roundHalfUp(distance / width) * width, 0});
}

Point CellDalle::XYGlobal() const {
    return _spMgr.localToGlobal(XY());
}

bool CellDalle::testHit(const MySprite& sprite) const {
    return _decor && _decor->testHit(sprite);
}

double CellDalle::getEnvDerap(const MySprite& sprite) const {
    // The decor takes precedence over the ground; a cell with neither sprite, such as one clipped
    // out, gives the low value.
    if (_decor) return _decor->getEnvDerapOn(sprite);
    return _base ? _base->getEnvDerapOn(sprite) : Dalle::ENV_DERAP_LOW;
}

// Traffic.

std::vector<std::shared_ptr<Car>> CellDalle::mobiles() const {
    std::vector<std::shared_ptr<Car>> living;
    for (const auto& entry : _mobiles) {
        if (auto mobile = entry.lock()) living.push_back(std::move(mobile));
    }
    return living;
}

bool CellDalle::isRegister(const Car& mobile) const {
    return std::ranges::any_of(_mobiles, [&](const auto& entry) { return entry.lock().get() == &mobile; });
}

bool CellDalle::addMobile(Car& mobile) {
    if (isRegister(mobile)) return false;
    _mobiles.push_back(shared(&mobile));
    return true;
}

void CellDalle::remMobile(const Car& mobile) {
    std::erase_if(_mobiles, [&](const auto& entry) { return entry.lock().get() == &mobile; });
    // `cellClear` reserved the way out, which after a planned turn is the way that the car now
    // faces. The heading must therefore still be the one it leaves by when this runs.
    reservation(mobile.currentState()) = false;
}

// Another vehicle facing the same way blocks any cell. At a crossroads, a reserved way out blocks
// too, as long as another living vehicle is listed: if one there has reserved Down, a car about to
// turn Down waits. The flag is set only after all checks pass, so a refusal changes nothing, and
// the car can ask again because its own entry is skipped.
bool CellDalle::cellClear(const Car& car) {
    bool& exitReserved = reservation(car.nextState().value_or(car.currentState()));
    for (const auto& entry : _mobiles) {
        const auto other = entry.lock();
        if (!other || other.get() == &car) continue;
        if (other->currentState() == car.currentState()) return false;
        if (exitReserved && tile_id::isCarrefour(decorAssetId())) return false;
    }
    exitReserved = true;
    return true;
}

// Weather.

void CellDalle::addMeteo(const std::string& id) {
    // This sprite serves only to check the kind and to read the mask of covered offsets; the cell
    // keeps just the id.
    const auto weather = std::dynamic_pointer_cast<Meteo>(getDalleClassFromAssetId(id).create());
    if (!weather) {
        log::warning("ERROR : CellDalle::addMeteo: asset non Meteo : {} : id = {} : on ignore ", stringTraceIJ(ij()),
                     id);
        return;
    }
    _meteoAssetId = id;
    for (const Point offset : weather->clipMask()) _spMgr.addMeteoRef(*this, offset);
}

void CellDalle::addMeteoRef(CellDalle& source) {
    // Keyed by the source's id, so the same source told twice leaves one entry.
    _meteoCells[source.id()] = shared(&source);
}

}  // namespace vostrane
