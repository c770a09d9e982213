/*
 * Answers the questions of the traffic about a piece of road: which borders are open, where a
 * vehicle leaves, by which points it goes and which road comes next. All of it rests on named
 * markers in the tile's template, so a border is open exactly when its marker exists. Distances
 * and angles pass through `squared` first, so that they compare evenly along both axes.
 */
#include "vostrane/map/DalleRoad.h"

#include <cmath>
#include <numbers>

#include "ostrel/assets/AssetDesc.h"
#include "platform/core/Convert.h"
#include "platform/core/Error.h"
#include "platform/core/Random.h"
#include "vostrane/map/DalleBase.h"
#include "vostrane/map/SpritesMgr.h"

namespace vostrane {
namespace {

struct Border {
    double degrees;
    Point neighbour;
};

// Angles grow clockwise from the right, since y points down. Each border leads to a diagonal
// neighbour: border 1 of the cell (4, 6) leads to (5, 5).
constexpr std::array<Border, DalleRoad::MAX_BORDER> BORDERS{
    {{-45, {1, -1}}, {45, {1, 1}}, {135, {-1, 1}}, {-135, {-1, -1}}}};

const Border* findBorder(int border) {
    return border >= 1 && border <= DalleRoad::MAX_BORDER ? &BORDERS.at(static_cast<std::size_t>(border - 1)) : nullptr;
}

// Borders count from 1, hence the shift before and after the modulo: two quarters from border 3
// give (3 - 1 + 2) % 4 + 1 = 1.
int turnedClockwise(int border, int quarters) {
    return (border - 1 + quarters) % DalleRoad::MAX_BORDER + 1;
}

std::string borderName(int border) {
    return fmt::format("{}{}", DalleRoad::BORDER_RADIX, border);
}

// A way has one set of markers for both directions, named with the lower border first: from 3 to 1
// is also "S1_S3_0".
std::string wayPointName(int from, int to, int index) {
    return fmt::format("{}_{}_{}", borderName(std::min(from, to)), borderName(std::max(from, to)), index);
}

Point squared(Point vector) {
    return {vector.x, vector.y * CellDalle::DALLE_WIDTH / CellDalle::DALLE_HEIGHT};
}

/// From 0 to 180.
double degreesBetween(double first, double second) {
    // The remainder takes the short way round: 170 and -170 differ by 340, which becomes -20 and
    // so 20.
    return std::abs(std::remainder(first - second, 360));
}

}  // namespace

double DalleRoad::getEnvFrotOn(const MySprite& sprite) const {
    // The full zone is tested here, not the narrower default argument's zone. A cell without a
    // ground tile falls back on the road's own grip.
    return isOnRoad(sprite, true) || !cell().base() ? ROAD_FROT : cell().base()->getEnvFrotOn(sprite);
}

double DalleRoad::getEnvFrotRotOn(const MySprite& sprite) const {
    return isOnRoad(sprite, true) || !cell().base() ? ROAD_FROT_ROT : cell().base()->getEnvFrotRotOn(sprite);
}

double DalleRoad::getToDirBorder(int border) {
    return findBorder(border) ? findBorder(border)->degrees : NOT_A_NUMBER;
}

double DalleRoad::getToDirBorderFrom(int border, const MySprite& sprite) const {
    const Point way = towardsBorder(sprite, border);
    return std::atan2(way.y, way.x);
}

// Works in two steps: the fixed direction of a border must lie within 80 degrees of the heading,
// then the closest one as seen from the sprite wins. At heading 0 both NE (-45) and SE (45) pass,
// and the sprite's position decides. On a tie the lower number stays.
int DalleRoad::seekRoadBorder(const MySprite& sprite) const {
    int best = -1;
    if (!isOnRoad(sprite)) return best;
    double bestAngle = std::numeric_limits<double>::infinity();
    for (int border = 1; border <= MAX_BORDER; ++border) {
        const double heading = sprite.getPublicRot();
        if (!isOpen(border) || degreesBetween(getToDirBorder(border), heading) >= DELT_ORIENT_MAX) continue;
        const double angle = degreesBetween(getToDirBorderFrom(border, sprite) * 180 / std::numbers::pi, heading);
        if (angle < bestAngle) {
            best = border;
            bestAngle = angle;
        }
    }
    return best;
}

// The side is drawn again on each call when both are open, so a caller that needs one consistent
// exit must keep the result.
int DalleRoad::getDestBorder(int from) const {
    if (const int opposite = turnedClockwise(from, 2); isOpen(opposite)) return opposite;
    const int right = turnedClockwise(from, 1);
    const int left = turnedClockwise(from, 3);
    if (isOpen(right) && isOpen(left)) return Random::getInstance().below(2) == 0 ? right : left;
    if (isOpen(right)) return right;
    return isOpen(left) ? left : 0;
}

Point DalleRoad::getDir(int border) const {
    return squared(markerPosition(borderName(getDestBorder(border))) - markerPosition(borderName(border)));
}

double DalleRoad::getPastBorderDist(const MySprite& sprite, int border, double speed) const {
    const double past = speed - towardsBorder(sprite, border).length();
    // Being short by up to `PROXIMITY` counts as arriving. With a speed of 5, a border 3 away
    // gives 2, one 5.5 away gives 0 and one 7 away gives -1.
    return past >= -PROXIMITY ? std::max(past, 0.0) : -1;
}

// Counting stops at the first missing index, so way points must be numbered from 0 without gaps.
// With none, the way is one straight segment.
int DalleRoad::getNbSeg(int from, int to) const {
    int wayPoints = 0;
    while (marker(wayPointName(from, to, wayPoints))) ++wayPoints;
    return wayPoints + 1;
}

Point DalleRoad::getSegPt(int index, int from, int to, int segments) const {
    if (index == 0) return markerPosition(borderName(from));
    if (index == segments) return markerPosition(borderName(to));
    // The two borders are the end points, so way point markers start at index 1. Going from 3 to 1
    // in three segments reads them backwards: index 1 is "S1_S3_1" and index 2 is "S1_S3_0".
    return markerPosition(wayPointName(from, to, from < to ? index - 1 : segments - index - 1));
}

Point DalleRoad::getSegDist(int from, int to, int index, int segments) const {
    return squared(getSegPt(index + 1, from, to, segments) - getSegPt(index, from, to, segments));
}

std::shared_ptr<DalleRoad> DalleRoad::getNextRoad(int border) const {
    const Border* side = findBorder(border);
    // An invalid border has no side, and a place may have no cell; both end as no road, as does a
    // neighbour whose decor is another kind of tile.
    const auto next = side ? spMgr().getCellAtIJ(cell().ij() + side->neighbour) : nullptr;
    return next ? std::dynamic_pointer_cast<DalleRoad>(next->decor()) : nullptr;
}

bool DalleRoad::isOnRoad(const MySprite& sprite, bool full) const {
    return isGPtOnRoad(sprite.localToGlobal({}), full);
}

bool DalleRoad::isGPtOnRoad(Point global, bool full) const {
    const auto zone = marker(full ? TEMPLATE_FULL_ZONE : TEMPLATE_ZONE);
    return zone && zone->hitTestGlobal(global);
}

bool DalleRoad::isOpen(int border) const {
    return marker(borderName(border)) != nullptr;
}

Point DalleRoad::markerPosition(const std::string& name) const {
    const auto found = marker(name);
    if (!found) throw Error("the road \"{}\" has no marker {}", asset()->desc().id(), name);
    return found->position();
}

Point DalleRoad::towardsBorder(const MySprite& sprite, int border) const {
    const Point target = markerPosition(borderName(border));
    // The sprite's position is brought into the template layer's space, where the markers lie,
    // before the two are subtracted.
    return squared(target - asset()->templateLayer()->globalToLocal(sprite.localToGlobal({})));
}

}  // namespace vostrane
