/// One entry of a catalogue: what its instances show, and the pool that keeps them ready.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ostrel/assets/AssetsSharedProperties.h"
#include "ostrel/utils/BoxedOptional.h"
#include "platform/core/Object.h"

namespace platform {
class Armature;
class DisplayObject;
}  // namespace platform

namespace ostrel {

class AssetGroupDesc;
class AssetInstance;
class AssetsMgr;
class TemplateDesc;

/// Made with `create` by its catalogue, which owns it.
class AssetDesc : public Object {
public:
    static constexpr double CLIP_FRAME_RATE = 31;

    AssetDesc(const Xml& config, AssetGroupDesc* parent, AssetsMgr& mgr);
    ~AssetDesc() override;

    const std::string& id() const { return _id; }

    /// The texture, template and skeletal exports as written; empty when absent.
    const std::string& exportName() const { return _export; }
    const std::string& exportTemplate() const;
    const std::string& exportSkeletal() const;
    bool hasExport() const;

    const AssetsSharedProperties& sharedProperties() const { return _sharedProperties; }

    /// The group that encloses the asset, then those that it joins. They are asked for properties in this order.
    const std::vector<AssetGroupDesc*>& groups() const { return _groups; }

    /// The instance freed last, or a new one when none is free. Throws when the pool is not allocated.
    std::shared_ptr<AssetInstance> getAssetInstance();

    /// Ignores an instance that the pool does not count as handed out. Callers use `AssetInstance::free`.
    void freeAssetInstance(AssetInstance& instance);

    /// The asset's own value, else its groups', else the catalogue's.
    virtual std::optional<Matrix> trans() const;
    std::optional<LoadingFile> file() const;
    std::optional<LoadingFile> templateFile() const;
    int instanceCount() const;
    InstanceLock lockInstance() const;
    double templateAlpha() const;
    AssetRender render() const;
    std::optional<std::string> getData(std::string_view key) const;

    /// Free instances and those that will come back.
    int instanceEffectiveCount() const;

    /// Makes a fresh pool, with its first instance built; instances of an earlier one will not come back.
    bool malloc();
    void free();
    bool isMalloc() const { return _pool.has_value(); }

protected:
    AssetDesc(std::string_view id, AssetsSharedProperties properties, AssetsMgr& mgr);

    void onCreated() override;

    /// Counts this description, once, among the users of a bitmap. Answers how many have been counted.
    virtual int markBitmap(const std::string& bitmapId);

    virtual std::shared_ptr<AssetInstance> generateInstance();
    virtual std::shared_ptr<DisplayObject> generateExport(std::string_view name, const std::optional<Matrix>& trans);
    virtual std::shared_ptr<TemplateDesc> generateTemplate(std::string_view name, const std::optional<Matrix>& trans);
    virtual std::shared_ptr<Armature> generateExportSkeletal(std::string_view name);

private:
    /// Both lists are as long as the pool at most: giving back an instance allocates nothing, and taking one builds
    /// it only the first time that the pool hands out so many.
    struct Pool {
        std::vector<std::shared_ptr<AssetInstance>> freeInstances;
        std::vector<std::shared_ptr<AssetInstance>> usedInstances;
        /// Of the pool's size, the instances not built yet.
        std::size_t unbuilt = 0;
    };

    /// Some of the town's assets have these and none of the interface's, of which there are thousands, so they are
    /// boxed.
    struct OtherExports {
        std::string templateName;
        std::string skeletal;
    };

    template <class Member>
    std::optional<typename Member::value_type> inherited(AssetsSharedProperties::Field<Member> field) const;

    /// Empty when the config gives neither.
    static std::optional<OtherExports> otherExportsOf(const Xml& config);

    /// `generateInstance`, with errors that name the asset and the catalogue.
    std::shared_ptr<AssetInstance> buildInstance();

    std::string _id;
    std::string _export;
    BoxedOptional<OtherExports> _otherExports;
    AssetsSharedProperties _sharedProperties;
    std::vector<AssetGroupDesc*> _groups;
    /// The bitmaps that this description has marked; none has any until it marks one.
    std::unique_ptr<std::set<std::string>> _usedBmp;
    AssetsMgr& _mgr;
    std::optional<Pool> _pool;
};

}  // namespace ostrel
