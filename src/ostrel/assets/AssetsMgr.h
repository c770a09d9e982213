/// An asset catalogue: the descriptions of one catalogue file, their groups and variables, and the filling of their
/// pools.
#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ostrel/assets/AssetDesc.h"
#include "ostrel/assets/AssetGroupDesc.h"
#include "ostrel/assets/INotifyMallocAssets.h"
#include "ostrel/assets/PatternAsset.h"
#include "ostrel/assets/VarPool.h"
#include "platform/core/Callback.h"
#include "platform/core/Clock.h"
#include "platform/core/HashIndex.h"

namespace ostrel {

class VlemLoader;

/// Operations that take patterns act on every description when given none, except `getAssetDescs`.
class AssetsMgr : public Object {
public:
    static constexpr std::string_view VOID_ASSET = "asset_vide";

    /// A catalogue that describes no asset is an Error that names its file.
    explicit AssetsMgr(const Xml& config);
    ~AssetsMgr() override;

    /// The catalogue file's name, for errors.
    const std::string& source() const { return _source; }
    const AssetsSharedProperties& sharedProperties() const { return _sharedProperties; }

    /// Throws for an id that names nothing, or whose pool is not allocated. Give the instance back with its `free`.
    std::shared_ptr<AssetInstance> getAssetInstance(std::string_view id);

    /// Null for an id that names nothing; `requireAssetDesc` throws instead.
    AssetDesc* getAssetDescById(std::string_view id) const;
    AssetDesc& requireAssetDesc(std::string_view id) const;
    /// The Error of `requireAssetDesc` for an id that names nothing.
    [[noreturn]] void failMissing(std::string_view id) const;

    /// Each matching description once: by pattern, then in catalogue order.
    std::vector<AssetDesc*> getAssetDescs(const Patterns& patterns = {}) const;
    const std::vector<std::shared_ptr<AssetDesc>>& getAllAssetDescs() const { return _assets; }
    /// The place of the description of that id among `getAllAssetDescs()`, which it keeps for its life.
    std::optional<std::size_t> placeOf(std::string_view id) const;
    const AssetVarDesc* getVar(std::string_view id) const;

    /// Pictures come with the sprite sheets, so the catalogue has nothing to add to the loader.
    VlemLoader& loadAssets(VlemLoader& loader, const Patterns& /*patterns*/ = {}) { return loader; }

    /// Releases the files and code domains of matching descriptions, unless ignored or needed by an allocated one.
    void unloadAssets(const std::vector<LoadingFile>& ignoredFiles = {}, std::set<std::string> ignoredDomains = {},
                      const Patterns& patterns = {});

    /// Builds the pools at once.
    void mallocAssets(std::nullptr_t, const Patterns& patterns = {});

    /// Builds the pools over the next frames, within a time budget for each. One such run at a time.
    template <std::derived_from<INotifyMallocAssets> Notify>
    void mallocAssets(Notify* notify, const Patterns& patterns = {}) {
        startMallocRun(Owner(notify), *notify, patterns);
    }

    void freeAssets(const Patterns& patterns = {});

    /// The group of that id, made empty if it is new.
    AssetGroupDesc& addGroup(const std::string& id);

private:
    static constexpr Milliseconds DEFAULT_MALLOC_LIMIT_TIME = 50;

    struct MallocRun {
        std::vector<AssetDesc*> stack;
        std::size_t done = 0;
        Callback<void(int, int)> onProgress;
        Callback<> onEnd;
    };

    void parseGlobal(const Xml& config);
    void buildVars(const Xml& config);
    void parseGroups(const Xml& config, AssetGroupDesc* parent);
    void parseAssets(const Xml& config, AssetGroupDesc* parent);
    VarPool getVarPool(const Xml& asset) const;
    void addDesc(std::shared_ptr<AssetDesc> desc);

    std::vector<AssetDesc*> select(const Patterns& patterns) const;
    void startMallocRun(const Owner& owner, INotifyMallocAssets& notify, const Patterns& patterns);
    void onMallocIteration();

    std::string _source;
    AssetsSharedProperties _sharedProperties;
    std::vector<AssetVarDesc> _vars;
    std::map<std::string, AssetGroupDesc> _groups;
    std::shared_ptr<AssetDesc> _voidAsset;
    std::vector<std::shared_ptr<AssetDesc>> _assets;
    /// The places in `_assets` by the hash of the id, asked for several times for each node that a popup builds.
    HashIndex<> _assetIndex;
    std::optional<MallocRun> _mallocRun;
    Milliseconds _mallocLimitTime = DEFAULT_MALLOC_LIMIT_TIME;
};

}  // namespace ostrel
