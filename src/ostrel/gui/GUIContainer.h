/// The base of every GUI node: shows its asset's picture and builds the children that the GUI structure lists.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ostrel/display/NamedChildren.h"
#include "ostrel/gui/GUIEntry.h"
#include "ostrel/gui/Slots.h"
#include "platform/core/Callback.h"
#include "platform/core/Xml.h"
#include "platform/display/Sprite.h"

namespace ostrel {

class AssetInstance;
class FramingModule;

/// Distances from the edges of the visible screen; `bottom` wins over `top` and `right` over `left`.
struct ScreenAnchors {
    std::optional<double> top;
    std::optional<double> bottom;
    std::optional<double> left;
    std::optional<double> right;
};

/// How a content gives a text node its text: to show it now, or to have it drawn ahead of its showing.
enum class TextUse { Show, Ahead };

/// Made by `create<T>(assetId)` in three steps: the constructor sets initial values only, then the subtree is built
/// and the slots are filled, then `onBuilt` runs. A node destroys itself when it leaves the stage.
class GUIContainer : public Sprite, public NamedChildren {
public:
    explicit GUIContainer(std::string assetId = {});
    ~GUIContainer() override;

    /// A hook for game code; the framework never calls it. A class that takes data adds an overload with its own type.
    virtual void initialize() {}

    /// Gives the picture back to its pool and cancels every listener, timer, tween and request callback that has this
    /// node as its owner. Children are left alone: each hears of its own removal from the stage. May run twice.
    virtual void destroy();

    /// What the picture instance shows, or none.
    virtual DisplayObjectPtr content();
    const std::shared_ptr<AssetInstance>& getAsset() const { return _asset; }
    const std::string& getAssetId() const { return _assetId; }
    const std::string& hashId() const;

    virtual void setEnabled(bool enabled) { setTouchable(enabled); }
    virtual bool isAutoClean() const { return false; }

    /// Called on every pass of the frame scheduler, until an empty callback replaces it.
    void setOnEnterFrame(Callback<> action);

    /// Replaces the picture by a rectangle that is not in the tree: `content` yields it, and a button adopts it.
    void setHitZone(const Xml& rectangle);

    /// Made when first asked for: the structure anchors a few dozen of its thousands of nodes.
    ScreenAnchors& css() {
        if (!_anchors) _anchors = std::make_unique<ScreenAnchors>();
        return *_anchors;
    }

    /// The node into which the builder placed this one.
    std::shared_ptr<GUIContainer> container() const { return _container.lock(); }
    void setContainer(GUIContainer& container) { _container = shared(&container); }

    /// The direct child of that name and class, or none.
    template <class T = GUIContainer>
    std::shared_ptr<T> findChild(std::string_view childName) const {
        return std::dynamic_pointer_cast<T>(getChildByName(childName));
    }

    /// As `findChild`, but a missing child is an error that names it.
    template <class T = GUIContainer>
    std::shared_ptr<T> child(std::string_view childName) const {
        auto found = findChild<T>(childName);
        if (!found) throwMissingChild(childName, typeid(T));
        return found;
    }

    /// Sets the text of the text node of that name.
    void setChildText(std::string_view childName, std::string_view text) const;
    /// Tells the text node of that name the text that `setChildText` will likely give it, to draw it ahead
    /// (`GUITextContainer::expectText`).
    void expectChildText(std::string_view childName, std::string_view text) const;
    /// One of the two, so that a content lists its texts once for both.
    void giveChildText(std::string_view childName, std::string_view text, TextUse use) const;

    /// For the builder: fills the slot that bears the child's name, if there is one.
    void fillSlot(const DisplayObjectPtr& child);
    /// Empties the slots of that name.
    void forgetChild(std::string_view name) final { _slots.empty(name); }

protected:
    /// Declares the named-child slots. An override calls its base first.
    virtual void bindSlots(Slots& /*slots*/) {}

    /// The last step of construction: the children exist and the slots are filled. An override calls its base first.
    virtual void onBuilt() {}

    /// The asset id of a node that was made without one.
    virtual std::string defaultAssetId() const { return {}; }

    virtual void buildChildren(const std::vector<GUIEntry>& entries);

    /// Runs on every arrival on the stage, before its listeners: applies the anchors.
    virtual void added();
    /// Runs on the removal that follows an arrival, unless the node was destroyed in between. A class whose nodes
    /// must survive being moved elsewhere in the tree overrides it.
    virtual void removedFromStage() { destroy(); }

    /// True while `removedFromStage` runs: a `destroy` that keeps something for the node's next use asks it.
    bool isLeavingStage() const { return _isLeavingStage; }

    void stageChanged(bool onStage) override;

    /// The class and the asset id, for errors.
    std::string describe() const;

private:
    void onCreated() final;
    void applyAnchors();
    void releaseAsset();
    [[noreturn]] void throwMissingChild(std::string_view childName, const std::type_info& type) const;
    /// `describe`, after the GUI description file whose children it lacks or has wrong.
    std::string describeInStructure() const;

    std::string _assetId;
    bool _awaitsRemoval = false;
    bool _isLeavingStage = false;
    std::shared_ptr<AssetInstance> _asset;
    /// False once the instance is back in its pool, where another node may already have taken it.
    bool _holdsAsset = false;
    std::weak_ptr<GUIContainer> _container;
    std::unique_ptr<ScreenAnchors> _anchors;
    std::shared_ptr<FramingModule> _framingModule;
    /// Numbered when built, and written out when first asked for: most nodes never are.
    long _hashNumber = -1;
    mutable std::unique_ptr<std::string> _hashId;
    Slots _slots;
};

}  // namespace ostrel
