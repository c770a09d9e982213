// Where the view starts: the farm and the shop clear of what the interface lays over the town.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "platform/display/Stage.h"
#include "vostrane/map/CellDalleField.h"
#include "vostrane/map/DalleDecorAgrishop.h"
#include "vostrane/map/SpritesMgr.h"

namespace vostrane {
namespace {

/// The smallest touch target, in map units: half of it around a plot's middle is where a finger must reach it, and
/// the top of it on the shop is its sign.
constexpr double FINGER = 88;

/// How far the view may move down, at the least, and up, at the most, in stage pixels.
struct ShiftRange {
    double least = -std::numeric_limits<double>::infinity();
    double most = std::numeric_limits<double>::infinity();

    /// Something of the upper half of the screen pushes what it covers down, and something of the lower half up.
    void keepClear(const Rect& kept, const Rect& cover, double middle) {
        if (kept.right() <= cover.left() || cover.right() <= kept.left()) return;
        if (cover.center().y < middle) {
            least = std::max(least, cover.bottom() - kept.top());
        } else {
            most = std::min(most, cover.top() - kept.bottom());
        }
    }

    bool isOpen() const { return least <= most; }
    double smallest() const { return std::clamp(0.0, least, most); }
};

ShiftRange rangeFor(const std::vector<Rect>& kept, const std::vector<Rect>& covered, double middle) {
    ShiftRange range;
    for (const Rect& box : kept) {
        for (const Rect& cover : covered) range.keepClear(box, cover, middle);
    }
    return range;
}

}  // namespace

SpritesMgr::KeptInView SpritesMgr::keptInView() const {
    const double pixelsPerUnit = localToGlobal({0, 1}).y - localToGlobal({0, 0}).y;
    Rect farm;
    Rect plots;
    Rect shop;
    for (const auto& [key, cell] : _cells) {
        const auto decor = cell->decor();
        if (!decor || !decor->stage()) continue;
        const Stage& screen = *decor->stage();
        if (std::dynamic_pointer_cast<CellDalleField>(cell)) {
            farm = farm.united(decor->boundsIn(screen));
            const Point middle = decor->localToGlobal({});
            const double reach = FINGER / 2 * pixelsPerUnit;
            plots = plots.united({middle.x - reach, middle.y - reach, 2 * reach, 2 * reach});
        }
        // What takes the player's tap: the building and its sign, without the room around them in its picture.
        const auto building = std::dynamic_pointer_cast<DalleDecorAgrishop>(decor);
        if (const auto area = building ? building->hitArea() : nullptr) shop = shop.united(area->boundsIn(screen));
    }
    const auto present = [](std::initializer_list<Rect> boxes) {
        std::vector<Rect> kept;
        std::ranges::copy_if(boxes, std::back_inserter(kept), [](const Rect& box) { return !box.isEmpty(); });
        return kept;
    };
    // The sign stands on the roof, at the top of the building.
    const Rect sign{shop.x, shop.y, shop.width, std::min(shop.height, FINGER * pixelsPerUnit)};
    return {present({farm, shop}), present({plots, sign})};
}

// Where the whole farm and the shop cannot both clear, as on the widest phones, every plot's middle and the shop's sign
// stay within a finger's reach; failing that too, the sign stays clear of the counters and the farm is a drag away.
void SpritesMgr::keepStartClearOf(const std::vector<Rect>& covered) {
    const double pixelsPerUnit = localToGlobal({0, 1}).y - localToGlobal({0, 0}).y;
    if (!stage() || pixelsPerUnit <= 0) return;
    const double middle = stage()->stageHeight() / 2.0;
    const KeptInView kept = keptInView();
    const ShiftRange whole = rangeFor(kept.whole, covered, middle);
    const ShiftRange reach = rangeFor(kept.reach, covered, middle);
    const double shift = whole.isOpen() ? whole.smallest() : reach.isOpen() ? reach.smallest() : reach.least;
    if (shift == 0 || !std::isfinite(shift)) return;
    _initXYView = _camera.checkAndLimitXYScreenPos(_centre - Point{0, shift / pixelsPerUnit});
    scrollTo(_initXYView);
}

}  // namespace vostrane
