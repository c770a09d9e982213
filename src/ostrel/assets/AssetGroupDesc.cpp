/*
 * Links groups into a tree by parent pointers, and looks a key up from a group towards the root
 * until one has it.
 */
#include "ostrel/assets/AssetGroupDesc.h"

#include "ostrel/assets/AssetDesc.h"
#include "platform/core/Error.h"

namespace ostrel {

std::string AssetGroupDesc::getId(const Xml& element) {
    return element.requireChild("id").text();
}

void AssetGroupDesc::setConfig(const Xml& config, AssetGroupDesc* parent) {
    // Starts at the parent itself, so a group placed directly in itself is caught too. A loop in
    // these pointers would make the inherited lookups recurse without end.
    for (const AssetGroupDesc* ancestor = parent; ancestor; ancestor = ancestor->_parent) {
        if (ancestor == this) throw Error("{}: the group \"{}\" is nested in itself", config.where(), _id);
    }
    _sharedProperties = AssetsSharedProperties(config);
    _parent = parent;
    if (parent) parent->_childs[_id] = this;
}

void AssetGroupDesc::addAsset(const std::shared_ptr<AssetDesc>& desc) {
    _assets[desc->id()] = desc;
}

std::optional<std::string> AssetGroupDesc::getData(std::string_view key) const {
    auto own = _sharedProperties.getData(key);
    return own || !_parent ? own : _parent->getData(key);
}

}  // namespace ostrel
