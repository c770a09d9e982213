/*
 * Builds a layout from the catalogue with one plain class in place of those the catalogue names,
 * then fills it with sample content. The factory has to be registered for those class names before
 * the asset is instantiated, because nested nodes are made along with it.
 */
#include "support/LayoutSketch.h"

#include "ostrel/assets/AssetInstance.h"
#include "ostrel/gui/GUIAssetsMgr.h"
#include "ostrel/gui/GUILabelContainer.h"
#include "ostrel/gui/GUITextContainer.h"
#include "ostrel/text/TextDescription.h"

namespace support {

using namespace ostrel;

namespace {

class Sketch final : public GUILabelContainer {
public:
    // Wanted states go before the layout's own, so that they take precedence. With "on" wanted and
    // entries "off" and "on", the list is on, off, on.
    Sketch(const std::string& assetId, std::vector<std::string> wantedStates)
        : GUILabelContainer(assetId), _states(std::move(wantedStates)) {
        for (const GUIEntry& entry : GUIAssetsMgr::getInstance().childrenList(assetId)) {
            if (std::string state = entry.state(); !state.empty()) _states.push_back(std::move(state));
        }
    }

private:
    LabelList getLabelList() const override { return {_states.begin(), _states.end()}; }

    std::vector<std::string> _states;
};

void showSamples(DisplayObject& object) {
    if (auto* text = dynamic_cast<GUITextContainer*>(&object)) {
        if (const auto& description = text->description(); description && !description->sample().empty()) {
            text->setText(description->sample());
        }
    } else if (auto* picture = dynamic_cast<AssetInstance*>(&object)) {
        // Whole-number arithmetic that rounds down: 30 frames give frame 20, and a single frame
        // gives 0.
        picture->setCurrentFrame(picture->totalFrames() * 2 / 3);
    } else if (auto* sprite = dynamic_cast<Sprite*>(&object)) {
        for (const DisplayObjectPtr& child : sprite->children()) showSamples(*child);
    }
}

}  // namespace

std::shared_ptr<GUIContainer> sketchLayout(const std::string& assetId, const std::vector<std::string>& wantedStates) {
    GUIAssetsMgr& assets = GUIAssetsMgr::getInstance();
    // The list is captured by value, since the registered factories can be called after this
    // function has returned.
    const auto makeSketch = [wantedStates](const std::string& id) { return create<Sketch>(id, wantedStates); };
    for (const auto& desc : assets.getAllAssetDescs()) {
        if (const auto className = desc->getData("class")) GUIClasses::getInstance().add(*className, makeSketch);
    }
    auto node = assets.instanciateAsset(assets.requireAssetDesc(assetId).id(), makeSketch);
    showSamples(*node);
    return node;
}

}  // namespace support
