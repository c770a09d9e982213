#include "vostrane/map/Tractor.h"

#include "ostrel/assets/AssetInstanceSkeletal.h"
#include "ostrel/assets/AssetsMgr.h"
#include "ostrel/display/UtilsMovieClip.h"
#include "platform/core/Error.h"
#include "vostrane/map/DalleDecorField.h"
#include "vostrane/map/SpritesMgr.h"
#include "vostrane/model/Vehicle.h"

namespace vostrane {
namespace {

constexpr int TRACTOR_STOP_FRAME = 8;
constexpr double DEFAULT_FRAME_TIME = 0.16;
constexpr std::string_view TRACTOR_BONE = "tractor";
constexpr std::string_view TOOL_BONE = "mcPosTools";

/// "tractor_2" or "tool_step1_3".
std::string assetIdOf(const Vehicle& vehicle) {
    const auto item = vehicle.getDescr();
    if (!item || item->assetId.find('_') == std::string::npos) {
        throw Error("no item gives a picture to the vehicle \"{}\" at level {}", vehicle.id(), vehicle.upgrade());
    }
    return item->assetId;
}

Armature* childOfBone(const Armature* armature, std::string_view boneName) {
    const Bone* bone = armature ? armature->getBone(boneName) : nullptr;
    return bone ? bone->childArmature() : nullptr;
}

/// So that the picture does not depend on where the instance's last user left it.
void rewindChildren(const Armature& armature) {
    for (const ArmatureSlot& slot : armature.getSlots()) {
        Armature* child = slot.childArmature();
        if (child && child->animation().current()) child->animation().gotoAndPlay(child->animation().current()->name);
    }
}

}  // namespace

Tractor::~Tractor() {
    destroy();
}

void Tractor::initSubField(const std::vector<Vehicle>& vehicles, SpritesMgr& view, DalleDecorField& tile,
                           bool transport) {
    Sprite& container = *tile.getTractorContainer();
    clear(container);
    if (transport || vehicles.empty()) return;
    attach(vehicles, view, container);
    _assetTractor->exportSkeletal()->addEventListener(Event::COMPLETE, this, &Tractor::onTractorLoop);
    _assetTractor->playChildAnimations();
}

void Tractor::initMenu(const std::vector<Vehicle>& vehicles, SpritesMgr& view, Sprite& container) {
    clear(container);
    if (vehicles.empty()) return;
    attach(vehicles, view, container);
    Armature& armature = *_assetTractor->exportSkeletal();
    armature.advanceTime(TRACTOR_STOP_FRAME * DEFAULT_FRAME_TIME);
    armature.animation().setTimeScale(0);
    _assetTractor->stopChildAnimations();
}

void Tractor::clear(Sprite& container) {
    destroy();
    UtilsMovieClip::removeAll(shared(&container));
}

void Tractor::attach(const std::vector<Vehicle>& vehicles, SpritesMgr& view, Sprite& container) {
    const std::string assetId = assetIdOf(vehicles.front());
    const std::size_t split = assetId.rfind('_');
    const auto instance = view.assets().getAssetInstance(assetId.substr(0, split));
    _assetTractor = std::dynamic_pointer_cast<AssetInstanceSkeletal>(instance);
    if (!_assetTractor) {
        instance->free();
        throw Error("{}: the asset \"{}\" is not skeletal", view.assets().source(), instance->desc().id());
    }
    _assetTractor->exportSkeletal()->animation().gotoAndPlay(assetId.substr(split));
    rewindChildren(*_assetTractor->exportSkeletal());
    container.addChild(_assetTractor);
    if (vehicles.size() > 1) {
        hitchTool(vehicles[1]);
    } else {
        showTractorBone(false);
    }
    _assetTractor->play();
}

void Tractor::hitchTool(const Vehicle& tool) {
    const Armature* tractor = childOfBone(_assetTractor->exportSkeletal().get(), TRACTOR_BONE);
    if (Armature* tools = childOfBone(tractor, TOOL_BONE)) {
        const std::string assetId = assetIdOf(tool);
        tools->animation().gotoAndPlay(assetId.substr(assetId.find('_') + 1));
    }
}

void Tractor::showTractorBone(bool visible) {
    const Bone* bone = _assetTractor->exportSkeletal()->getBone(TRACTOR_BONE);
    if (bone && bone->display()) bone->display()->setVisible(visible);
}

void Tractor::onTractorLoop() {
    _assetTractor->exportSkeletal()->animation().play();
    _assetTractor->playChildAnimations();
}

void Tractor::applyTint(std::uint32_t color) {
    if (_assetTractor) _assetTractor->applyTint(color);
}

void Tractor::destroy() {
    if (!_assetTractor) return;
    dropCallbacks();
    showTractorBone(true);
    const auto instance = std::exchange(_assetTractor, nullptr);
    instance->removeFromParent();
    instance->setY(0);
    instance->stop();
    instance->free();
}

}  // namespace vostrane
