/*
 * Keeps a current state child and an optional second one on top, each built from the layout entry
 * found through its suffix. Building the children first sorts the state entries out from the
 * ordinary ones, then shows the initial state or notes it in _deferred. Switches, additions and
 * the late build of a deferred state meet in show, which uses the prepared node if it matches and
 * otherwise builds a new one.
 */
#include "ostrel/gui/GUILabelContainer.h"

#include <algorithm>

#include "ostrel/gui/GUIAssetsMgr.h"
#include "platform/core/Error.h"

namespace ostrel {

void GUILabelContainer::switchLabel(std::string_view suffix) {
    show(_current, std::string(suffix));
}

void GUILabelContainer::addLabel(std::string_view suffix) {
    show(_added, std::string(suffix));
}

void GUILabelContainer::prepareLabel(std::string_view suffix) {
    // A deferred state is not yet the current one, so it passes this test and can be prepared.
    if (suffix.empty() || suffix == _current.suffix || (_prepared.node && _prepared.suffix == suffix)) return;
    dropPrepared();
    _prepared.node = GUIAssetsMgr::getInstance().prepareAsset(*this, getLabelDescription(suffix));
    _prepared.suffix = suffix;
}

Rect GUILabelContainer::boundsWithFirstLabel() {
    if (_deferred.empty()) return bounds();
    prepareLabel(_deferred);
    // Set after prepareLabel, because dropping an older prepared state clears this flag.
    _preparedOutlivesSwitches = true;
    // As a child, which showing it makes it.
    return bounds().united(_prepared.node->extent(_prepared.node->matrix().then(matrix())));
}

std::shared_ptr<GUIContainer> GUILabelContainer::takePrepared(std::string_view suffix) {
    // With "a" prepared, a switch to "b" destroys "a", unless boundsWithFirstLabel made it; then
    // "a" stays for a later switch.
    if (_prepared.suffix != suffix) {
        if (!_preparedOutlivesSwitches) dropPrepared();
        return nullptr;
    }
    _prepared.suffix.clear();
    _preparedOutlivesSwitches = false;
    return std::exchange(_prepared.node, nullptr);
}

void GUILabelContainer::dropPrepared() {
    _prepared.suffix.clear();
    _preparedOutlivesSwitches = false;
    // A prepared node is off the display list, so no removal from the stage would destroy it.
    if (const auto unused = std::exchange(_prepared.node, nullptr)) unused->destroy();
}

const std::shared_ptr<GUIContainer>& GUILabelContainer::label() const {
    // Building it changes what is shown, not what the container is.
    if (!_deferred.empty()) const_cast<GUILabelContainer*>(this)->buildDeferred();
    return _current.node;
}

void GUILabelContainer::buildDeferred() {
    // _deferred is emptied before the build starts, so a call to label during the build does not
    // start it again.
    show(_current, std::exchange(_deferred, {}));
}

void GUILabelContainer::show(State& state, std::string suffix) {
    // A state added on top needs the one under it; a switch replaces the waiting one, or builds it.
    if (&state == &_added) {
        if (!_deferred.empty()) buildDeferred();
    } else {
        // With "a" deferred, a switch to the empty suffix clears it and returns at the next test,
        // as no state is current: "a" is never built.
        _deferred.clear();
    }
    if (suffix == state.suffix) return;
    auto prepared = takePrepared(suffix);
    // Looked up before the old state goes, so an unknown suffix throws while that state is still
    // shown.
    const GUIEntry* entry = suffix.empty() || prepared ? nullptr : &getLabelDescription(suffix);
    if (const auto old = std::exchange(state.node, nullptr)) {
        // Destroying it first clears its wait for removal, so removeChild does not destroy it a
        // second time.
        old->destroy();
        removeChild(*old);
    }
    if (prepared) {
        GUIAssetsMgr::attach(*this, prepared);
        state.node = std::move(prepared);
    } else if (entry) {
        state.node = GUIAssetsMgr::getInstance().buildAsset(*this, *entry);
    }
    state.suffix = std::move(suffix);
}

void GUILabelContainer::destroy() {
    for (State* state : {&_current, &_added, &_prepared}) {
        if (const auto node = std::exchange(state->node, nullptr)) node->destroy();
    }
    // From here on containsLabel finds nothing and getLabelDescription throws for every suffix.
    _labelIds.clear();
    _deferred.clear();
    GUIContainer::destroy();
}

void GUILabelContainer::buildLabelList() {
    _labelIds.clear();
    for (const std::string_view suffix : getLabelList()) {
        if (auto id = GUIAssetsMgr::getInstance().findChildBySuffix(getAssetId(), suffix)) {
            _labelIds.emplace(suffix, std::move(*id));
        }
    }
}

void GUILabelContainer::buildChildren(const std::vector<GUIEntry>& entries) {
    buildLabelList();
    GUIAssetsMgr& assets = GUIAssetsMgr::getInstance();
    for (const GUIEntry& entry : entries) {
        const bool isState =
            std::ranges::any_of(_labelIds, [&](const auto& label) { return label.second == entry.id; });
        if (!isState) assets.buildAsset(*this, entry);
    }

    // The declared list decides, not the map, which sorts its keys: given "up" and "down", "up"
    // comes first although the map starts with "down".
    const LabelList suffixes = getLabelList();
    const auto first = std::ranges::find_if(suffixes, [&](std::string_view suffix) { return containsLabel(suffix); });
    if (first == suffixes.end()) return;
    if (defersFirstLabel()) {
        _deferred = *first;
    } else {
        // An override of switchLabel runs here before the required slots are checked and before
        // onBuilt.
        switchLabel(*first);
    }
}

const GUIEntry& GUILabelContainer::getLabelDescription(std::string_view suffix) const {
    const GUIAssetsMgr& assets = GUIAssetsMgr::getInstance();
    const auto found = _labelIds.find(suffix);
    const GUIEntry* entry = found == _labelIds.end() ? nullptr : assets.findEntry(getAssetId(), found->second);
    if (!entry)
        throw Error("{} has no state \"{}\" in {}", describe(), suffix, GUIAssetsMgr::getInstance().structureSource());
    return *entry;
}

void GUILabelContainer::throwWrongLabel(const std::type_info& type) const {
    // Also reached when no state is shown, and the suffix in the message is then empty.
    throw Error("the state \"{}\" of {} is no {}", suffix(), describe(), className(type));
}

}  // namespace ostrel
