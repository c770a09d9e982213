/// A group of a catalogue: it gives its properties to its assets and to the groups nested in it.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "ostrel/assets/AssetsSharedProperties.h"

namespace ostrel {

class AssetDesc;

/// Owned by its catalogue, like the groups and descriptions that it refers to.
class AssetGroupDesc {
public:
    /// A group without properties or parent, until `setConfig`.
    explicit AssetGroupDesc(std::string id) : _id(std::move(id)) {}

    static std::string getId(const Xml& element);

    /// Throws when that would nest the group in itself.
    void setConfig(const Xml& config, AssetGroupDesc* parent);
    void addAsset(const std::shared_ptr<AssetDesc>& desc);

    const std::string& id() const { return _id; }
    const AssetGroupDesc* parent() const { return _parent; }
    const std::map<std::string, const AssetGroupDesc*>& childs() const { return _childs; }
    const std::map<std::string, std::weak_ptr<AssetDesc>>& assets() const { return _assets; }
    const AssetsSharedProperties& sharedProperties() const { return _sharedProperties; }

    /// The group's own value, else its nearest ancestor's.
    template <class Member>
    std::optional<typename Member::value_type> inherited(AssetsSharedProperties::Field<Member> field) const {
        if (_sharedProperties.*field || !_parent) return _sharedProperties.*field;
        return _parent->inherited(field);
    }

    auto trans() const { return inherited(&AssetsSharedProperties::trans); }
    auto file() const { return inherited(&AssetsSharedProperties::file); }
    auto templateFile() const { return inherited(&AssetsSharedProperties::templateFile); }
    auto instanceCount() const { return inherited(&AssetsSharedProperties::instanceCount); }
    auto lockInstance() const { return inherited(&AssetsSharedProperties::lockInstance); }
    auto templateAlpha() const { return inherited(&AssetsSharedProperties::templateAlpha); }
    auto render() const { return inherited(&AssetsSharedProperties::render); }
    std::optional<std::string> getData(std::string_view key) const;

private:
    std::string _id;
    std::map<std::string, const AssetGroupDesc*> _childs;
    const AssetGroupDesc* _parent = nullptr;
    std::map<std::string, std::weak_ptr<AssetDesc>> _assets;
    AssetsSharedProperties _sharedProperties;
};

}  // namespace ostrel
