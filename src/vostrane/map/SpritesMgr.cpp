/*
 * Runs the layers, the camera and the notices of the town view. Sprites enter through `regDisplay`
 * and vehicles through `addMobileChild`; both share the decor layer, whose order `_decorDepths`
 * keeps. Camera moves end in `scrollTo`, which sets the view's position and then moves the clip
 * window, so that cells come and go with the scroll. `doFrame` and the VIP methods pass their
 * notices on as events to the sprites that registered.
 */
#include "vostrane/map/SpritesMgr.h"

#include "ostrel/assets/AssetsMgr.h"
#include "ostrel/display/UtilsMovieClip.h"
#include "ostrel/system/Constants.h"
#include "platform/core/Convert.h"
#include "vostrane/map/Mobile.h"
#include "vostrane/map/MobileMgr.h"
#include "vostrane/map/MySprite.h"
#include "vostrane/map/SpriteEvent.h"

namespace vostrane {
namespace {

/// Until a vehicle sorts itself.
constexpr double NEW_MOBILE_DEPTH = 1;

// How far the screen reaches beyond the origin to the left and above: bounds that start at x = -50
// give 50.
Point screenOverhang() {
    const Rect screen = Constants::getInstance().screenBounds();
    return {-screen.x, -screen.y};
}

}  // namespace

SpritesMgr::SpritesMgr(AssetsMgr& assets, LvlDParser& builder)
    : _assets(assets), _builder(builder), _mobileMgr(create<MobileMgr>()) {
    if (const AssetVarDesc* ranks = assets.getVar("#BASE_DEPTH#")) {
        // A ground's rank is its index in the list, and a value listed twice keeps the later one.
        // Without the variable the map stays empty and `isBaseAbove` is false for all pairs.
        for (int rank = 0; rank < ranks->length(); ++rank) _baseDepths[ranks->getVal(rank)] = rank;
    }
}

SpritesMgr::~SpritesMgr() = default;

void SpritesMgr::onCreated() {
    _decorLayer->setTouchable(true);
    _decorLayer->setTouchChildren(true);
    // Listed from the bottom of the stack to the top.
    for (const auto& layer : std::initializer_list<DisplayObjectPtr>{_baseLayer, _roadLayer, _decorLayer, _xpLayer,
                                                                     _menuLayer, _mobileMgr}) {
        addChild(layer);
    }
}

void SpritesMgr::destroy() {
    _mobileMgr->destroy();
    // Both stores are emptied before the first cell clips out, so a lookup made meanwhile finds
    // none of the old cells.
    _cellIndex.clear();
    for (const auto& [key, cell] : std::exchange(_cells, {})) cell->clipOut();
    for (const auto& layer : {_baseLayer, _roadLayer, _decorLayer}) UtilsMovieClip::free(layer);
}

// The camera.

void SpritesMgr::setInitialView() {
    _camera.stop();
    scrollTo(_camera.checkAndLimitXYScreenPos(_initXYView));
    // The level's ground and roads have to be on their layers before these are flattened below.
    clipInLevel();
    // The ground and the roads stand still in the town, and the scroll only moves them: what they paint is kept.
    for (const auto& layer : {_baseLayer, _roadLayer}) {
        layer->flatten();
        layer->setKeepsPaint(true);
    }
}

void SpritesMgr::dragTo(Point from, Point to) {
    // The centre moves against the finger: a drag from x = 300 to x = 310 takes 10 from it, and
    // the town follows to the right.
    const Point target = _camera.checkAndLimitXYScreenPos(_centre + from - to);
    if (target != _centre) scrollTo(target);
}

void SpritesMgr::scrollTo(Point centre) {
    _centre = centre;
    const Point corner = centre - MapCamera::HALF_SCREEN;
    // Only the position is rounded. `_centre` and the clip window keep the exact value, so
    // `midX()` and `midY()` may differ from `_centre` by a fraction.
    setPosition(CellDalle::roundPoint(corner * -1));
    moveClipWindow(ClipWindow::at(corner, screenOverhang()));
}

void SpritesMgr::slideTo(Point target) {
    // Starts from the rounded middle, not from `_centre`; a zero move leaves the position and the
    // window as they are.
    const Point centre{midX(), midY()};
    if (const Point move = _camera.glide(centre, target); move != Point{}) scrollTo(centre + move);
}

int SpritesMgr::deltDiagMapWidth() const {
    // `wrapShift` answers a multiple of the width, so the division is exact. With a width of 100,
    // a view 250 columns right of the left edge gives 200 / 100 = 2, and one column left of it
    // gives -1.
    return toInt32(wrapShift(CellDalle::xy2ijRound({midX(), midY()}), diagMapWidth())) / diagMapWidth();
}

bool SpritesMgr::isInScreen(Point xy) const {
    // Goes by the half screen alone, without the overhang that the clip window takes into account.
    return std::abs(xy.x - midX()) <= MapCamera::HALF_SCREEN.x && std::abs(xy.y - midY()) <= MapCamera::HALF_SCREEN.y;
}

// The layers.

void SpritesMgr::regDisplay(MySprite& sprite) {
    switch (sprite.layer()) {
        case MySprite::Layer::Ground: return _baseLayer->addChild(shared(&sprite));
        case MySprite::Layer::Roads: return _roadLayer->addChild(shared(&sprite));
        case MySprite::Layer::Decor: return addToDecor(sprite, sprite.getHintDepth());
        case MySprite::Layer::None: return;
    }
}

void SpritesMgr::unregDisplay(MySprite& sprite) {
    removeFromLayer(sprite);
}

void SpritesMgr::updateDecorDepth(const MySprite& sprite) {
    _decorDepths.updateDepth(sprite, sprite.getHintDepth());
}

void SpritesMgr::addMobileChild(Mobile& mobile) {
    addToDecor(mobile, NEW_MOBILE_DEPTH);
    _mobileMgr->addMobile(mobile);
}

void SpritesMgr::removeMobileChild(Mobile& mobile) {
    removeFromLayer(mobile);
    _mobileMgr->remMobile(mobile);
}

void SpritesMgr::setMobileDepth(const Mobile& mobile, double offset) {
    _decorDepths.updateDepth(mobile, mobile.getHintDepth() + offset);
}

void SpritesMgr::addToDecor(Sprite& item, double depth) {
    // A tile or a vehicle changes seldom and moves with the town or along its road: what it paints is kept and moved.
    item.setKeepsPaint(true);
    _decorDepths.add(shared(&item), depth);
}

void SpritesMgr::removeFromLayers(std::span<const DisplayObject* const> items) {
    _decorDepths.remove(items);
    _baseLayer->removeChildren(items);
    _roadLayer->removeChildren(items);
}

void SpritesMgr::removeFromLayer(DisplayObject& item) {
    // A child of the decor layer has to leave through `_decorDepths`, which added it and keeps its
    // depth.
    if (item.parent() == _decorLayer.get()) {
        _decorDepths.remove(item);
    } else {
        item.removeFromParent();
    }
}

// Notices for the sprites.

void SpritesMgr::doFrame() {
    // Counted before the event goes out, so the listeners already read the new number from
    // `syncFr()`.
    ++_syncFr;
    dispatchEvent(SpriteEvent(SpriteEvent::FRAMING));
}

void SpritesMgr::regFramingSprite(const Callback<>& onFrame) {
    // Keeps one framing callback per owner: registering again replaces the earlier one instead of
    // adding a second call per frame.
    unregFramingSprite(onFrame.owner());
    addEventListener(SpriteEvent::FRAMING, onFrame.owner(), onFrame);
}

void SpritesMgr::unregFramingSprite(const Owner& owner) {
    removeEventListeners(SpriteEvent::FRAMING, owner);
}

void SpritesMgr::onVIPOn() {
    dispatchEvent(SpriteEvent(SpriteEvent::VIP_ON));
}

void SpritesMgr::onVIPOff() {
    dispatchEvent(SpriteEvent(SpriteEvent::VIP_OFF));
}

// `unregVIP` removes by owner, so both callbacks need the same owner to leave together.
void SpritesMgr::regVIP(const Callback<>& on, const Callback<>& off) {
    addEventListener(SpriteEvent::VIP_ON, on.owner(), on);
    addEventListener(SpriteEvent::VIP_OFF, off.owner(), off);
}

void SpritesMgr::unregVIP(const Owner& owner) {
    removeEventListeners(SpriteEvent::VIP_ON, owner);
    removeEventListeners(SpriteEvent::VIP_OFF, owner);
}

}  // namespace vostrane
