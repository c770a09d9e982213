/*
 * Takes a GUI node from an asset id to a built subtree, and later takes it down. Construction
 * fetches the picture, has the slots declared and the children built, and checks the slots last.
 * From then on stageChanged drives the node: an arrival applies the anchors, and the removal that
 * follows runs destroy unless an override keeps the node. _holdsAsset and _awaitsRemoval are
 * cleared as they are read, so a repeated release or removal does not act twice.
 */
#include "ostrel/gui/GUIContainer.h"

#include <utility>

#include "ostrel/assets/AssetInstance.h"
#include "ostrel/display/FramingModule.h"
#include "ostrel/gui/DescriptionValues.h"
#include "ostrel/gui/GUIAssetsMgr.h"
#include "ostrel/gui/GUIEvents.h"
#include "ostrel/gui/GUITextContainer.h"
#include "ostrel/system/Constants.h"
#include "ostrel/utils/UtilsObject.h"
#include "platform/display/Quad.h"

namespace ostrel {

GUIContainer::GUIContainer(std::string assetId) : _assetId(std::move(assetId)) {}

// A node that never reached the stage ends without `destroy`.
GUIContainer::~GUIContainer() {
    // Does nothing if destroy ran before, since releaseAsset clears its flag. No DESTROY event is
    // sent on this path.
    releaseAsset();
}

// Runs after the constructors, so its virtual calls reach the derived class, which they would not
// do from the base constructor.
void GUIContainer::onCreated() {
    if (_assetId.empty()) _assetId = defaultAssetId();
    GUIAssetsMgr& assets = GUIAssetsMgr::getInstance();
    // Without a descriptor or an export name the node is still built, but _asset stays null and
    // setHitZone throws.
    if (AssetDesc* desc = assets.getAssetDescById(_assetId); desc && !desc->exportName().empty()) {
        _asset = desc->getAssetInstance();
        _holdsAsset = true;
        addChild(_asset);
    }
    _hashNumber = UtilsObject::takeHashNumber();

    // Slots are declared first because the builder fills them child by child; the required ones
    // can be checked only once the children exist.
    bindSlots(_slots);
    // With no entries buildChildren is not called, and neither is an override of it.
    if (const std::vector<GUIEntry>& entries = assets.childrenList(_assetId); !entries.empty()) buildChildren(entries);
    _slots.checkRequired([this] { return describeInStructure(); });
    onBuilt();
}

const std::string& GUIContainer::hashId() const {
    static const std::string NONE;
    if (_hashNumber < 0) return NONE;
    // Written once and never replaced, so the returned reference lasts as long as the node.
    if (!_hashId) _hashId = std::make_unique<std::string>(UtilsObject::hashCodeOf(*this, _hashNumber));
    return *_hashId;
}

void GUIContainer::buildChildren(const std::vector<GUIEntry>& entries) {
    for (const GUIEntry& entry : entries) GUIAssetsMgr::getInstance().buildAsset(*this, entry);
}

void GUIContainer::fillSlot(const DisplayObjectPtr& child) {
    _slots.fill(child, [this] { return describeInStructure(); });
}

void GUIContainer::stageChanged(bool onStage) {
    if (onStage) {
        _awaitsRemoval = true;
        added();
    } else if (std::exchange(_awaitsRemoval, false)) {
        // Lowered on both ways out, so that an error in removedFromStage does not leave
        // isLeavingStage true.
        _isLeavingStage = true;
        try {
            removedFromStage();
        } catch (...) {
            _isLeavingStage = false;
            throw;
        }
        _isLeavingStage = false;
    }
}

void GUIContainer::added() {
    applyAnchors();
}

void GUIContainer::applyAnchors() {
    if (!_anchors) return;
    const Constants& screen = Constants::getInstance();
    const ScreenAnchors& anchors = *_anchors;
    if (anchors.top) setY(screen.SCREEN_TOP_LEFT.y + *anchors.top);
    if (anchors.left) setX(screen.SCREEN_TOP_LEFT.x + *anchors.left);
    // Set after the top, and so replaces it. With the screen's lower edge at 600 and a bottom of
    // 20, y becomes 580: the distance runs to the node's origin, not to its own lower edge.
    if (anchors.bottom) setY(screen.SCREEN_BOTTOM_RIGHT.y - *anchors.bottom);
    if (anchors.right) setX(screen.SCREEN_BOTTOM_RIGHT.x - *anchors.right);
}

void GUIContainer::destroy() {
    releaseAsset();
    // Sent before dropCallbacks, which would cancel the listeners that this node owns. The picture
    // has already been released when they run.
    dispatchEvent(GUIContainerEvent(GUIContainerEvent::DESTROY));
    if (const auto framingModule = std::exchange(_framingModule, nullptr)) framingModule->destroy();
    dropCallbacks();
    // A node that comes back gets its anchors again, and is destroyed again when it leaves.
    _awaitsRemoval = false;
}

void GUIContainer::releaseAsset() {
    // _asset stays set after the release, so the flag, not the pointer, tells whether the instance
    // still belongs to this node.
    if (std::exchange(_holdsAsset, false)) _asset->free();
}

DisplayObjectPtr GUIContainer::content() {
    return _asset ? _asset->content() : nullptr;
}

void GUIContainer::setOnEnterFrame(Callback<> action) {
    if (!_framingModule) _framingModule = create<FramingModule>();
    if (action) {
        _framingModule->doActionCall = std::move(action);
    } else {
        _framingModule->setModeSkip();
    }
}

void GUIContainer::setHitZone(const Xml& rectangle) {
    if (!_asset) throw Error("the hit zone {} has no export", describe());
    // The former picture may be the touch area of a button that is still shown: that one stays where it is.
    _asset->removeChild(_asset->exportObject());
    const Rect box = readRectangle(rectangle);
    const auto area = create<Quad>(box.width, box.height);
    area->setPosition(box.x, box.y);
    _asset->setExportObject(area);
}

void GUIContainer::setChildText(std::string_view childName, std::string_view text) const {
    child<GUITextContainer>(childName)->setText(text);
}

void GUIContainer::giveChildText(std::string_view childName, std::string_view text, TextUse use) const {
    child<GUITextContainer>(childName)->give(text, use);
}

void GUIContainer::expectChildText(std::string_view childName, std::string_view text) const {
    child<GUITextContainer>(childName)->expectText(text);
}

std::string GUIContainer::describe() const {
    return fmt::format("{} (asset \"{}\")", className(typeid(*this)), _assetId);
}

void GUIContainer::throwMissingChild(std::string_view childName, const std::type_info& type) const {
    // Also reached when a child of that name exists but is of another class, because findChild
    // casts.
    throw Error("{} has no child \"{}\" of class {}", describeInStructure(), childName, className(type));
}

std::string GUIContainer::describeInStructure() const {
    return fmt::format("{}: {}", GUIAssetsMgr::getInstance().structureSource(), describe());
}

}  // namespace ostrel
