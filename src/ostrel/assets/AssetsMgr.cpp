/*
 * Parses a catalogue into groups and descriptions, hands out instances by id, and allocates, frees
 * or unloads the assets that patterns select. Parsing is done in the constructor: defaults and
 * variables, then the assets of each group before its nested groups. Descriptions stay in one
 * vector in catalogue order, and a hash index leads from an id to its place there. Allocation
 * happens at once or over several frames, through a frame listener that removes itself at the end.
 * Unloading spares the files of allocated assets, so assets are freed before their files can go.
 */
#include "ostrel/assets/AssetsMgr.h"

#include <algorithm>

#include "ostrel/assets/AssetDescVoid.h"
#include "ostrel/loader/ApplicationDomainMgr.h"
#include "ostrel/loader/VlemLoader.h"
#include "platform/core/Convert.h"
#include "platform/core/Error.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Log.h"

namespace ostrel {

AssetsMgr::AssetsMgr(const Xml& config) : _source(config.source()), _voidAsset(create<AssetDescVoid>(*this)) {
    _voidAsset->malloc();
    // Must come before the groups: it also reads the variables, without which parseAssets would
    // leave their ids in the assets as plain text.
    parseGlobal(config);
    parseGroups(config, nullptr);
    // A file of another shape would leave every picture missing, each one blamed on whoever asks for it.
    if (_assets.empty()) throw Error("{}: <{}> describes no asset", config.where(), config.name());
}

AssetsMgr::~AssetsMgr() = default;

void AssetsMgr::parseGlobal(const Xml& config) {
    AssetsSharedProperties& root = _sharedProperties = AssetsSharedProperties(config);
    // These four defaults end the lookups that find no value in an asset or its groups, so the
    // getters for them can return a plain value.
    root.render = root.render.value_or(AssetRender(AssetRender::RENDER_VECTO));
    root.instanceCount = root.instanceCount.value_or(1);
    root.templateAlpha = root.templateAlpha.value_or(0);
    root.lockInstance = root.lockInstance.value_or(InstanceLock::Unlocked);
    if (const Xml limit = config.child("malloc_limit_time")) _mallocLimitTime = toInt32(parseInt(limit.text()));
    buildVars(config);
}

void AssetsMgr::buildVars(const Xml& config) {
    for (const Xml& element : config.child("vars").children("var")) {
        AssetVarDesc variable(element);
        // A repeated id replaces the earlier variable, and the new one takes its place at the end
        // of the list.
        std::erase_if(_vars, [&](const AssetVarDesc& earlier) { return earlier.id() == variable.id(); });
        _vars.push_back(std::move(variable));
    }
}

void AssetsMgr::parseGroups(const Xml& config, AssetGroupDesc* parent) {
    parseAssets(config, parent);
    for (const Xml& element : config.child("groups").children("group")) {
        AssetGroupDesc& group = addGroup(AssetGroupDesc::getId(element));
        // The parent is set before the content is parsed, because the check for nesting walks up
        // these pointers. If A holds B and B holds A again, the second A finds itself above B and
        // is refused.
        group.setConfig(element, parent);
        parseGroups(element, &group);
    }
}

void AssetsMgr::parseAssets(const Xml& config, AssetGroupDesc* parent) {
    for (const Xml& element : config.child("assets").children("asset")) {
        const VarPool pool = getVarPool(element);
        for (int index = 0; index < pool.length(); ++index) {
            addDesc(create<AssetDesc>(pool.substituteVars(element, index), parent, *this));
        }
    }
}

VarPool AssetsMgr::getVarPool(const Xml& asset) const {
    VarPool pool;
    if (_vars.empty()) return pool;
    const std::string text = asset.toString(false);
    for (const AssetVarDesc& variable : _vars) {
        // This is a plain text search, so an id that occurs inside a longer word counts as used.
        if (text.find(variable.id()) != std::string::npos) pool.addVar(variable);
    }
    return pool;
}

std::optional<std::size_t> AssetsMgr::placeOf(std::string_view id) const {
    // Different ids can share a hash, so the id itself is compared too.
    return _assetIndex.find(std::hash<std::string_view>{}(id),
                            [&](std::size_t place) { return _assets[place]->id() == id; });
}

void AssetsMgr::addDesc(std::shared_ptr<AssetDesc> desc) {
    const auto place = placeOf(desc->id());
    if (!place) {
        // The size before the push is the place of the new description, and its id is read before
        // the move empties the pointer.
        _assetIndex.insert(std::hash<std::string_view>{}(desc->id()), _assets.size());
        _assets.push_back(std::move(desc));
        return;
    }
    log::warning("******************************************asset dupliqué: {}", desc->id());
    // The last duplicate wins and takes over the same place, so the index stays valid and the
    // order is kept.
    _assets[*place] = std::move(desc);
}

AssetGroupDesc& AssetsMgr::addGroup(const std::string& id) {
    return _groups.try_emplace(id, id).first->second;
}

std::shared_ptr<AssetInstance> AssetsMgr::getAssetInstance(std::string_view id) {
    // The void asset is kept outside the list, so selections never free or reallocate it.
    return (id == VOID_ASSET ? *_voidAsset : requireAssetDesc(id)).getAssetInstance();
}

AssetDesc* AssetsMgr::getAssetDescById(std::string_view id) const {
    const auto place = placeOf(id);
    return place ? _assets[*place].get() : nullptr;
}

AssetDesc& AssetsMgr::requireAssetDesc(std::string_view id) const {
    AssetDesc* desc = getAssetDescById(id);
    if (!desc) failMissing(id);
    return *desc;
}

void AssetsMgr::failMissing(std::string_view id) const {
    throw Error("no asset \"{}\" in {}", id, _source);
}

const AssetVarDesc* AssetsMgr::getVar(std::string_view id) const {
    const auto found = std::ranges::find(_vars, id, &AssetVarDesc::id);
    return found == _vars.end() ? nullptr : &*found;
}

std::vector<AssetDesc*> AssetsMgr::getAssetDescs(const Patterns& patterns) const {
    std::vector<AssetDesc*> selected;
    std::set<const AssetDesc*> seen;
    for (const PatternAsset& pattern : patterns) {
        for (const auto& desc : _assets) {
            // The result follows the patterns first and the catalogue second, without repeats: if
            // the first pattern matches b and the second a and b, it is b, a.
            if (pattern.match(*desc) && seen.insert(desc.get()).second) selected.push_back(desc.get());
        }
    }
    return selected;
}

std::vector<AssetDesc*> AssetsMgr::select(const Patterns& patterns) const {
    // No patterns means the whole catalogue here, whereas getAssetDescs would select nothing.
    if (!patterns.empty()) return getAssetDescs(patterns);
    std::vector<AssetDesc*> all;
    for (const auto& desc : _assets) all.push_back(desc.get());
    return all;
}

void AssetsMgr::unloadAssets(const std::vector<LoadingFile>& ignoredFiles, std::set<std::string> ignoredDomains,
                             const Patterns& patterns) {
    std::set<std::string> keptFiles;
    const auto keep = [&](const LoadingFile& file) {
        keptFiles.insert(file.toString());
        ignoredDomains.insert(file.applicationDomainId);
    };
    std::ranges::for_each(ignoredFiles, keep);
    // Looks at the whole catalogue, not just the selection: an allocated asset outside it may use
    // the same file or domain.
    for (const auto& desc : _assets) {
        if (const auto file = desc->file(); file && desc->isMalloc()) keep(*file);
    }

    for (const AssetDesc* desc : select(patterns)) {
        const auto file = desc->file();
        if (!file) continue;
        if (!keptFiles.contains(file->toString())) VlemLoader::removeContent(file->url, file->tagPath);
        const std::string& domain = file->applicationDomainId;
        if (!domain.empty() && !ignoredDomains.contains(domain)) {
            ApplicationDomainMgr::getInstance().destroyDomain(domain);
        }
        // What has been dealt with is marked as kept, so a file shared by two selected assets is
        // removed once, and a domain shared by two files is destroyed once.
        keep(*file);
    }
}

void AssetsMgr::freeAssets(const Patterns& patterns) {
    for (AssetDesc* desc : select(patterns)) desc->free();
}

void AssetsMgr::mallocAssets(std::nullptr_t, const Patterns& patterns) {
    for (AssetDesc* desc : select(patterns)) desc->malloc();
}

void AssetsMgr::startMallocRun(const Owner& owner, INotifyMallocAssets& notify, const Patterns& patterns) {
    if (_mallocRun) throw Error("{}: an allocation run is already in progress", _source);
    // The selection is fixed here, but the first asset is built at a later frame event. The
    // receiver is captured by reference, so it has to outlive the calls made to it.
    _mallocRun = MallocRun{select(patterns),
                           0,
                           {owner, [&notify](int done, int total) { notify.onMallocAssetsProgress(done, total); }},
                           {owner, [&notify] { notify.onMallocAssetsEnd(); }}};
    EventLoop::getInstance().addEventListener(EventLoop::ENTER_FRAME, this, &AssetsMgr::onMallocIteration);
}

void AssetsMgr::onMallocIteration() {
    const Milliseconds start = monotonicTime();
    MallocRun& run = _mallocRun.value();
    // At least one asset is built per frame, even with a limit of 0. Three assets report 0, 1, 2
    // and 3 of 3, then the end; an empty selection reports 0 of 0 and ends.
    do {
        run.onProgress(static_cast<int>(run.done), static_cast<int>(run.stack.size()));
        if (run.done == run.stack.size()) {
            // The listener is removed and the run cleared before onEnd is called, so that onEnd
            // can start another run. Removing the listener afterwards would silence that new run.
            EventLoop::getInstance().removeEventListener(EventLoop::ENTER_FRAME, this, &AssetsMgr::onMallocIteration);
            std::exchange(_mallocRun, std::nullopt)->onEnd();
            return;
        }
        // Counted first: an asset that cannot be built is reported once, and the run goes on without it.
        run.stack[run.done++]->malloc();
    } while (monotonicTime() - start < _mallocLimitTime);
}

}  // namespace ostrel
