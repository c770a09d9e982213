/*
 * Borrows a skeletal picture for a tractor, sets its level and its tool, and adds it to a
 * container. Both ways of showing it empty the container first and then go through `attach`; the
 * sub-field keeps the picture looping, while the menu freezes it in one pose. `_assetTractor` is
 * the shared state: it is set while a picture is held and null otherwise. Because the instance
 * goes back to be used elsewhere, `destroy` has to run before another picture is taken.
 */
#include "vostrane/map/Tractor.h"

#include "ostrel/assets/AssetInstanceSkeletal.h"
#include "ostrel/assets/AssetsMgr.h"
#include "ostrel/display/UtilsMovieClip.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "vostrane/map/DalleDecorField.h"
#include "vostrane/map/SpritesMgr.h"
#include "vostrane/model/Vehicle.h"

namespace vostrane {
namespace {

constexpr int TRACTOR_STOP_FRAME = 8;
constexpr double DEFAULT_FRAME_TIME = 0.16;
constexpr std::string_view TRACTOR_BONE = "tractor";
constexpr std::string_view TOOL_BONE = "mcPosTools";

/// "tractor_2", or "tool_step1_3" for a tool, which is an animation of its tractor's asset; if the catalogue gives
/// the vehicle's level a picture that the view has.
std::optional<std::string> pictureOfLevel(const Vehicle& vehicle, const SpritesMgr& view, bool isTool) {
    const auto item = vehicle.getDescr();
    if (!item) return std::nullopt;
    // The last underscore separates asset and level: for "tractor_2" the view is asked about
    // "tractor". A tool is not looked up this way, so an id with an underscore is enough for it.
    const std::size_t split = item->assetId.rfind('_');
    if (split == std::string::npos || (!isTool && !view.assets().getAssetDescById(item->assetId.substr(0, split)))) {
        return std::nullopt;
    }
    return item->assetId;
}

/// The picture of the vehicle's level or, failing that, of its first model: a level that the catalogue lacks still
/// shows the machine. None when neither has one.
std::optional<std::string> assetIdOf(const Vehicle& vehicle, const SpritesMgr& view, bool isTool = false) {
    if (auto picture = pictureOfLevel(vehicle, view, isTool)) return picture;
    Vehicle firstModel = vehicle.clone();
    // The level is lowered on a clone, so the caller's vehicle keeps its own.
    firstModel.askUpgrade(0);
    auto picture = pictureOfLevel(firstModel, view, isTool);
    log::warning("Tractor: no picture for the vehicle \"{}\" at level {}; {}", vehicle.id(), vehicle.upgrade(),
                 picture ? "the first model stands for it" : "nothing is shown");
    return picture;
}

// A null armature, a missing bone and a bone without a child armature all give null, so calls can
// be chained without tests in between.
Armature* childOfBone(const Armature* armature, std::string_view boneName) {
    const Bone* bone = armature ? armature->getBone(boneName) : nullptr;
    return bone ? bone->childArmature() : nullptr;
}

/// So that the picture does not depend on where the instance's last user left it.
void rewindChildren(const Armature& armature) {
    for (const ArmatureSlot& slot : armature.getSlots()) {
        Armature* child = slot.childArmature();
        // Restarts by name the animation that the child already has; a child without a current one
        // is left alone.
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
    // The container has been emptied by now, so the transport step, or vehicles without a picture,
    // leave it bare.
    if (transport || !attach(vehicles, view, container)) return;
    // `destroy` drops this callback before it gives the instance back.
    _assetTractor->exportSkeletal()->addEventListener(Event::COMPLETE, this, &Tractor::onTractorLoop);
    _assetTractor->playChildAnimations();
}

void Tractor::initMenu(const std::vector<Vehicle>& vehicles, SpritesMgr& view, Sprite& container) {
    clear(container);
    if (!attach(vehicles, view, container)) return;
    Armature& armature = *_assetTractor->exportSkeletal();
    // Moves the animation on by 8 × 0.16 = 1.28, then stops it there. The order matters: with the
    // time scale already at 0, the pose would stay at the start.
    armature.advanceTime(TRACTOR_STOP_FRAME * DEFAULT_FRAME_TIME);
    armature.animation().setTimeScale(0);
    _assetTractor->stopChildAnimations();
}

// The held instance is given back first, as it needs more than removal from its parent; whatever
// else the container holds is then removed.
void Tractor::clear(Sprite& container) {
    destroy();
    UtilsMovieClip::removeAll(shared(&container));
}

// Expects `clear` to have run, since it overwrites `_assetTractor`. When it returns false, no
// instance has been taken and the container is untouched.
bool Tractor::attach(const std::vector<Vehicle>& vehicles, SpritesMgr& view, Sprite& container) {
    if (vehicles.empty()) return false;
    const auto picture = assetIdOf(vehicles.front(), view);
    if (!picture) return false;
    const std::string& assetId = *picture;
    const std::size_t split = assetId.rfind('_');
    const auto instance = view.assets().getAssetInstance(assetId.substr(0, split));
    _assetTractor = std::dynamic_pointer_cast<AssetInstanceSkeletal>(instance);
    // After a failed cast the member is null and `destroy` would skip the instance, so it is freed
    // here before the throw.
    if (!_assetTractor) {
        instance->free();
        throw Error("{}: the asset \"{}\" is not skeletal", view.assets().source(), instance->desc().id());
    }
    // The animation's name keeps the underscore: "tractor_2" splits at 7 into the asset "tractor"
    // and the animation "_2".
    _assetTractor->exportSkeletal()->animation().gotoAndPlay(assetId.substr(split));
    rewindChildren(*_assetTractor->exportSkeletal());
    container.addChild(_assetTractor);
    if (vehicles.size() > 1) {
        hitchTool(vehicles[1], view);
    } else {
        // A machine that works alone hides what the tractor bone displays; `destroy` shows it
        // again for the next user.
        showTractorBone(false);
    }
    _assetTractor->play();
    return true;
}

// The tool sits two levels down: the tractor bone's armature holds the tool bone, whose own
// armature plays the tool's animation. The name is cut at the first underscore, so "tool_step1_3"
// plays "step1_3". If either level is missing, no picture is looked up and nothing changes.
void Tractor::hitchTool(const Vehicle& tool, const SpritesMgr& view) {
    const Armature* tractor = childOfBone(_assetTractor->exportSkeletal().get(), TRACTOR_BONE);
    Armature* tools = childOfBone(tractor, TOOL_BONE);
    // Without a picture, the tool keeps the one that the tractor's armature starts with.
    if (const auto assetId = tools ? assetIdOf(tool, view, true) : std::nullopt) {
        tools->animation().gotoAndPlay(assetId->substr(assetId->find('_') + 1));
    }
}

void Tractor::showTractorBone(bool visible) {
    const Bone* bone = _assetTractor->exportSkeletal()->getBone(TRACTOR_BONE);
    if (bone && bone->display()) bone->display()->setVisible(visible);
}

// Runs at the end of each pass and starts the children again with the main animation, so that tool
// and tractor keep moving together.
void Tractor::onTractorLoop() {
    _assetTractor->exportSkeletal()->animation().play();
    _assetTractor->playChildAnimations();
}

void Tractor::applyTint(std::uint32_t color) {
    if (_assetTractor) _assetTractor->applyTint(color);
}

// A repeated call does nothing, because the member is null after the first. The bone is shown
// again before the exchange, since `showTractorBone` works through the member.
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
