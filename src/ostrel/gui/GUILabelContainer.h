/// A GUI node with exclusive state children, called labels, told apart by the ends of their asset ids.
#pragma once

#include <map>

#include "ostrel/gui/GUIContainer.h"

namespace ostrel {

/// One state child is shown at a time, above the other children, and is built anew at each switch.
class GUILabelContainer : public GUIContainer {
public:
    using LabelList = std::vector<std::string_view>;

    using GUIContainer::GUIContainer;

    /// Shows that state instead of the current one; the empty suffix shows none. Also called while the node is built.
    virtual void switchLabel(std::string_view suffix);

    /// Shows that state on top of the current one, in place of the one added before.
    virtual void addLabel(std::string_view suffix);

    /// Builds that state off the display list, so that the next switch to it only has to show it. Any other switch
    /// or addition drops it; so does preparing another state.
    void prepareLabel(std::string_view suffix);
    /// The bounds, in the parent's coordinates, that the container has once its first state shows. A first state that
    /// waits to be built is prepared for it, off the display list, and kept for the switch that shows it, through
    /// switches to other states before: the measuring builds what that switch would have built anew.
    Rect boundsWithFirstLabel();
    /// The state that `prepareLabel` built, until it is shown or dropped.
    const std::shared_ptr<GUIContainer>& preparedLabel() const { return _prepared.node; }

    int getLabelCount() const { return static_cast<int>(_labelIds.size()); }
    bool containsLabel(std::string_view suffix) const { return _labelIds.contains(suffix); }

    /// The current state child, or none. A first state that waits to be built (see `defersFirstLabel`) is built now.
    const std::shared_ptr<GUIContainer>& label() const;
    /// That of a first state that waits too.
    const std::string& suffix() const { return _deferred.empty() ? _current.suffix : _deferred; }

    /// The current state child, which must be a T.
    template <class T>
    std::shared_ptr<T> labelAs() const {
        auto typed = std::dynamic_pointer_cast<T>(label());
        if (!typed) throwWrongLabel(typeid(T));
        return typed;
    }

    void destroy() override;

protected:
    /// The state suffixes; the first that the layout holds is the initial state.
    virtual LabelList getLabelList() const { return {}; }
    /// Whether the initial state waits to be built until something needs it: `label`, a switch to it, or a state
    /// added on top of it. A switch to another state first means that it is never built.
    virtual bool defersFirstLabel() const { return false; }

    void buildLabelList();
    void buildChildren(const std::vector<GUIEntry>& entries) override;
    const GUIEntry& getLabelDescription(std::string_view suffix) const;
    const std::shared_ptr<GUIContainer>& addedLabel() const { return _added.node; }

private:
    struct State {
        std::shared_ptr<GUIContainer> node;
        std::string suffix;
    };

    void show(State& state, std::string suffix);
    void buildDeferred();
    /// The prepared state, if it is that one.
    std::shared_ptr<GUIContainer> takePrepared(std::string_view suffix);
    void dropPrepared();
    [[noreturn]] void throwWrongLabel(const std::type_info& type) const;

    /// From suffix to asset id, for the suffixes that the layout holds.
    std::map<std::string, std::string, std::less<>> _labelIds;
    State _current;
    State _added;
    State _prepared;
    /// Whether the prepared state outlives switches to other states (see `boundsWithFirstLabel`).
    bool _preparedOutlivesSwitches = false;
    /// The initial state, while it waits to be built.
    std::string _deferred;
};

}  // namespace ostrel
